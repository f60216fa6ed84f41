/*
 * Builds one row of cells, giving them default blanks only as far right as something has reached.
 * Most writers get their range from Cells, which clips it to the row and readies everything up to
 * its end; MoveCStr does this cell by cell. ready_ is the boundary: cells below it hold values,
 * the others are uninitialised and must not be read before Reach.
 */
#include "ui/drawbuffer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "system/cp866.h"

namespace {

// Number of cells from indent that still fit, at most `count`.
int Fit(int indent, int count) {
    // A negative indent drops the whole write; its left part is not clipped off.
    if (indent < 0 || indent >= kMaxViewWidth) return 0;
    return std::min(count, kMaxViewWidth - indent);
}

// The cells not yet reached are made default blanks by copying these.
const TCell* Blanks() {
    static const std::array<TCell, kMaxViewWidth> blanks{};
    return blanks.data();
}

}  // namespace

TDrawBuffer& TDrawBuffer::operator=(const TDrawBuffer& other) {
    if (this == &other) return *this;
    std::memcpy(static_cast<void*>(store_.cells), other.store_.cells, sizeof(TCell) * other.ready_);
    // With 80 cells ready here and 30 in other, cells 30 to 79 become blanks again. ready_ stays
    // 80, since those cells do hold values.
    if (other.ready_ < ready_)
        std::memcpy(static_cast<void*>(store_.cells + other.ready_), Blanks(), sizeof(TCell) * (ready_ - other.ready_));
    ready_ = std::max(ready_, other.ready_);
    return *this;
}

void TDrawBuffer::ReachSlow(int end) const {
    end = std::min(end, kMaxViewWidth);
    if (end <= ready_) return;
    std::memcpy(static_cast<void*>(store_.cells + ready_), Blanks(), sizeof(TCell) * (end - ready_));
    ready_ = end;
}

TCell* TDrawBuffer::Cells(int indent, int& count) {
    count = Fit(indent, count);
    if (count <= 0) {
        // The pointer returned with a count of 0 is only a placeholder; nothing may be written
        // through it.
        count = 0;
        return store_.cells;
    }
    Reach(indent + count);
    return store_.cells + indent;
}

void TDrawBuffer::MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count) {
    TCell* c = Cells(indent, count);
    const char32_t glyph = Cp866ToUnicode(ch);
    for (int i = 0; i < count; ++i) {
        // A half that is kept is what was written earlier or the default that Cells put there.
        if (ch != 0) c[i].ch = glyph;
        if (attr != 0) c[i].attr = attr;
    }
}

int TDrawBuffer::MoveStr(int indent, const std::string& str, std::uint8_t attr) {
    int count = static_cast<int>(str.size());
    MoveBuf(indent, reinterpret_cast<const std::uint8_t*>(str.data()), attr, count);
    return Fit(indent, count);
}

int TDrawBuffer::MoveCStr(int indent, const std::string& str, TColorPair attrs) {
    bool hot = false;
    int x = indent;
    for (char ch : str) {
        if (ch == '~') { hot = !hot; continue; }
        if (x >= 0 && x < kMaxViewWidth) {
            Reach(x + 1);
            store_.cells[x].ch = Cp866ToUnicode(static_cast<std::uint8_t>(ch));
            // With attrs 0x1E07, letters between the marks get 1E and the others 07.
            std::uint8_t attr = static_cast<std::uint8_t>(hot ? attrs >> 8 : attrs & 0xFF);
            if (attr != 0) store_.cells[x].attr = attr;
        }
        // Letters left of column 0 advance x too, so a text started at -2 shows from its third
        // letter on.
        ++x;
    }
    return std::max(0, std::min(x, kMaxViewWidth) - indent);
}

void TDrawBuffer::MoveBuf(int indent, const std::uint8_t* src, std::uint8_t attr, int count) {
    TCell* c = Cells(indent, count);
    for (int i = 0; i < count; ++i) {
        c[i].ch = Cp866ToUnicode(src[i]);
        if (attr != 0) c[i].attr = attr;
    }
}

int TDrawBuffer::MoveText(int indent, const TText& text, std::uint8_t attr, int width) {
    int count = std::min(static_cast<int>(text.size()), std::max(width, 0));
    TCell* c = Cells(indent, count);
    for (int i = 0; i < count; ++i) {
        char32_t element = text[static_cast<std::size_t>(i)];
        // For 'a', a wide head and its tail with width 2, count is 2 and text[2] is the tail, so
        // the head at index 1 turns blank.
        const bool halvedHead = i + 1 == count && static_cast<std::size_t>(count) < text.size() &&
                                text[static_cast<std::size_t>(count)] == WideTail;
        if ((i == 0 && element == WideTail) || halvedHead) element = U' ';
        c[i].ch = element;
        if (attr != 0) c[i].attr = attr;
    }
    return count;
}

void TDrawBuffer::MoveCells(int indent, const TCell* src, int count) {
    TCell* c = Cells(indent, count);
    std::copy(src, src + count, c);
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
    int count = 1;
    // count comes back as 0 when the column lies outside the row.
    if (TCell* c = Cells(indent, count); count) c->attr = attr;
}

void TDrawBuffer::PutChar(int indent, std::uint8_t ch) { PutElement(indent, Cp866ToUnicode(ch)); }

void TDrawBuffer::PutElement(int indent, char32_t element) {
    int count = 1;
    if (TCell* c = Cells(indent, count); count) c->ch = element;
}

int CStrLen(const std::string& str) {
    return static_cast<int>(str.size() - std::count(str.begin(), str.end(), '~'));
}
