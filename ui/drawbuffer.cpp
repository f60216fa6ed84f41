#include "ui/drawbuffer.h"

#include <algorithm>

namespace {

// Number of cells from indent that still fit, at most `count`.
int Fit(int indent, int count) {
    if (indent < 0 || indent >= kMaxViewWidth) return 0;
    return std::min(count, kMaxViewWidth - indent);
}

}  // namespace

void TDrawBuffer::MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count) {
    count = Fit(indent, count);
    for (int i = 0; i < count; ++i) {
        TCell& c = cells_[indent + i];
        if (ch != 0) c.ch = ch;
        if (attr != 0) c.attr = attr;
    }
}

int TDrawBuffer::MoveStr(int indent, const std::string& str, std::uint8_t attr) {
    int count = Fit(indent, static_cast<int>(str.size()));
    for (int i = 0; i < count; ++i) {
        TCell& c = cells_[indent + i];
        c.ch = static_cast<std::uint8_t>(str[i]);
        if (attr != 0) c.attr = attr;
    }
    return count;
}

int TDrawBuffer::MoveCStr(int indent, const std::string& str, TColorPair attrs) {
    bool hot = false;
    int x = indent;
    for (char ch : str) {
        if (ch == '~') { hot = !hot; continue; }
        if (x >= 0 && x < kMaxViewWidth) {
            cells_[x].ch = static_cast<std::uint8_t>(ch);
            std::uint8_t attr = static_cast<std::uint8_t>(hot ? attrs >> 8 : attrs & 0xFF);
            if (attr != 0) cells_[x].attr = attr;
        }
        ++x;
    }
    return std::max(0, std::min(x, kMaxViewWidth) - indent);
}

void TDrawBuffer::MoveBuf(int indent, const std::uint8_t* src, std::uint8_t attr, int count) {
    count = Fit(indent, count);
    for (int i = 0; i < count; ++i) {
        TCell& c = cells_[indent + i];
        c.ch = src[i];
        if (attr != 0) c.attr = attr;
    }
}

void TDrawBuffer::MoveCells(int indent, const TCell* src, int count) {
    count = Fit(indent, count);
    std::copy(src, src + std::max(count, 0), cells_.begin() + std::max(indent, 0));
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
    if (Fit(indent, 1)) cells_[indent].attr = attr;
}

void TDrawBuffer::PutChar(int indent, std::uint8_t ch) {
    if (Fit(indent, 1)) cells_[indent].ch = ch;
}

int CStrLen(const std::string& str) {
    return static_cast<int>(str.size() - std::count(str.begin(), str.end(), '~'));
}
