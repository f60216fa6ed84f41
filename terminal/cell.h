#pragma once

// One character cell of the text screen: a text element (text/text.h: a
// character, the tail of a wide one, or a cluster), an attribute byte
// (low nibble foreground, high nibble background; background 8-15 are
// bright, never blinking) and style bits drawn over the colours.
// Control characters (below 20h, and 7Fh) are drawn with their CP866
// glyphs.

#include <cstdint>

// Style bits of a cell.
enum : std::uint8_t {
    csUnderline = 0x01,  // the terminal's underline (nothing where it has none)
};

struct TCell {
    char32_t ch = U' ';
    std::uint8_t attr = 0x07;
    std::uint8_t style = 0;
    // Named, so that every byte of a cell is set: rows of cells compare
    // with memcmp.
    std::uint16_t unused = 0;

    friend bool operator==(const TCell&, const TCell&) = default;
};
