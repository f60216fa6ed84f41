#pragma once

// A screen cell as the CP866 byte whose glyph it shows, so the tests can
// keep comparing rows with the code page's box characters and letters; "?"
// for a character the code page has no glyph for.

#include "system/cp866.h"
#include "terminal/cell.h"

inline char Cp866Glyph(const TCell& cell) {
    const int b = cell.ch < 0x80 ? static_cast<int>(cell.ch) : UnicodeToCp866(cell.ch);
    return b < 0 ? '?' : static_cast<char>(b);
}
