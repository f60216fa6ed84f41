#include "document/formatblock.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "document/highlight.h"
#include "document/textrules.h"
#include "text/strutil.h"

namespace {

const TText kLineEnd = U"\r\n";

bool IsWordSeparator(char32_t c) { return c == U' ' || c == U'\r' || c == U'\n' || c == 26; }

// Positions (0-based) of the gaps of s from first on.
std::vector<std::size_t> Gaps(const TText& s, std::size_t first) {
    std::vector<std::size_t> gaps;
    if (first >= s.size()) return gaps;
    gaps.reserve((s.size() - first) / 2);
    bool separator = IsGapSeparator(s[first]);
    for (std::size_t b = first; b + 1 < s.size(); ++b) {
        const bool next = IsGapSeparator(s[b + 1]);
        if (separator && !next && s[b + 1] != WideTail) gaps.push_back(b);
        separator = next;
    }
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

TText JoinLines(const std::vector<TText>& lines) {
    TText out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += kLineEnd;
        out += lines[i];
    }
    return out;
}

TText Blanks(int n) { return TText(n > 0 ? static_cast<std::size_t>(n) : 0, U' '); }

struct TMargins {
    int Paragraph, Left, Right;
};

// Phase 1, fed a piece of text at a time; a line end between two pieces
// separates words as it would inside one. Each line has at least one word.
class TLineBreaker {
public:
    explicit TLineBreaker(TMargins margins) : margins_(margins), column_(margins.Paragraph) {}

    void Feed(const TText& text, std::size_t from = 0) {
        std::size_t word = TText::npos;
        for (std::size_t i = from; i < text.size(); ++i) {
            if (IsWordSeparator(text[i])) {
                if (word != TText::npos) Put(text, word, i);
                word = TText::npos;
                continue;
            }
            if (word == TText::npos) word = i;
            if (text[i] == U'!') {
                Put(text, word, i + 1);
                word = TText::npos;
            }
        }
        if (word != TText::npos) Put(text, word, text.size());
    }

    std::vector<TText> Take() { return std::move(lines_); }

private:
    // A word that does not fit starts a line, but no line is ever left
    // without a word, so an overlong one gets a line of its own.
    void Put(const TText& text, std::size_t from, std::size_t to) {
        const int size = static_cast<int>(to - from);
        const bool first = lines_.empty();
        if (first || column_ + size > margins_.Right) {
            lines_.emplace_back().reserve(static_cast<std::size_t>(std::max(margins_.Right, size) + 1));
            if (!first) column_ = margins_.Left;
        }
        lines_.back().append(text, from, to - from).push_back(U' ');
        column_ += size + 1;
    }

    TMargins margins_;
    int column_;
    std::vector<TText> lines_;
};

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
        TText indented = Blanks(first ? p : l);
        indented.append(line, 0, line.find_last_not_of(U' ') + 1);
        return last ? indented : JustifyLine(std::move(indented), m);
    }
    case TAlignKind::Center: {
        const TText trimmed = RTrim(line);
        return Blanks((m - static_cast<int>(trimmed.size())) / 2) + trimmed;
    }
    }
    return line;
}

// Phase 2 on each line in place.
void AlignEach(std::vector<TText>& lines, TMargins margins, TAlignKind kind) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = AlignLine(lines[i], i == 0, i + 1 == lines.size(), margins.Paragraph, margins.Left,
                             margins.Right, kind);
}

std::size_t QuotePrefixSize(const TText& line) {
    std::size_t end = QuoteMarkEnd(line);
    if (end > 0 && end < line.size() && line[end] == U' ') ++end;
    return end;
}

bool BlankFrom(const TText& line, std::size_t from) {
    return line.find_first_not_of(U' ', from) == TText::npos;
}

}  // namespace

TText JustifyLine(TText s, int width) {
    std::size_t first = 0;
    while (first + 1 < s.size() && s[first] == U' ') ++first;
    if (static_cast<int>(s.size()) >= width) return s;
    const std::size_t missing = static_cast<std::size_t>(width) - s.size();
    // A blank put into a gap keeps it a gap, one place to the right, so the
    // gaps are found once. The blanks go round them in turns of G + 1: the
    // first gap, each gap in order, the first gap again.
    const std::vector<std::size_t> gaps = Gaps(s, first + 1);
    if (gaps.empty()) return s.append(missing, U' ');
    const std::size_t turn = gaps.size() + 1, turns = missing / turn, rest = missing % turn;
    TText out;
    out.reserve(static_cast<std::size_t>(width));
    std::size_t from = 0;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const std::size_t blanks = i == 0 ? 2 * turns + (rest >= 1 ? 1 : 0) : turns + (rest > i ? 1 : 0);
        out.append(s, from, gaps[i] - from).append(blanks, U' ');
        from = gaps[i];
    }
    return out.append(s, from);
}

TText BreakIntoLines(const TText& text, int paragraphIndent, int leftMargin, int rightMargin) {
    TLineBreaker breaker({paragraphIndent, leftMargin, rightMargin});
    breaker.Feed(text);
    return JoinLines(breaker.Take());
}

TText AlignLines(const TText& broken, int paragraphIndent, int leftMargin, int rightMargin, TAlignKind kind,
                 bool endWithBreak) {
    std::vector<TText> lines = SplitLines(broken);
    AlignEach(lines, {paragraphIndent, leftMargin, rightMargin}, kind);
    TText out = JoinLines(lines);
    if (endWithBreak && !lines.empty()) out += kLineEnd;
    return out;
}

TText QuotePrefix(const TText& line) { return line.substr(0, QuotePrefixSize(line)); }

std::vector<TText> FormatLines(const std::vector<TText>& lines, int paragraphIndent, int leftMargin,
                               int rightMargin, TAlignKind kind) {
    std::vector<TText> out;
    TText prefix;
    TMargins margins{};
    std::optional<TLineBreaker> run;
    // One run through the two phases, its lines written after the prefix.
    auto flush = [&] {
        if (!run) return;
        std::vector<TText> broken = run->Take();
        run.reset();
        AlignEach(broken, margins, kind);
        for (TText& line : broken) out.push_back(prefix.empty() ? std::move(line) : prefix + line);
    };
    for (const TText& line : lines) {
        const std::size_t cut = QuotePrefixSize(line);
        if (BlankFrom(line, cut)) {
            flush();
            out.push_back(line);
            continue;
        }
        if (!run || line.compare(0, cut, prefix) != 0) {
            flush();
            prefix.assign(line, 0, cut);
            const int n = static_cast<int>(cut);
            margins = {std::max(paragraphIndent - n, 0), std::max(leftMargin - n, 0), std::max(rightMargin - n, 0)};
            run.emplace(margins);
        }
        run->Feed(line, cut);
    }
    flush();
    return out;
}

TText FormatBlockText(const TText& text, int paragraphIndent, int leftMargin, int rightMargin, TAlignKind kind) {
    const bool endsWithBreak = text.size() >= 1 && (text.back() == U'\n' || text.back() == U'\r');
    const std::vector<TText> lines = FormatLines(SplitLines(text), paragraphIndent, leftMargin, rightMargin, kind);
    TText result = JoinLines(lines);
    if (endsWithBreak && !lines.empty()) result += kLineEnd;
    return result;
}
