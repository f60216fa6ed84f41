#pragma once

// The Russian and the Ukrainian typewriter layouts on a US keyboard: which
// Cyrillic letter each key gives. Text typed with the wrong layout active
// is converted character by character between the key characters and the
// letters.

#include <cstdint>

#include "text/text.h"

enum class TLayoutDirection : bool {
    ToLatin,     // Cyrillic letters back to the keys they sit on
    ToCyrillic,  // keys to the Cyrillic letters they give
};

// Which table the conversion uses.
enum class TLayoutTable : std::uint8_t {
    Cp866,      // the Russian layout as DOS had it: the Y key gives the Latin H typed for Н
    Russian,    // the Russian layout
    Ukrainian,  // і ї є ґ on the keys of ы ъ э and backslash
};

// The table for the message: the DOS one for a CP866 message; the
// Ukrainian one when the message's set is KOI8-U or CP1125 or the
// locale's language is Ukrainian; else the Russian one.
TLayoutTable MessageLayout();

// c converted in `direction`; unchanged when the table has no pair for it.
char32_t ConvertLayoutChar(char32_t c, TLayoutDirection direction, TLayoutTable table);

// The start column of the text before column x of line that was typed in
// the wrong layout: it runs back to the nearest character that was typed
// right (a letter of the target script, taken in), or to just after a
// comma or full stop; without one, to column 0.
int WrongLayoutStart(const TText& line, int x, TLayoutDirection direction, TLayoutTable table);
