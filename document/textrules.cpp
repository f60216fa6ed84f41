/*
 * Chooses, element by element, between two rule sets: a character with a CP866 byte in a CP866
 * message goes through byte tables, and everything else goes through Unicode's functions. The
 * public functions read the message's set through Cp866Rules and hand it down as a flag, so loops
 * over a text look it up once. Nothing remembers the set between calls, so folded texts are
 * comparable only if they were folded under the same one.
 */
#include "document/textrules.h"

#include <array>
#include <cstdint>

#include "document/documentstate.h"
#include "system/charset.h"
#include "system/cp866.h"
#include "text/strutil.h"
#include "text/unicode.h"

namespace {

// The CP866 byte whose rule applies to element, or -1 for Unicode's rule.
// The set is looked at once for a whole text.
int RuleByte(char32_t element, bool cp866) { return cp866 ? Cp866ByteOf(element) : -1; }

char32_t Upper(char32_t element, bool cp866) {
    const int byte = RuleByte(element, cp866);
    return byte >= 0 ? Cp866TextChar(static_cast<std::uint8_t>(UpCase(static_cast<char>(byte)))) : UpperOf(element);
}

char32_t Lower(char32_t element, bool cp866) {
    const int byte = RuleByte(element, cp866);
    return byte >= 0 ? Cp866TextChar(static_cast<std::uint8_t>(LoCase(static_cast<char>(byte)))) : LowerOf(element);
}

// The DOS search compared upper-cased bytes. A search folds every line it
// passes, so the folds of the 256 bytes are made once.
char32_t Fold(char32_t element, bool cp866) {
    // Built on the first call whatever the set, but read only when cp866 is true.
    static const std::array<char32_t, 256> folds = [] {
        std::array<char32_t, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = Cp866TextChar(static_cast<std::uint8_t>(UpCase(static_cast<char>(b))));
        return t;
    }();
    // ASCII codes serve as their own byte, which spares the lookup for most text. Outside CP866
    // the byte is set here too, so the return must test cp866 as well.
    const int byte = element < 0x80 ? static_cast<int>(element) : RuleByte(element, cp866);
    return cp866 && byte >= 0 ? folds[static_cast<std::size_t>(byte)] : FoldOf(element);
}

bool WordChar(char32_t element, bool cp866) {
    // A tail has no class of its own, so callers holding a column go to CharStartAt first.
    if (element == WideTail) return false;
    const int byte = RuleByte(element, cp866);
    if (byte >= 0) return IsWordChar(static_cast<char>(byte));
    return IsUnicodeWordChar(element);
}

template <typename TMap>
TText MapText(const TText& s, TMap map) {
    const bool cp866 = Cp866Rules();
    TText out = s;
    for (char32_t& e : out) e = map(e, cp866);
    return out;
}

// Ё and ё: letters for the Find default text of a CP866 message.
bool IsWordAtChar(char32_t element, bool cp866) {
    const int byte = RuleByte(element, cp866);
    return byte == 0xF0 || byte == 0xF1 || WordChar(element, cp866);
}

}  // namespace

bool Cp866Rules() { return IsCp866(MessageCharset); }

bool IsTextWordChar(char32_t element) { return WordChar(element, Cp866Rules()); }

bool IsWordCharAt(const TText& s, int x) {
    if (x < 0 || x >= static_cast<int>(s.size())) return false;
    return IsTextWordChar(s[static_cast<std::size_t>(CharStartAt(s, x))]);
}

char32_t TextUpper(char32_t element) { return Upper(element, Cp866Rules()); }
char32_t TextLower(char32_t element) { return Lower(element, Cp866Rules()); }
TText TextUpperCase(const TText& s) { return MapText(s, [](char32_t e, bool cp866) { return Upper(e, cp866); }); }
TText TextLowerCase(const TText& s) { return MapText(s, [](char32_t e, bool cp866) { return Lower(e, cp866); }); }

char32_t SearchFold(char32_t element) { return Fold(element, Cp866Rules()); }
TText SearchFolded(const TText& s) { return MapText(s, [](char32_t e, bool cp866) { return Fold(e, cp866); }); }

bool IsGapSeparator(char32_t element) {
    // ASCII is settled here for both sets, so "_" (95) separates although ":" (58) does not.
    if (element < 0x80) return (element >= 1 && element <= 48) || (element >= 91 && element <= 96);
    if (element == WideTail) return false;
    // No CP866 byte past ASCII separates words.
    if (Cp866ByteOf(element) >= 0 && Cp866Rules()) return false;
    // Also reached in a CP866 message, by a character that has no byte there.
    return !IsUnicodeWordChar(element);
}

TText WordAt(const TText& s, int x) {
    if (x < 0 || x >= static_cast<int>(s.size())) return {};
    const bool cp866 = Cp866Rules();
    auto letter = [&](std::size_t i) {
        return IsWordAtChar(s[static_cast<std::size_t>(CharStartAt(s, static_cast<int>(i)))], cp866);
    };
    const int start = CharStartAt(s, x);
    const std::size_t after = static_cast<std::size_t>(start + CharColumnsAt(s, start));
    // Both walks start behind the cursor's character, so a cursor on a blank yields the next word:
    // in "cat dog", x = 3 gives after = 4 and "dog", while x = 1 gives after = 2 and "cat". With
    // no word character on either side the result is empty.
    std::size_t begin = after;
    while (begin > 0 && letter(begin - 1)) --begin;
    std::size_t end = after;
    while (end < s.size() && letter(end)) ++end;
    return s.substr(begin, end - begin);
}
