/*
 * Breaks a text into rows and paints them one per screen line. LayoutStaticText splits at line
 * breaks and strips the centring mark, then WrapParagraph appends each paragraph's rows to the
 * same vector. Draw lays the text out afresh on each call, so a new width or text leaves no stale
 * rows behind.
 */
#include "ui/statictext.h"

namespace {

// Splits one paragraph (no line breaks) into rows of at most width columns.
void WrapParagraph(const std::string& para, int width, bool center, std::vector<std::string>& rows) {
    std::size_t pos = 0;
    const std::size_t w = static_cast<std::size_t>(width);
    // The body runs once even for an empty paragraph, so a blank line still takes a row.
    do {
        std::size_t end = para.size();
        std::size_t next = end;
        if (end - pos > w) {
            // The search includes column w itself, so a word may fill the row: at width 5, "hello
            // world" is cut at blank 5 into "hello" and "world".
            std::size_t cut = para.rfind(' ', pos + w);
            if (cut == std::string::npos || cut <= pos) {
                end = next = pos + w;  // one long word: cut it
            } else {
                end = cut;
                next = cut + 1;
            }
        }
        std::string row = para.substr(pos, end - pos);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        if (center) {
            std::size_t lead = row.find_first_not_of(' ');
            row = lead == std::string::npos ? std::string() : row.substr(lead);
            row.insert(0, (w - std::min(w, row.size())) / 2, ' ');
        }
        rows.push_back(std::move(row));
        pos = next;
        while (center && pos < para.size() && para[pos] == ' ') ++pos;
    } while (pos < para.size());
}

}  // namespace

std::vector<std::string> LayoutStaticText(const std::string& text, int width) {
    std::vector<std::string> rows;
    // WrapParagraph needs at least one column, or pos would never advance.
    if (width <= 0) return rows;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t brk = text.find_first_of("\r\n", pos);
        std::size_t end = brk == std::string::npos ? text.size() : brk;
        std::string para = text.substr(pos, end - pos);
        bool center = !para.empty() && para[0] == kCenterMark;
        if (center) para.erase(0, 1);
        WrapParagraph(para, width, center, rows);
        if (brk == std::string::npos) break;
        pos = brk + 1;
        if (text[brk] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        // A closing line break adds no row of its own: "a\n" gives one row, "a\n\n" two.
        if (pos == text.size()) break;
    }
    return rows;
}

TStaticText::TStaticText(const TRect& bounds, const std::string& aText) : TView(bounds), text(aText) {
    growMode |= gfGrowHiX;
}

const TPalette& TStaticText::GetPalette() const {
    static const TPalette palette{6};
    return palette;
}

void TStaticText::Draw() {
    std::uint8_t color = MapColor(1);
    std::vector<std::string> rows = LayoutStaticText(GetText(), size.x);
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, ' ', color, size.x);
        if (y < static_cast<int>(rows.size())) b.MoveStr(0, rows[static_cast<std::size_t>(y)], color);
        WriteLine(0, y, size.x, 1, b);
    }
}
