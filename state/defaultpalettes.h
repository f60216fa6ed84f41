#pragma once

// The built-in first eight VGA colour registers (red, green, blue triples
// on the 0..63 scale). The built-in application palette is the
// framework's DefaultAppPalette (ui/palette.h).

#include <array>
#include <cstdint>

// Blue is 20, darker than the adapter's usual 42.
inline constexpr std::array<std::uint8_t, 24> DefaultVgaPalette = {
    0,  0,  0,   0,  0,  20,  0,  42, 0,   0,  42, 42,
    42, 0,  0,   42, 0,  42,  42, 21, 0,   42, 42, 42,
};
