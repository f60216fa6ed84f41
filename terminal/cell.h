#pragma once

// One character cell of the text screen: a code page 866 byte and an
// attribute byte (low nibble foreground, high nibble background; background
// 8-15 are bright, never blinking).

#include <cstdint>

struct TCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;

    friend bool operator==(const TCell&, const TCell&) = default;
};
