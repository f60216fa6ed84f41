#pragma once

// One character cell of the text screen: a text element (text/text.h: a
// character, the tail of a wide one, or a cluster) and an attribute byte
// (low nibble foreground, high nibble background; background 8-15 are
// bright, never blinking). Control characters (below 20h, and 7Fh) are
// drawn with their CP866 glyphs.

#include <cstdint>

struct TCell {
    char32_t ch = U' ';
    std::uint8_t attr = 0x07;

    friend bool operator==(const TCell&, const TCell&) = default;
};
