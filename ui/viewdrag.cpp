// Moving and resizing a view interactively (DragView).

#include <algorithm>

#include "ui/group.h"
#include "ui/view.h"

namespace {

struct TDragLimits {
    std::uint8_t mode;
    TRect limits;
    TPoint minSize, maxSize;

    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow. When the two sizes conflict, the minimum wins.
    TPoint ClampSize(TPoint s) const {
        return {std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x)),
                std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y))};
    }
    // Keeps at least one cell of the view inside the limits, and the
    // edges named by the mode wholly inside.
    TPoint ClampOrigin(TPoint p, TPoint s) const {
        p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
        p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
        // The Lo edges are applied after the Hi edges, so they win when the view is larger than
        // the limits: width 100 in 0..80 gives x = -20 first, then 0.
        if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
        if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
        if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
        if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
        return p;
    }
    // A new size for a view standing at p; the far edges stay inside the
    // limits when the mode says so.
    TPoint GrowSize(TPoint p, TPoint s) const {
        // ClampSize comes last, so the minimum size beats the limit: at p.x = 70 with the limit at
        // 80 and a minimum of 16, the width is cut to 10, then raised to 16.
        if (mode & dmLimitHiX) s.x = std::min(s.x, limits.b.x - p.x);
        if (mode & dmLimitHiY) s.y = std::min(s.y, limits.b.y - p.y);
        return ClampSize(s);
    }
};

}  // namespace

// Runs its own event loop and returns only when the mouse tracking ends or Enter or Esc is
// pressed. Any event other than evMouseDown leads to the keyboard loop.
void TView::DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
    TDragLimits lim{mode, limits, minSize, maxSize};
    SetState(sfDragging, true);
    auto place = [&](TPoint p, TPoint s) { Locate(TRect(p, p + s)); };
    auto ownerLocal = [&](TPoint global) { return owner ? owner->MakeLocal(global) : global; };

    if (event.what == evMouseDown) {
        if (mode & dmDragMove) {
            // The distance from mouse to origin stays fixed during the drag: grabbed at x = 13
            // with the origin at 10 it is -3, so a mouse at 20 puts the origin at 17.
            TPoint offset = origin - ownerLocal(event.mouse.where);
            do {
                TPoint p = ownerLocal(event.mouse.where) + offset;
                place(lim.ClampOrigin(p, size), size);
            } while (MouseEvent(event, evMouseMove | evMouseAuto));
        } else if (mode & dmDragGrow) {
            TPoint offset = size - ownerLocal(event.mouse.where);
            do {
                TPoint s = ownerLocal(event.mouse.where) + offset;
                place(origin, lim.GrowSize(origin, s));
            } while (MouseEvent(event, evMouseMove | evMouseAuto));
        }
    } else {
        TRect saved = GetBounds();
        for (;;) {
            KeyEvent(event);
            // Read again for each key, so a step starts from the bounds the last Locate really
            // left.
            TPoint p = origin, s = size, d{0, 0};
            // When both moving and growing are allowed, Shift picks growing; without dmDragMove,
            // growing needs no Shift.
            bool grow = (mode & dmDragGrow) &&
                        ((event.keyDown.controlKeyState & kbShift) || !(mode & dmDragMove));
            bool done = false;
            switch (event.keyDown.keyCode) {
            case kbLeft: d = {-1, 0}; break;
            case kbRight: d = {1, 0}; break;
            case kbUp: d = {0, -1}; break;
            case kbDown: d = {0, 1}; break;
            case kbCtrlLeft: d = {-8, 0}; break;
            case kbCtrlRight: d = {8, 0}; break;
            // Home, End, PgUp and PgDn change p and leave d at zero, so they jump only while
            // moving.
            case kbHome: p.x = limits.a.x; break;
            case kbEnd: p.x = limits.b.x - s.x; break;
            case kbPgUp: p.y = limits.a.y; break;
            case kbPgDn: p.y = limits.b.y - s.y; break;
            case kbEnter: done = true; break;
            case kbEsc: Locate(saved); done = true; break;
            default: break;
            }
            if (done) break;
            if (grow) place(origin, lim.GrowSize(origin, s + d));
            else if (mode & dmDragMove) place(lim.ClampOrigin(p + d, s), s);
        }
    }
    ClearEvent(event);
    SetState(sfDragging, false);
}
