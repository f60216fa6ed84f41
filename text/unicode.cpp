#include "text/unicode.h"

#include <iterator>
#include <map>
#include <vector>

#include <utf8proc.h>

namespace {

// The clusters met so far, numbered from ClusterBase in the order they came.
// A cluster is never forgotten: the same code points always get the same
// element, so texts compare and search as their characters do.
struct TClusterTable {
    std::vector<std::u32string> Clusters;
    std::map<std::u32string, char32_t> Numbers;

    char32_t ElementFor(const std::u32string& cps) {
        if (cps.size() == 1) return cps[0];
        const auto found = Numbers.find(cps);
        if (found != Numbers.end()) return found->second;
        const char32_t element = ClusterBase + static_cast<char32_t>(Clusters.size());
        Clusters.push_back(cps);
        Numbers.emplace(cps, element);
        return element;
    }
    const std::u32string* Find(char32_t element) const {
        if (element < ClusterBase) return nullptr;
        const std::size_t i = element - ClusterBase;
        return i < Clusters.size() ? &Clusters[i] : nullptr;
    }
};

TClusterTable& Table() {
    static TClusterTable table;
    return table;
}

bool ValidCodePoint(char32_t cp) { return utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(cp)); }

// The columns of a cluster: its widest code point, at least one.
int ClusterWidth(const std::u32string& cps) {
    int width = 1;
    for (char32_t cp : cps) width = std::max(width, CodePointWidth(cp));
    return std::min(width, 2);
}

// The code points of the element that ends text (before a tail), if any.
std::u32string LastCharacter(const TText& text, std::size_t& start) {
    if (text.empty()) return {};
    start = text.size() - 1;
    if (text[start] == WideTail) {
        if (start == 0) return {};
        --start;
    }
    return CodePointsOf(text[start]);
}

}  // namespace

int CodePointWidth(char32_t cp) {
    if (cp < 0x20 || cp == 0x7F) return 1;
    if (!ValidCodePoint(cp)) return 1;
    const int width = utf8proc_charwidth(static_cast<utf8proc_int32_t>(cp));
    if (width == 0) {
        // Zero width only for what joins the character before it; a lone
        // format or unassigned character still needs a column to be seen.
        const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(cp));
        const bool joins = c == UTF8PROC_CATEGORY_MN || c == UTF8PROC_CATEGORY_ME || c == UTF8PROC_CATEGORY_MC ||
                           cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
        return joins ? 0 : 1;
    }
    return width >= 2 ? 2 : 1;
}

std::u32string CodePointsOf(char32_t element) {
    if (element == WideTail) return {};
    if (const std::u32string* cluster = Table().Find(element)) return *cluster;
    return std::u32string(1, element);
}

char32_t BaseOf(char32_t element) {
    if (element == WideTail) return 0;
    if (const std::u32string* cluster = Table().Find(element)) return cluster->front();
    return element;
}

int ElementWidth(char32_t element) {
    if (element == WideTail) return 0;
    if (const std::u32string* cluster = Table().Find(element)) return ClusterWidth(*cluster);
    return std::max(CodePointWidth(element), 1);
}

namespace {

// Latin and Cyrillic letters (the bulk of every message) never join the
// character before them and take one column: no lookup.
bool IsPlainColumn(char32_t cp) {
    return (cp >= 0x20 && cp < 0x300) || (cp >= 0x400 && cp < 0x483) || (cp >= 0x48A && cp < 0x530);
}

}  // namespace

int AppendCodePoint(TText& text, char32_t cp) {
    if (IsPlainColumn(cp)) {
        text += cp;
        return 1;
    }
    std::size_t start = 0;
    const std::u32string last = LastCharacter(text, start);
    bool joins = false;
    if (!last.empty() && last.back() >= 0x20 && cp >= 0x20) {
        // The break rules look back over the whole cluster (emoji joined
        // by ZWJ), so its state is rebuilt from its code points.
        utf8proc_int32_t state = 0;
        for (std::size_t i = 1; i < last.size(); ++i)
            utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(last[i - 1]),
                                             static_cast<utf8proc_int32_t>(last[i]), &state);
        joins = !utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(last.back()),
                                                  static_cast<utf8proc_int32_t>(cp), &state);
    }
    if (joins) {
        const int before = ElementWidth(text[start]);
        const std::u32string cps = last + cp;
        text.resize(start);
        const char32_t element = Table().ElementFor(cps);
        text += element;
        const int after = ElementWidth(element);
        if (after == 2) text += WideTail;
        return after - before;
    }
    if (CodePointWidth(cp) == 0) {
        // A mark with nothing to join stands on its own column.
        text += cp;
        return 1;
    }
    text += cp;
    if (ElementWidth(cp) == 2) {
        text += WideTail;
        return 2;
    }
    return 1;
}

namespace {

// Appends code points as AppendCodePoint does, runs of plain ones at once.
void AppendCodePoints(TText& text, const char32_t* cps, std::size_t count) {
    for (std::size_t i = 0; i < count;) {
        std::size_t plain = i;
        while (plain < count && IsPlainColumn(cps[plain])) ++plain;
        text.append(cps + i, plain - i);
        if (plain < count) AppendCodePoint(text, cps[plain++]);
        i = plain;
    }
}

}  // namespace

TText TextFromCodePoints(const std::u32string& cps) {
    TText text;
    text.reserve(cps.size());
    AppendCodePoints(text, cps.data(), cps.size());
    return text;
}

std::u32string CodePointsOfText(const TText& text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t element : text) {
        if (element == WideTail) continue;
        if (element < ClusterBase)
            out += element;
        else
            out += CodePointsOf(element);
    }
    return out;
}

TText TextFromUtf8(std::string_view utf8, std::size_t* malformed) {
    TText text;
    text.reserve(utf8.size());
    // Decoded a few hundred at a time, without a string of them all.
    char32_t cps[256];
    std::size_t count = 0;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        // ASCII and the two-byte letters, the bulk of a message, in line.
        char32_t cp = *p;
        utf8proc_ssize_t n = 1;
        if (cp >= 0x80) {
            if (left >= 2 && IsTwoByteUtf8(p[0], p[1])) {
                cp = ((cp & 0x1F) << 6) | (p[1] & 0x3F);
                n = 2;
            } else {
                utf8proc_int32_t decoded = 0;
                n = utf8proc_iterate(p, left, &decoded);
                if (n <= 0) {
                    if (malformed) ++*malformed;
                    decoded = 0xFFFD;
                    n = 1;
                }
                cp = static_cast<char32_t>(decoded);
            }
        }
        p += n;
        left -= n;
        cps[count++] = cp;
        if (count == std::size(cps)) {
            AppendCodePoints(text, cps, count);
            count = 0;
        }
    }
    AppendCodePoints(text, cps, count);
    return text;
}

std::string Utf8FromText(const TText& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : CodePointsOfText(text)) {
        utf8proc_uint8_t buf[4];
        const utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), buf);
        out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
    }
    return out;
}

namespace {

// A cluster with its base mapped by f, the marks kept.
template <class F>
char32_t MapBase(char32_t element, F f) {
    if (element == WideTail) return element;
    if (const std::u32string* cluster = Table().Find(element)) {
        std::u32string cps = *cluster;
        cps[0] = f(cps[0]);
        return Table().ElementFor(cps);
    }
    if (!ValidCodePoint(element)) return element;
    return f(element);
}

}  // namespace

char32_t UpperOf(char32_t element) {
    return MapBase(element, [](char32_t c) {
        return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
    });
}

char32_t LowerOf(char32_t element) {
    return MapBase(element, [](char32_t c) {
        return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
    });
}

char32_t FoldOf(char32_t element) { return LowerOf(UpperOf(element)); }

bool IsUnicodeLetter(char32_t element) {
    const char32_t base = BaseOf(element);
    if (base == 0 || !ValidCodePoint(base)) return false;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(base))) {
    case UTF8PROC_CATEGORY_LU: case UTF8PROC_CATEGORY_LL: case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM: case UTF8PROC_CATEGORY_LO:
        return true;
    default:
        return false;
    }
}

bool IsUnicodeWordChar(char32_t element) {
    const char32_t base = BaseOf(element);
    if (base == 0 || !ValidCodePoint(base)) return false;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(base))) {
    case UTF8PROC_CATEGORY_LU: case UTF8PROC_CATEGORY_LL: case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM: case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN: case UTF8PROC_CATEGORY_MC: case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND: case UTF8PROC_CATEGORY_NL: case UTF8PROC_CATEGORY_NO:
        return true;
    default:
        return false;
    }
}

bool IsCharStart(const TText& text, int x) {
    return x < 0 || x >= static_cast<int>(text.size()) || text[static_cast<std::size_t>(x)] != WideTail;
}

int CharStartAt(const TText& text, int x) { return IsCharStart(text, x) ? x : x - 1; }

int CharColumnsAt(const TText& text, int x) {
    return x + 1 < static_cast<int>(text.size()) && text[static_cast<std::size_t>(x) + 1] == WideTail ? 2 : 1;
}

TText TextPrefix(const TText& text, std::size_t columns) {
    if (text.size() <= columns) return text;
    return text.substr(0, static_cast<std::size_t>(CharStartAt(text, static_cast<int>(columns))));
}
