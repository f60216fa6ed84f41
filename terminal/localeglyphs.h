#pragma once

// How each text element is drawn in the current locale (LC_CTYPE): its
// characters where the locale's character set has them and gives them the
// element's width (a control character as its CP866 glyph: 01h as a smiling
// face); else one of the terminal's line-drawing characters (acsc) that
// fits; else an ASCII stand-in, "?" for most. So frames stay lines also in
// a locale such as C or KOI8-R that lacks some of the box characters, and a
// character the locale cannot show keeps its columns.

#include <string>

#include "terminal/termwriter.h"

class TLocaleGlyphs {
public:
    // `acsc`: the terminal description's pairs of a VT100 line-drawing
    // letter and the character the terminal draws it with.
    explicit TLocaleGlyphs(const std::string& acsc);

    // The glyph of an element that takes `width` columns (a TGlyphSource).
    TGlyphBytes operator()(char32_t element, int width) const;

private:
    char drawn_[128] = {};
};
