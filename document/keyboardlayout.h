#pragma once

// The Russian typewriter layout on a US keyboard: which Cyrillic letter
// each key gives. Text typed with the wrong layout active is converted
// character by character between the key characters and the letters.

#include <string>

enum class TLayoutDirection : bool {
    ToLatin,     // Cyrillic letters back to the keys they sit on
    ToCyrillic,  // keys to the Cyrillic letters they give
};

// c converted in `direction`; unchanged when the layout has no pair for it.
char ConvertLayoutChar(char c, TLayoutDirection direction);

// The start column of the text before column x of line that was typed in
// the wrong layout: it runs back to the nearest character that was typed
// right (a letter of the target script, taken in), or to just after a
// comma or full stop; without one, to column 0.
int WrongLayoutStart(const std::string& line, int x, TLayoutDirection direction);
