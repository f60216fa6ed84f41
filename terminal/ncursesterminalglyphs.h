#pragma once

// How each CP866 byte is drawn on the ncurses terminal in the current
// locale: its Unicode glyph where the locale's character set has it (ncursesw
// encodes it), else one of the terminal's line-drawing characters (ACS) that
// fits, else an ASCII stand-in. So frames stay lines also in a locale such as
// C or KOI8-R that lacks some of the glyphs.

#include <array>
#include <cstdint>

#include "terminal/termwriter.h"

struct TTermGlyph {
    wchar_t ch = L' ';
    bool altCharset = false;   // ch is an ACS character, drawn with A_ALTCHARSET
};

// The glyphs of all 256 bytes. Pre: ncurses' screen has been made
// (the line-drawing characters are known only then).
void BuildTermGlyphs(TTermGlyph (&glyphs)[256]);

// The bytes the glyphs are sent as: encoded in the locale's character set,
// the line-drawing ones as ncurses maps them from the terminal's
// description (acsc).
// Pre: ncurses' screen has been made.
std::array<TGlyphBytes, 256> GlyphBytes(const TTermGlyph (&glyphs)[256]);
