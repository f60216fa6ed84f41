#include "document/formatblock.h"

#include <algorithm>
#include <vector>

#include "document/highlight.h"
#include "document/textrules.h"
#include "text/strutil.h"

namespace {

const TText kLineEnd = U"\r\n";

bool IsWordSeparator(char32_t c) { return c == U' ' || c == U'\r' || c == U'\n' || c == 26; }

// Positions (0-based) of the gaps of s in first..last-1, 0-based indexes.
std::vector<std::size_t> Gaps(const TText& s, std::size_t first) {
    std::vector<std::size_t> gaps;
    for (std::size_t b = first; b + 1 < s.size(); ++b)
        if (IsGapSeparator(s[b]) && !IsGapSeparator(s[b + 1]) && s[b + 1] != WideTail) gaps.push_back(b);
    return gaps;
}

std::vector<TText> SplitLines(const TText& text) {
    std::vector<TText> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(kLineEnd, start);
        if (end == TText::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + kLineEnd.size();
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

TText Blanks(int n) { return TText(n > 0 ? static_cast<std::size_t>(n) : 0, U' '); }

// One broken line set out by kind between the left margin l and the right
// margin m (p: the first line's indent); the last line of a justified
// paragraph stays ragged.
TText AlignLine(const TText& line, bool first, bool last, int p, int l, int m, TAlignKind kind) {
    switch (kind) {
    case TAlignKind::Left:
        return Blanks(l) + line;
    case TAlignKind::Right:
        return PadLeft(RTrim(line), m);
    case TAlignKind::Justify: {
        const TText indented = Blanks(first ? p : l) + RTrim(line);
        return last ? indented : JustifyLine(indented, m);
    }
    case TAlignKind::Center: {
        const TText trimmed = RTrim(line);
        return Blanks((m - static_cast<int>(trimmed.size())) / 2) + trimmed;
    }
    }
    return line;
}


}  // namespace

TText JustifyLine(TText s, int width) {
    std::size_t first = 0;
    while (first + 1 < s.size() && s[first] == U' ') ++first;
    std::size_t k = 1;
    while (static_cast<int>(s.size()) < width) {
        const std::vector<std::size_t> gaps = Gaps(s, first + 1);
        if (gaps.empty()) {
            s += U' ';
        } else if (k <= gaps.size()) {
            s.insert(gaps[k - 1], 1, U' ');
            ++k;
        } else {
            s.insert(gaps[0], 1, U' ');
            k = 1;
        }
    }
    return s;
}

TText BreakIntoLines(const TText& text, int paragraphIndent, int leftMargin, int rightMargin) {
    TText out;
    int column = paragraphIndent;
    bool lineHasWords = false;
    // Writes the word collected so far; an overlong word gets a line of its
    // own, but no line is ever left empty.
    auto flush = [&](const TText& word) {
        if (column + static_cast<int>(word.size()) > rightMargin && lineHasWords) {
            out += kLineEnd;
            column = leftMargin;
            lineHasWords = false;
        }
        if (word.empty()) return;
        column += static_cast<int>(word.size()) + 1;
        out += word;
        out += U' ';
        lineHasWords = true;
    };

    TText word;
    bool inWord = false;
    for (char32_t c : text) {
        if (IsWordSeparator(c)) {
            inWord = false;
        } else {
            if (!inWord) {
                flush(word);
                word.clear();
                inWord = true;
            }
            word += c;
            if (c == U'!') inWord = false;
        }
    }
    flush(word);
    return out;
}

TText AlignLines(const TText& broken, int paragraphIndent, int leftMargin, int rightMargin, TAlignKind kind,
                 bool endWithBreak) {
    const std::vector<TText> lines = SplitLines(broken);
    TText out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += kLineEnd;
        out += AlignLine(lines[i], i == 0, i + 1 == lines.size(), paragraphIndent, leftMargin, rightMargin, kind);
    }
    if (endWithBreak && !lines.empty()) out += kLineEnd;
    return out;
}

TText QuotePrefix(const TText& line) {
    std::size_t end = QuoteMarkEnd(line);
    if (end > 0 && end < line.size() && line[end] == U' ') ++end;
    return line.substr(0, end);
}

TText FormatBlockText(const TText& text, int paragraphIndent, int leftMargin, int rightMargin, TAlignKind kind) {
    const bool endsWithBreak = text.size() >= 1 && (text.back() == U'\n' || text.back() == U'\r');
    std::vector<TText> out;
    TText prefix, run;
    bool inRun = false;
    // One run through the two phases, its lines written after the prefix.
    auto flush = [&] {
        if (!inRun) return;
        inRun = false;
        const int cut = static_cast<int>(prefix.size());
        const int p = std::max(paragraphIndent - cut, 0), l = std::max(leftMargin - cut, 0);
        const int m = std::max(rightMargin - cut, 0);
        for (const TText& line : SplitLines(AlignLines(BreakIntoLines(run, p, l, m), p, l, m, kind, false)))
            out.push_back(prefix + line);
    };
    for (const TText& line : SplitLines(text)) {
        const TText linePrefix = QuotePrefix(line);
        if (RTrim(line.substr(linePrefix.size())).empty()) {
            flush();
            out.push_back(line);
            continue;
        }
        if (!inRun || linePrefix != prefix) {
            flush();
            prefix = linePrefix;
            run.clear();
            inRun = true;
        }
        run += line.substr(linePrefix.size()) + kLineEnd;
    }
    flush();

    TText result;
    for (std::size_t i = 0; i < out.size(); ++i) result += (i > 0 ? kLineEnd : TText()) + out[i];
    if (endsWithBreak && !out.empty()) result += kLineEnd;
    return result;
}
