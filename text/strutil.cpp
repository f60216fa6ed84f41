/*
 * Provides case mapping, trimming, padding, number conversion and searching for CP866 byte
 * strings, with TText counterparts for trimming and padding. The functions keep no state between
 * calls and return new values, leaving their arguments as they were. CP866 letters are classified
 * by unsigned byte ranges, since bytes above 7Fh may be negative as char. The two position
 * searches share one left-to-right scan and differ in when their callback stops it.
 */
#include "text/strutil.h"


#include <algorithm>
#include <climits>
#include <cstring>

namespace {

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
char Char(unsigned b) { return static_cast<char>(static_cast<unsigned char>(b)); }

bool InRange(char c, unsigned lo, unsigned hi) { return Byte(c) >= lo && Byte(c) <= hi; }

// The letters WordAt collects: the word characters plus Ё and ё.
bool IsWordAtChar(char c) { return IsWordChar(c) || InRange(c, 0xF0, 0xF1); }

// Positions of pattern in s from the left, each search starting one past the
// previous hit, so overlapping occurrences are found as well. Calls visit
// with each 1-based position until it returns false.
template <typename Visit>
void ScanOccurrences(const std::string& pattern, const std::string& s, Visit visit) {
    // find would report an empty pattern at each position; returning here makes both position
    // searches give 0.
    if (pattern.empty()) return;
    for (std::size_t at = s.find(pattern); at != std::string::npos; at = s.find(pattern, at + 1))
        if (!visit(static_cast<int>(at) + 1)) return;
}

}  // namespace

// Ё (F0h) and ё (F1h) stand apart from the other Cyrillic letters.
constexpr unsigned kCapitalYo = 0xF0, kSmallYo = 0xF1;

// Small а..п (A0h..AFh) lie 20h above their capitals, but р..я (E0h..EFh) lie 50h above theirs:
// E0h becomes 90h. Bytes that are not small letters pass through unchanged.
char UpCase(char c) {
    if (InRange(c, 0x61, 0x7A) || InRange(c, 0xA0, 0xAF)) return Char(Byte(c) - 0x20);
    if (InRange(c, 0xE0, 0xEF)) return Char(Byte(c) - 0x50);
    if (Byte(c) == kSmallYo) return Char(kCapitalYo);
    return c;
}

char LoCase(char c) {
    if (InRange(c, 0x41, 0x5A) || InRange(c, 0x80, 0x8F)) return Char(Byte(c) + 0x20);
    if (InRange(c, 0x90, 0x9F)) return Char(Byte(c) + 0x50);
    if (Byte(c) == kCapitalYo) return Char(kSmallYo);
    return c;
}

std::string UpperCase(const std::string& s) {
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(), UpCase);
    return r;
}

std::string LowerCase(const std::string& s) {
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(), LoCase);
    return r;
}

bool StartsWithKeyword(std::string_view s, std::string_view upperKeyword) {
    if (s.size() < upperKeyword.size()) return false;
    for (std::size_t i = 0; i < upperKeyword.size(); ++i) {
        const char c = s[i];
        // Only s is folded, and only in a..z, so a lower-case letter in upperKeyword can never
        // match.
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upperKeyword[i]) return false;
    }
    return true;
}

std::size_t FindKeyword(std::string_view s, std::string_view upperKeyword) {
    if (upperKeyword.empty()) return 0;
    if (s.size() < upperKeyword.size()) return std::string_view::npos;
    const char first = upperKeyword[0];
    const char lower = first >= 'A' && first <= 'Z' ? static_cast<char>(first - 'A' + 'a') : first;
    // The last index where the keyword still fits; the size check above keeps the subtraction from
    // wrapping.
    const std::size_t last = s.size() - upperKeyword.size();
    // memchr finds the candidates of either case; most lines have none.
    const auto next = [&](char c, std::size_t from) {
        const void* hit = from <= last ? std::memchr(s.data() + from, c, last + 1 - from) : nullptr;
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : std::string_view::npos;
    };
    std::size_t up = next(first, 0), low = lower == first ? std::string_view::npos : next(lower, 0);
    while (up != std::string_view::npos || low != std::string_view::npos) {
        // npos is the largest size_t, so min picks the remaining candidate when one case has run
        // out. In "xfFILE" with "FILE" the f at 1 fails, no further f is found, and the F at 2
        // matches.
        const std::size_t at = std::min(up, low);
        if (StartsWithKeyword(s.substr(at), upperKeyword)) return at;
        if (at == up) up = next(first, at + 1);
        if (at == low) low = next(lower, at + 1);
    }
    return std::string_view::npos;
}

std::string RTrim(const std::string& s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string PadRight(const std::string& s, int width) {
    // The signed comparison also returns s for a negative width, before the cast could turn it
    // into a huge count.
    if (width <= static_cast<int>(s.size())) return s;
    return s + std::string(static_cast<std::size_t>(width) - s.size(), ' ');
}

std::string PadLeft(const std::string& s, int width) {
    if (width <= static_cast<int>(s.size())) return s;
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string IntToStr(std::int32_t n) { return std::to_string(n); }

std::string TwoDigits(int n) {
    const std::string digits = IntToStr(n);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::int16_t StrToInt(const std::string& s) {
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    if (i == s.size()) return 0;
    long value = 0;
    for (; i < s.size(); ++i) {
        if (!InRange(s[i], '0', '9')) return 0;
        value = value * 10 + (s[i] - '0');
        // 32768 is let through because it is valid after a minus sign; stopping above it also
        // keeps value from overflowing on long runs of digits.
        if (value > 32768) return 0;
    }
    if (negative) value = -value;
    // Here "32768" becomes 0, while "-32768" is kept.
    return value > INT16_MAX ? 0 : static_cast<std::int16_t>(value);
}

std::string BaseName(const std::string& fileName) {
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

std::string WithSlash(const std::string& dir) { return !dir.empty() && dir.back() == '/' ? dir : dir + "/"; }

std::string SubstFileName(const std::string& templ, const std::string& fileName) {
    // UpperCase maps byte for byte, so a position found in the copy fits templ too: "v @file" with
    // "/a/b.txt" gives "v b.txt".
    const std::size_t at = UpperCase(templ).find("@FILE");
    if (at == std::string::npos) return templ;
    return templ.substr(0, at) + BaseName(fileName) + templ.substr(at + 5);
}

int PosAfter(const std::string& pattern, const std::string& s, int c) {
    int found = 0;
    ScanOccurrences(pattern, s, [&](int pos) {
        // The scan ends at the first hit past c: "aa" in "aaaa" with c = 1 passes over 1 and gives
        // 2.
        if (pos > c) found = pos;
        return found == 0;
    });
    return found;
}

int LastPosBefore(const std::string& pattern, const std::string& s, int c) {
    int found = 0;
    const int length = static_cast<int>(pattern.size());
    ScanOccurrences(pattern, s, [&](int pos) {
        // pos + length is the column right after the match. Later hits end further right, so
        // stopping loses none: "ab" in "abab" with c = 3 gives 1.
        if (pos + length > c) return false;
        found = pos;
        return true;
    });
    return found;
}

bool IsWordChar(char c) {
    return InRange(c, '0', '9') || InRange(c, 'A', 'Z') || InRange(c, 'a', 'z') || InRange(c, 0x80, 0xAF) ||
           InRange(c, 0xE0, 0xEF);
}

std::string WordAt(const std::string& s, int x) {
    if (x < 0 || x >= static_cast<int>(s.size())) return {};
    const std::size_t p = static_cast<std::size_t>(x);
    // Both runs start just past the cursor's character. If that is no word character, the left run
    // is empty and only the word right after it is taken: in "foo bar", x = 3 gives "bar" and x =
    // 1 gives "foo".
    std::size_t begin = p + 1;
    while (begin > 0 && IsWordAtChar(s[begin - 1])) --begin;
    std::size_t end = p + 1;
    while (end < s.size() && IsWordAtChar(s[end])) ++end;
    return s.substr(begin, end - begin);
}

bool SameLetters(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    std::string x = a, y = b;
    // Sorted copies are equal only when each byte occurs equally often in both: "aab" and "abb"
    // differ.
    std::sort(x.begin(), x.end(), [](char l, char r) { return Byte(l) < Byte(r); });
    std::sort(y.begin(), y.end(), [](char l, char r) { return Byte(l) < Byte(r); });
    return x == y;
}

TText RTrim(const TText& s) {
    const std::size_t end = s.find_last_not_of(U' ');
    return end == TText::npos ? TText() : s.substr(0, end + 1);
}

TText PadRight(const TText& s, int width) {
    if (static_cast<int>(s.size()) >= width) return s;
    // Each element is one column, so the padding counts screen columns even when s holds wide
    // characters.
    return s + TText(static_cast<std::size_t>(width) - s.size(), U' ');
}

TText PadLeft(const TText& s, int width) {
    if (static_cast<int>(s.size()) >= width) return s;
    return TText(static_cast<std::size_t>(width) - s.size(), U' ') + s;
}
