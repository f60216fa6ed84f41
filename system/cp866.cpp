/*
 * Converts between CP866 bytes and Unicode through tables built at compile time, in two flavours.
 * The display functions (Cp866ToUnicode, Cp866ToUtf8) turn control bytes into glyphs, while the
 * message text functions keep them as control characters of the same number. Both flavours share
 * the table for 80h-FFh and the reverse search in UnicodeToCp866; Cp866ByteOf narrows its result
 * for message text.
 */
#include "system/cp866.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "system/utf8.h"

namespace {

// Glyphs of 00h-1Fh as the PC character ROM shows them.
constexpr char32_t kLowGlyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// 80h-FFh: Cyrillic letters, box drawing, and the CP866 extras.
constexpr char32_t kHighGlyphs[128] = {
    // 80h-AFh: А-Я, а-п
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    // B0h-DFh: shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // E0h-EFh: р-я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    // F0h-FFh
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

constexpr char32_t kDelGlyph = 0x2302;  // 7Fh, a small house

using TReverseEntry = std::pair<char32_t, std::uint8_t>;

// Glyph -> byte for everything outside ASCII, sorted for binary search.
constexpr std::array<TReverseEntry, 160> kReverseTable = [] {
    // The size must match the entries exactly: 31 low glyphs, the one for 7Fh and 128 high ones
    // make 160. Byte 00h is left out because its glyph is a blank, which belongs to 20h.
    std::array<TReverseEntry, 160> t{};
    std::size_t n = 0;
    for (int i = 1; i < 32; ++i) t[n++] = {kLowGlyphs[i], static_cast<std::uint8_t>(i)};
    t[n++] = {kDelGlyph, 0x7F};
    for (int i = 0; i < 128; ++i) t[n++] = {kHighGlyphs[i], static_cast<std::uint8_t>(0x80 + i)};
    std::sort(t.begin(), t.begin() + n);
    return t;
}();

// Most of a Russian text is Cyrillic: that block is looked up directly.
constexpr char32_t kCyrillicFirst = 0x0400, kCyrillicEnd = 0x0460;
// Indexed by distance from U+0400: U+0410 is entry 10h and holds 80h. The entries are 16 bits wide
// so that -1 can stand beside bytes up to FFh; it marks letters CP866 lacks, such as U+0402.
constexpr std::array<std::int16_t, kCyrillicEnd - kCyrillicFirst> kCyrillicBytes = [] {
    std::array<std::int16_t, kCyrillicEnd - kCyrillicFirst> t{};
    t.fill(-1);
    for (int i = 0; i < 128; ++i)
        if (kHighGlyphs[i] >= kCyrillicFirst && kHighGlyphs[i] < kCyrillicEnd)
            t[kHighGlyphs[i] - kCyrillicFirst] = static_cast<std::int16_t>(0x80 + i);
    return t;
}();

}  // namespace

char32_t Cp866ToUnicode(std::uint8_t ch) {
    if (ch < 0x20) return kLowGlyphs[ch];
    if (ch < 0x7F) return ch;
    if (ch == 0x7F) return kDelGlyph;
    return kHighGlyphs[ch - 0x80];
}

// Tries the cheap cases first: ASCII maps to itself, the Cyrillic block is indexed directly, and
// the rest is searched. U+263A is found in the reverse table and gives 01h.
int UnicodeToCp866(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= kCyrillicFirst && c < kCyrillicEnd) return kCyrillicBytes[c - kCyrillicFirst];
    // Entries are ordered by character, then byte, so a key with byte 0 lands on the first entry
    // for c, or on the next larger character when c is absent; hence the equality test.
    auto it = std::lower_bound(kReverseTable.begin(), kReverseTable.end(), TReverseEntry{c, 0});
    if (it != kReverseTable.end() && it->first == c) return it->second;
    return -1;
}

std::string Cp866ToUtf8(const std::string& cp866) {
    std::string out;
    // Enough for Cyrillic letters at two bytes each; box characters take three, and the string
    // then grows by itself.
    out.reserve(cp866.size() * 2);
    for (char ch : cp866) AppendUtf8(out, Cp866ToUnicode(static_cast<std::uint8_t>(ch)));
    return out;
}

// Characters leave the decoder one at a time: D0h 90h becomes U+0410 and is stored as 80h. A
// sequence still incomplete at the end of the string adds nothing.
std::string Utf8ToCp866(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    TUtf8Decoder decoder;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        switch (decoder.Feed(static_cast<std::uint8_t>(utf8[i]))) {
        case TUtf8Decoder::TResult::Char: {
            int b = UnicodeToCp866(decoder.Value());
            // Zero is a valid byte here, so only a negative result is dropped.
            if (b >= 0) out += static_cast<char>(b);
            break;
        }
        case TUtf8Decoder::TResult::Cut: --i; break;   // read the byte again as a new start
        default: break;
        }
    }
    return out;
}

// Unlike Cp866ToUnicode, leaves the lower half alone: 01h becomes U+0001, not the smiling face.
char32_t Cp866TextChar(std::uint8_t ch) { return ch < 0x80 ? ch : Cp866ToUnicode(ch); }

void Cp866BytesToText(std::string_view bytes, char32_t* out) {
    // Loading a message is mostly this loop.
    static constexpr std::array<char32_t, 256> chars = [] {
        // The same mapping as Cp866TextChar; the two must stay in step. With all 256 values laid
        // out, the loop needs one lookup per byte and no branch.
        std::array<char32_t, 256> t{};
        for (int b = 0; b < 0x80; ++b) t[static_cast<std::size_t>(b)] = static_cast<char32_t>(b);
        for (int b = 0x80; b < 0x100; ++b) t[static_cast<std::size_t>(b)] = kHighGlyphs[b - 0x80];
        return t;
    }();
    // The cast keeps bytes from 80h up from becoming negative indexes where char is signed.
    for (char byte : bytes) *out++ = chars[static_cast<std::uint8_t>(byte)];
}

int Cp866ByteOf(char32_t element) {
    if (element < 0x80) return static_cast<int>(element);
    // For a non-ASCII element a result below 80h can only be a control glyph: U+2302 gives 7Fh and
    // is refused, while U+0410 gives 80h and is kept.
    const int b = UnicodeToCp866(element);
    // The glyphs of the control bytes are drawings, not characters of the
    // code page: in a message ☺ is no kludge mark.
    return b >= 0x80 ? b : -1;
}

TText TextFromCp866(const std::string& cp866) {
    // Sized beforehand because Cp866BytesToText writes through a bare pointer and does not grow
    // the text.
    TText text(cp866.size(), U' ');
    Cp866BytesToText(cp866, text.data());
    return text;
}

// Adds to *unmapped without resetting it, so the caller sets the starting value and can sum over
// several texts.
std::string Cp866FromText(const TText& text, std::size_t* unmapped) {
    std::string out;
    out.reserve(text.size());
    for (char32_t element : text) {
        // A tail has no byte of its own; skipping it keeps a wide character from producing and
        // counting a second "?".
        if (element == WideTail) continue;
        const int b = Cp866ByteOf(element);
        if (b < 0 && unmapped) ++*unmapped;
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}
