#include "ui/drawbuffer.h"

#include <algorithm>

#include "system/cp866.h"

namespace {

// Number of cells from indent that still fit, at most `count`.
int Fit(int indent, int count) {
    if (indent < 0 || indent >= kMaxViewWidth) return 0;
    return std::min(count, kMaxViewWidth - indent);
}

}  // namespace

void TDrawBuffer::MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count) {
    count = Fit(indent, count);
    const char32_t glyph = Cp866ToUnicode(ch);
    for (int i = 0; i < count; ++i) {
        TCell& c = cells_[indent + i];
        if (ch != 0) c.ch = glyph;
        if (attr != 0) c.attr = attr;
    }
}

int TDrawBuffer::MoveStr(int indent, const std::string& str, std::uint8_t attr) {
    int count = Fit(indent, static_cast<int>(str.size()));
    for (int i = 0; i < count; ++i) {
        TCell& c = cells_[indent + i];
        c.ch = Cp866ToUnicode(static_cast<std::uint8_t>(str[i]));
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
            cells_[x].ch = Cp866ToUnicode(static_cast<std::uint8_t>(ch));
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
        c.ch = Cp866ToUnicode(src[i]);
        if (attr != 0) c.attr = attr;
    }
}

int TDrawBuffer::MoveText(int indent, const TText& text, std::uint8_t attr, int width) {
    const int count = Fit(indent, std::min(static_cast<int>(text.size()), std::max(width, 0)));
    for (int i = 0; i < count; ++i) {
        char32_t element = text[static_cast<std::size_t>(i)];
        const bool halvedHead = i + 1 == count && static_cast<std::size_t>(count) < text.size() &&
                                text[static_cast<std::size_t>(count)] == WideTail;
        if ((i == 0 && element == WideTail) || halvedHead) element = U' ';
        TCell& c = cells_[indent + i];
        c.ch = element;
        if (attr != 0) c.attr = attr;
    }
    return count;
}

void TDrawBuffer::MoveCells(int indent, const TCell* src, int count) {
    count = Fit(indent, count);
    std::copy(src, src + std::max(count, 0), cells_.begin() + std::max(indent, 0));
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
    if (Fit(indent, 1)) cells_[indent].attr = attr;
}

void TDrawBuffer::PutChar(int indent, std::uint8_t ch) { PutElement(indent, Cp866ToUnicode(ch)); }

void TDrawBuffer::PutElement(int indent, char32_t element) {
    if (Fit(indent, 1)) cells_[indent].ch = element;
}

int CStrLen(const std::string& str) {
    return static_cast<int>(str.size() - std::count(str.begin(), str.end(), '~'));
}
