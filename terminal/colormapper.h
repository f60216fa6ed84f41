#pragma once

// How the 16 attribute colours become the terminal's colour numbers. The
// design's colours are RGB values (the VGA palette), so wherever possible
// they are drawn as such and never through the terminal's own theme
// colours 0-15, which the user may have set to anything.

#include <array>
#include <cstdint>

#include "terminal/terminal.h"

enum class TColorMode : std::uint8_t {
    Direct,      // 24-bit: colour number = R << 16 | G << 8 | B
    Indexed256,  // the nearest entry of the xterm 6x6x6 cube and grey ramp (16-255)
    Ansi16,      // the terminal's 16 colours by name (the theme decides the look)
    Ansi8,       // 8 colours; bright foregrounds through bold
};

// The best mode for a terminal with `colors` colours (terminfo "colors");
// `direct` when its description draws colour numbers as RGB.
TColorMode ChooseColorMode(int colors, bool direct);

// The xterm-256 index (16-255) nearest to `rgb`.
int NearestXterm256(TRgb rgb);

struct TTermColor {
    int fg = 0;
    int bg = 0;
    bool bold = false;   // Ansi8: the bright foreground shown as bold
    friend bool operator==(const TTermColor&, const TTermColor&) = default;
};

// The terminal colours of an attribute byte (low nibble foreground, high
// nibble background, 8-15 bright; never blinking).
TTermColor MapAttribute(std::uint8_t attr, const TColorTable& colors, TColorMode mode);

// MapAttribute for every attribute byte, each of the 16 colours mapped once.
std::array<TTermColor, 256> MapAttributes(const TColorTable& colors, TColorMode mode);
