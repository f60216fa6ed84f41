#include "document/highlight.h"

#include <algorithm>

#include "document/textrules.h"

namespace {

// The ">" that makes a quote must lie within this many leading characters,
// so that initials in front of it ("AB>") still count.
constexpr std::size_t QuoteSearchWidth = 7;

// Closing lines are looked for only this close to the end of the text.
constexpr int ClosingLineRange = 4;

constexpr char32_t KludgeMark = 0x01;

int MarkerBit(char32_t c) {
    switch (c) {
    case '*': return 1;
    case '/': return 2;
    case '_': return 4;
    default: return 0;
    }
}

bool IsMarker(char32_t c) { return MarkerBit(c) != 0; }

// Whether two runs of markers hold the same markers in any order.
bool SameMarkers(TText a, TText b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

}  // namespace

bool IsQuoteLine(const TText& line) {
    const std::size_t quote = line.find(U'>');
    return quote != TText::npos && quote < QuoteSearchWidth;
}

std::size_t QuoteMarkEnd(const TText& line) {
    if (!IsQuoteLine(line)) return 0;
    const std::size_t end = line.find_first_not_of(U'>', line.find(U'>'));
    return end == TText::npos ? line.size() : end;
}

std::uint8_t LineClassEntry(const TText& line, int lineNumber, int lineCount) {
    std::uint8_t entry = 0;

    if (IsQuoteLine(line)) {
        const std::size_t quote = line.find(U'>');
        const std::size_t runEnd = line.find_first_not_of(U'>', quote);
        const std::size_t run = (runEnd == TText::npos ? line.size() : runEnd) - quote;
        entry = run % 2 == 1 ? QuotingEntry : Quoting2Entry;
    }

    if (lineNumber > lineCount - ClosingLineRange) {
        const TText head = line.substr(0, 3);
        if (head == U"...") entry = TaglineEntry;
        else if (head == U"---") entry = TearlineEntry;
        else if (head == U" * ") entry = OriginEntry;
    }

    if (!line.empty() && line[0] == KludgeMark) entry = KludgeEntry;
    return entry;
}

std::uint8_t StyleEntry(const TText& markers) {
    int bits = 0;
    for (char32_t c : markers) {
        const int bit = MarkerBit(c);
        if (bit == 0 || (bits & bit) != 0) return 0;
        bits |= bit;
    }
    return bits == 0 ? 0 : static_cast<std::uint8_t>(StyleEntryBase + bits);
}

// Walks the slice once, keeping at most one open marker run: a run closes
// the open one when it has the same markers and hugs the text (no blank
// before it, no word character after it); otherwise it may open a new one
// when it starts a word, or it abandons the open one.
void ApplyTextStyles(const TText& visible, std::span<std::uint8_t> cells) {
    const std::size_t len = visible.size();
    TText open;
    std::size_t openStart = 0;

    std::size_t i = 0;
    while (i < len) {
        if (!IsMarker(visible[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < len && IsMarker(visible[i])) ++i;
        const TText run = visible.substr(start, i - start);
        const bool atEnd = i == len;

        // An open run always lies before this one, so start > 0 here.
        const bool closes = !open.empty() && SameMarkers(run, open) && visible[start - 1] != U' ' &&
                            (atEnd || !IsWordCharAt(visible, static_cast<int>(i)));
        if (closes) {
            const std::uint8_t entry = StyleEntry(open);
            if (entry != 0)
                std::fill(cells.begin() + static_cast<std::ptrdiff_t>(openStart),
                          cells.begin() + static_cast<std::ptrdiff_t>(i), entry);
            open.clear();
        } else if (!open.empty() && run == U"_" && !atEnd && visible[i] != U' ') {
            // An underscore inside a word leaves the open style alone.
        } else if ((start == 0 || !IsWordCharAt(visible, static_cast<int>(start) - 1)) && (atEnd || visible[i] != U' ')) {
            open = run;
            openStart = start;
        } else {
            open.clear();
        }
        // The character after a run is never a marker: skip it as well.
        ++i;
    }
}

void HighlightRow(const TText& line, int deltaX, int lineNumber, int lineCount,
                  std::span<std::uint8_t> cells) {
    const std::uint8_t lineEntry = LineClassEntry(line, lineNumber, lineCount);
    if (lineEntry != 0) std::fill(cells.begin(), cells.end(), lineEntry);

    const std::size_t from = static_cast<std::size_t>(std::max(deltaX, 0));
    if (from >= line.size()) return;
    ApplyTextStyles(line.substr(from, cells.size()), cells);
}
