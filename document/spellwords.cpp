#include "document/spellwords.h"

#include <algorithm>
#include <string_view>

#include "document/highlight.h"
#include "document/textrules.h"
#include "text/unicode.h"

namespace {

bool IsBlank(char32_t e) { return e == U' ' || e == U'\t' || e == 0xA0; }

bool IsApostrophe(char32_t e) { return e == U'\'' || e == 0x2019; }

bool IsLetterPart(char32_t e) { return IsUnicodeLetter(e) || e == WideTail; }

// A letter, digit, mark or "_": what a run of word characters holds. The
// runs with a digit or "_" are left out whole, so "abc1" or "snake_case"
// is not checked as "abc" or "snake".
bool IsRunPart(char32_t e) { return IsUnicodeWordChar(e) || e == WideTail || e == U'_'; }

bool IsCyrillic(char32_t e) { return e >= 0x0400 && e <= 0x04FF; }

// Whether s starts with the lower-case ASCII prefix, in any case.
bool StartsWithAnyCase(std::u32string_view s, std::u32string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char32_t c = s[i] >= U'A' && s[i] <= U'Z' ? s[i] + (U'a' - U'A') : s[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

// A token (a run without blanks) that names a place rather than holds
// words: a URL, an e-mail or FidoNet address with a domain, a path.
bool IsAddressToken(std::u32string_view token) {
    if (token.find(U'@') != token.npos || token.find(U"://") != token.npos) return true;
    if (StartsWithAnyCase(token, U"www.") || StartsWithAnyCase(token, U"mailto:") || StartsWithAnyCase(token, U"news:"))
        return true;
    // "/usr/share" or "~/mail", not "/italic/".
    if (token.starts_with(U"~/")) return true;
    if (!token.starts_with(U"/")) return false;
    const std::size_t next = token.find(U'/', 1);
    return next != token.npos && next + 1 < token.size();
}

// An abbreviation: all capitals, at most four letters ("NASA", "ООО").
bool IsAbbreviation(const TText& line, int from, int to) {
    int letters = 0;
    for (int i = from; i < to; ++i) {
        const char32_t e = line[static_cast<std::size_t>(i)];
        if (!IsUnicodeLetter(e)) continue;
        if (LowerOf(e) == e) return false;
        if (++letters > 4) return false;
    }
    return letters > 0;
}

// The words of one token [from, to) of the line.
void TokenWords(const TText& line, int from, int to, std::vector<TSpellWord>& words) {
    int i = from;
    while (i < to) {
        if (!IsUnicodeWordChar(line[static_cast<std::size_t>(i)])) {
            ++i;
            continue;
        }
        // A run of word characters, an apostrophe or "_" joining two of
        // them ("_under_" is the style's marks around a word).
        const int start = i;
        bool plain = true;
        while (i < to) {
            const char32_t e = line[static_cast<std::size_t>(i)];
            const bool joins = e != U'_' || (i + 1 < to && IsRunPart(line[static_cast<std::size_t>(i + 1)]));
            if (IsRunPart(e) && joins) {
                plain = plain && IsLetterPart(e);
                ++i;
            } else if (IsApostrophe(e) && i + 1 < to && IsLetterPart(line[static_cast<std::size_t>(i + 1)]) &&
                       IsLetterPart(line[static_cast<std::size_t>(i - 1)])) {
                ++i;
            } else {
                break;
            }
        }
        if (plain && !IsAbbreviation(line, start, i)) words.push_back({start, i});
    }
}

}  // namespace

bool IsOwnTextLine(const TText& line, int lineNumber, int lineCount) {
    return LineClassEntry(line, lineNumber, lineCount) == 0;
}

std::vector<TSpellWord> SpellWords(const TText& line) {
    std::vector<TSpellWord> words;
    const int n = static_cast<int>(line.size());
    for (int i = 0; i < n;) {
        if (IsBlank(line[static_cast<std::size_t>(i)])) {
            ++i;
            continue;
        }
        int end = i;
        while (end < n && !IsBlank(line[static_cast<std::size_t>(end)])) ++end;
        if (!IsAddressToken(std::u32string_view(line).substr(static_cast<std::size_t>(i), static_cast<std::size_t>(end - i))))
            TokenWords(line, i, end, words);
        i = end;
    }
    return words;
}

std::optional<TSpellWord> SpellWordAt(const TText& line, int x) {
    for (const TSpellWord& word : SpellWords(line))
        if (word.from <= x && x <= word.to) return word;
    return std::nullopt;
}

std::string SpellWordText(const TText& line, const TSpellWord& word) {
    TText text = line.substr(static_cast<std::size_t>(word.from), static_cast<std::size_t>(word.to - word.from));
    if (Cp866Rules() && std::any_of(text.begin(), text.end(), IsCyrillic))
        std::replace(text.begin(), text.end(), U'H', U'\u041D');
    return Utf8FromText(text);
}
