#pragma once

// Screen coordinates in cells. A rectangle is half-open: A is the top-left
// cell inside it, B the first cell past its bottom-right corner.

#include <algorithm>

struct TPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
    TPoint operator+(const TPoint& o) const { return {x + o.x, y + o.y}; }
    TPoint operator-(const TPoint& o) const { return {x - o.x, y - o.y}; }
};

struct TRect {
    TPoint a;
    TPoint b;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

    friend bool operator==(const TRect&, const TRect&) = default;

    int Width() const { return b.x - a.x; }
    int Height() const { return b.y - a.y; }
    bool Empty() const { return a.x >= b.x || a.y >= b.y; }
    bool Contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }

    void Move(int dx, int dy) { a.x += dx; a.y += dy; b.x += dx; b.y += dy; }
    void Grow(int dx, int dy) { a.x -= dx; a.y -= dy; b.x += dx; b.y += dy; }
    // Shrinks this rectangle to its overlap with r (empty when they do not meet).
    void Intersect(const TRect& r) {
        a.x = std::max(a.x, r.a.x); a.y = std::max(a.y, r.a.y);
        b.x = std::min(b.x, r.b.x); b.y = std::min(b.y, r.b.y);
    }
    // Grows this rectangle to cover r as well.
    void Union(const TRect& r) {
        a.x = std::min(a.x, r.a.x); a.y = std::min(a.y, r.a.y);
        b.x = std::max(b.x, r.b.x); b.y = std::max(b.y, r.b.y);
    }
};
