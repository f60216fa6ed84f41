#include "document/formatblock.h"

#include <algorithm>
#include <vector>

#include "document/highlight.h"
#include "text/strutil.h"

namespace {

const std::string kLineEnd = "\r\n";

bool IsWordSeparator(char c) { return c == ' ' || c == '\r' || c == '\n' || c == 26; }

// Positions (0-based) of the gaps of s in first..last-1, 0-based indexes.
std::vector<std::size_t> Gaps(const std::string& s, std::size_t first) {
    std::vector<std::size_t> gaps;
    for (std::size_t b = first; b + 1 < s.size(); ++b)
        if (IsGapSeparator(s[b]) && !IsGapSeparator(s[b + 1])) gaps.push_back(b);
    return gaps;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(kLineEnd, start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + kLineEnd.size();
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string Blanks(int n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }

// One broken line set out by kind between the left margin l and the right
// margin m (p: the first line's indent); the last line of a justified
// paragraph stays ragged.
std::string AlignLine(const std::string& line, bool first, bool last, int p, int l, int m, TAlignKind kind) {
    switch (kind) {
    case TAlignKind::Left:
        return Blanks(l) + line;
    case TAlignKind::Right:
        return PadLeft(RTrim(line), m);
    case TAlignKind::Justify: {
        const std::string indented = Blanks(first ? p : l) + RTrim(line);
        return last ? indented : JustifyLine(indented, m);
    }
    case TAlignKind::Center: {
        const std::string trimmed = RTrim(line);
        return Blanks((m - static_cast<int>(trimmed.size())) / 2) + trimmed;
    }
    }
    return line;
}


}  // namespace

bool IsGapSeparator(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 1 && u <= 48) || (u >= 91 && u <= 96);
}

std::string JustifyLine(std::string s, int width) {
    std::size_t first = 0;
    while (first + 1 < s.size() && s[first] == ' ') ++first;
    std::size_t k = 1;
    while (static_cast<int>(s.size()) < width) {
        const std::vector<std::size_t> gaps = Gaps(s, first + 1);
        if (gaps.empty()) {
            s += ' ';
        } else if (k <= gaps.size()) {
            s.insert(gaps[k - 1], 1, ' ');
            ++k;
        } else {
            s.insert(gaps[0], 1, ' ');
            k = 1;
        }
    }
    return s;
}

std::string BreakIntoLines(const std::string& text, int paragraphIndent, int leftMargin, int rightMargin) {
    std::string out;
    int column = paragraphIndent;
    bool lineHasWords = false;
    // Writes the word collected so far; an overlong word gets a line of its
    // own, but no line is ever left empty.
    auto flush = [&](const std::string& word) {
        if (column + static_cast<int>(word.size()) > rightMargin && lineHasWords) {
            out += kLineEnd;
            column = leftMargin;
            lineHasWords = false;
        }
        if (word.empty()) return;
        column += static_cast<int>(word.size()) + 1;
        out += word;
        out += ' ';
        lineHasWords = true;
    };

    std::string word;
    bool inWord = false;
    for (char c : text) {
        if (IsWordSeparator(c)) {
            inWord = false;
        } else {
            if (!inWord) {
                flush(word);
                word.clear();
                inWord = true;
            }
            word += c;
            if (c == '!') inWord = false;
        }
    }
    flush(word);
    return out;
}

std::string AlignLines(const std::string& broken, int paragraphIndent, int leftMargin, int rightMargin,
                       TAlignKind kind, bool endWithBreak) {
    const std::vector<std::string> lines = SplitLines(broken);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += kLineEnd;
        out += AlignLine(lines[i], i == 0, i + 1 == lines.size(), paragraphIndent, leftMargin, rightMargin, kind);
    }
    if (endWithBreak && !lines.empty()) out += kLineEnd;
    return out;
}

std::string QuotePrefix(const std::string& line) {
    std::size_t end = QuoteMarkEnd(line);
    if (end > 0 && end < line.size() && line[end] == ' ') ++end;
    return line.substr(0, end);
}

std::string FormatBlockText(const std::string& text, int paragraphIndent, int leftMargin, int rightMargin,
                            TAlignKind kind) {
    const bool endsWithBreak = text.size() >= 1 && (text.back() == '\n' || text.back() == '\r');
    std::vector<std::string> out;
    std::string prefix, run;
    bool inRun = false;
    // One run through the two phases, its lines written after the prefix.
    auto flush = [&] {
        if (!inRun) return;
        inRun = false;
        const int cut = static_cast<int>(prefix.size());
        const int p = std::max(paragraphIndent - cut, 0), l = std::max(leftMargin - cut, 0);
        const int m = std::max(rightMargin - cut, 0);
        for (const std::string& line : SplitLines(AlignLines(BreakIntoLines(run, p, l, m), p, l, m, kind, false)))
            out.push_back(prefix + line);
    };
    for (const std::string& line : SplitLines(text)) {
        const std::string linePrefix = QuotePrefix(line);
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

    std::string result;
    for (std::size_t i = 0; i < out.size(); ++i) result += (i > 0 ? kLineEnd : std::string()) + out[i];
    if (endsWithBreak && !out.empty()) result += kLineEnd;
    return result;
}
