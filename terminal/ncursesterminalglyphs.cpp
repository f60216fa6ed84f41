#include "terminal/ncursesterminalglyphs.h"

#include <climits>
#include <cwchar>
#include <string>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "system/cp866.h"
#include "terminal/ncursesterminalcaps.h"

namespace {

// The ACS character (by its VT100 letter) that stands for a CP866 glyph:
// double and mixed box lines take the single line of the same shape, the
// shades the checker board.
char AcsLetter(std::uint8_t ch) {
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

// A stand-in for a glyph that neither the locale nor the ACS can show.
wchar_t AsciiFallback(std::uint8_t ch) {
    switch (ch) {
    case 0x0F: return L'*';                           // ☼ (the modified mark)
    case 0x12: return L'|';                           // ↕ (column block)
    case 0x1D: return L'-';                           // ↔ (stream block)
    case 0xDC: case 0xDD: case 0xDE: case 0xDF: return L'#';   // the half blocks
    default: return L'?';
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

bool LocaleShows(wchar_t g) {
    char buf[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(buf, g, &state) != static_cast<std::size_t>(-1) && wcwidth(g) == 1;
}

}  // namespace

void BuildTermGlyphs(TTermGlyph (&glyphs)[256]) {
    for (int b = 0; b < 256; ++b) {
        const auto ch = static_cast<std::uint8_t>(b);
        const wchar_t g = static_cast<wchar_t>(Cp866ToUnicode(ch));
        TTermGlyph& out = glyphs[b];
        if (LocaleShows(g)) {
            out = {g, false};
            continue;
        }
        out = {AsciiFallback(ch), false};
        if (const char letter = AcsLetter(ch)) {
            wchar_t text[CCHARW_MAX + 1] = {};
            attr_t attrs = 0;
            short pair = 0;
            if (getcchar(NCURSES_WACS(letter), text, &attrs, &pair, nullptr) != ERR && text[0] != 0)
                out = {text[0], (attrs & A_ALTCHARSET) != 0};
        }
    }
}

std::array<TGlyphBytes, 256> GlyphBytes(const TTermGlyph (&glyphs)[256]) {
    // acsc: pairs of a VT100 line-drawing letter and the terminal's
    // character for it; a letter it lacks is drawn as an ASCII stand-in.
    char drawn[128] = {};
    const std::string acsc = TerminfoString("acsc");
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
        if (static_cast<unsigned char>(acsc[i]) < 128) drawn[static_cast<unsigned char>(acsc[i])] = acsc[i + 1];
    std::array<TGlyphBytes, 256> out;
    for (std::size_t b = 0; b < out.size(); ++b) {
        const TTermGlyph& g = glyphs[b];
        TGlyphBytes& bytes = out[b];
        if (g.altCharset && g.ch > 0 && g.ch < 128) {
            const char letter = static_cast<char>(g.ch);
            const char mapped = drawn[static_cast<unsigned char>(letter)];
            bytes.altCharset = mapped != 0;
            bytes.bytes.assign(1, mapped != 0 ? mapped : AcsStandIn(letter));
            continue;
        }
        char buf[MB_LEN_MAX];
        std::mbstate_t state{};
        const std::size_t n = std::wcrtomb(buf, g.ch, &state);
        bytes.bytes = n == static_cast<std::size_t>(-1) ? std::string("?") : std::string(buf, n);
    }
    return out;
}
