#include "terminal/localeglyphs.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "system/cp866.h"
#include "text/unicode.h"

namespace {

// The ACS character (by its VT100 letter) that stands for a CP866 glyph:
// double and mixed box lines take the single line of the same shape, the
// shades the checker board.
char AcsLetter(int ch) {
    switch (ch) {
    case 0xB3: case 0xBA: return 'x';                          // │ ║
    case 0xC4: case 0xCD: return 'q';                          // ─ ═
    case 0xDA: case 0xC9: case 0xD5: case 0xD6: return 'l';    // ┌ ╔ ╒ ╓
    case 0xBF: case 0xBB: case 0xB8: case 0xB7: return 'k';    // ┐ ╗ ╕ ╖
    case 0xC0: case 0xC8: case 0xD4: case 0xD3: return 'm';    // └ ╚ ╘ ╙
    case 0xD9: case 0xBC: case 0xBE: case 0xBD: return 'j';    // ┘ ╝ ╛ ╜
    case 0xC3: case 0xCC: case 0xC6: case 0xC7: return 't';    // ├ ╠ ╞ ╟
    case 0xB4: case 0xB9: case 0xB5: case 0xB6: return 'u';    // ┤ ╣ ╡ ╢
    case 0xC2: case 0xCB: case 0xD1: case 0xD2: return 'w';    // ┬ ╦ ╤ ╥
    case 0xC1: case 0xCA: case 0xCF: case 0xD0: return 'v';    // ┴ ╩ ╧ ╨
    case 0xC5: case 0xCE: case 0xD8: case 0xD7: return 'n';    // ┼ ╬ ╪ ╫
    case 0xB0: case 0xB1: case 0xB2: return 'a';               // ░ ▒ ▓
    case 0xDB: case 0xFE: return '0';                          // █ ■
    case 0xF8: return 'f';                                     // °
    case 0xF1: return 'g';                                     // ±
    case 0xF2: return 'z';                                     // ≥
    case 0xF3: return 'y';                                     // ≤
    case 0xE3: return '{';                                     // π
    case 0xF9: case 0xFA: return '~';                          // ∙ ·
    case 0x04: return '`';                                     // ♦
    case 0x18: case 0x1E: return '-';                          // ↑ ▲
    case 0x19: case 0x1F: return '.';                          // ↓ ▼
    case 0x1A: case 0x10: return '+';                          // → ►
    case 0x1B: case 0x11: return ',';                          // ← ◄
    default: return 0;
    }
}

// A stand-in for a CP866 glyph that neither the locale nor the ACS can show.
char AsciiFallback(int ch) {
    switch (ch) {
    case 0x0F: return '*';                            // ☼ (the modified mark)
    case 0x12: return '|';                            // ↕ (column block)
    case 0x1D: return '-';                            // ↔ (stream block)
    case 0xDC: case 0xDD: case 0xDE: case 0xDF: return '#';   // the half blocks
    default: return '?';
    }
}

// What stands for a line-drawing letter on a terminal whose description
// lacks it: the ASCII characters ncurses documents for the same case.
char AcsStandIn(char letter) {
    switch (letter) {
    case 'x': return '|';
    case 'q': return '-';
    case 'a': return ':';
    case '0': case 'g': return '#';
    case 'f': return '\'';
    case 'z': case '+': return '>';
    case 'y': case ',': return '<';
    case '{': return '*';
    case '~': return 'o';
    case '-': return '^';
    case '.': return 'v';
    default: return '+';   // the corners, tees, the cross and the diamond
    }
}

// The code points in the locale's encoding when it has them all and the C
// library gives them `width` columns, as the terminal will; else empty.
std::string LocaleBytes(const std::u32string& cps, int width) {
    std::string out;
    std::mbstate_t state{};
    int columns = 0;
    for (const char32_t cp : cps) {
        const int w = wcwidth(static_cast<wchar_t>(cp));
        char buf[MB_LEN_MAX];
        const std::size_t n = std::wcrtomb(buf, static_cast<wchar_t>(cp), &state);
        if (w < 0 || n == static_cast<std::size_t>(-1)) return {};
        columns = std::max(columns, w);
        out.append(buf, n);
    }
    return columns == width ? out : std::string();
}

}  // namespace

TLocaleGlyphs::TLocaleGlyphs(const std::string& acsc) {
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
        if (static_cast<unsigned char>(acsc[i]) < 128) drawn_[static_cast<unsigned char>(acsc[i])] = acsc[i + 1];
}

TGlyphBytes TLocaleGlyphs::operator()(char32_t element, int width) const {
    std::u32string cps = CodePointsOf(element);
    if (cps.empty()) return {};
    // Control characters never reach the terminal: their glyphs do.
    if (cps.size() == 1 && (cps[0] < 0x20 || cps[0] == 0x7F)) cps[0] = Cp866ToUnicode(static_cast<std::uint8_t>(cps[0]));
    // A combining mark with no character to sit on is shown on a blank.
    if (wcwidth(static_cast<wchar_t>(cps[0])) == 0) cps.insert(cps.begin(), U' ');
    std::string bytes = LocaleBytes(cps, width);
    if (!bytes.empty()) return {bytes, false};
    const int cp866 = cps.size() == 1 ? UnicodeToCp866(cps[0]) : -1;
    if (const char letter = width == 1 ? AcsLetter(cp866) : 0) {
        const char mapped = drawn_[static_cast<unsigned char>(letter)];
        return {std::string(1, mapped != 0 ? mapped : AcsStandIn(letter)), mapped != 0};
    }
    bytes.assign(1, AsciiFallback(cp866));
    bytes.append(static_cast<std::size_t>(width - 1), ' ');
    return {bytes, false};
}
