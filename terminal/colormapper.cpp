/*
 * Turns attribute bytes into terminal colour numbers. ChooseColorMode picks the mode, ColorNumber
 * maps one of the 16 colours under it, and MapAttribute and MapAttributes put foreground,
 * background and the bold flag together from that. Only the Direct and Indexed256 modes read the
 * colour table.
 */
#include "terminal/colormapper.h"

#include <cstddef>
#include <cstdlib>

namespace {

constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

int Square(int v) { return v * v; }

int Distance(TRgb a, int r, int g, int b) { return Square(a.r - r) + Square(a.g - g) + Square(a.b - b); }

// A tie keeps the lower level: 115 lies 20 from both 95 and 135 and yields index 1.
int NearestLevel(int v) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (std::abs(kCubeLevels[i] - v) < std::abs(kCubeLevels[best] - v)) best = i;
    return best;
}

// VGA colour order (blue = 1, red = 4) to the ANSI one (red = 1, blue = 4).
constexpr int kVgaToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int DirectColor(TRgb c) {
    const int v = c.r << 16 | c.g << 8 | c.b;
    // Direct-colour descriptions take numbers below 8 for the theme's own
    // colours; nudge those (black, nearly black blue) out of that range.
    return v < 8 ? 8 : v;
}

}  // namespace

TColorMode ChooseColorMode(int colors, bool direct) {
    if (direct && colors > 256) return TColorMode::Direct;
    if (colors >= 256) return TColorMode::Indexed256;
    if (colors >= 16) return TColorMode::Ansi16;
    return TColorMode::Ansi8;
}

int NearestXterm256(TRgb rgb) {
    // Squared distance adds up per channel, so the nearest level of each gives the nearest cube
    // entry. For (170, 85, 0) the levels are 3, 1 and 0, hence 16 + 108 + 6 = 130.
    const int r = NearestLevel(rgb.r), g = NearestLevel(rgb.g), b = NearestLevel(rgb.b);
    int best = 16 + 36 * r + 6 * g + b;
    int bestDistance = Distance(rgb, kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]);
    for (int i = 0; i < 24; ++i) {
        const int grey = 8 + 10 * i;
        const int d = Distance(rgb, grey, grey, grey);
        // The cube wins ties. For (85, 85, 85) its 95s are 300 away, but grey 88 only 27, so the
        // result is 240.
        if (d < bestDistance) { bestDistance = d; best = 232 + i; }
    }
    return best;
}

namespace {

// The terminal's number for attribute colour `index` (0-15); in Ansi8 the
// bright half is left to bold.
int ColorNumber(int index, const TColorTable& colors, TColorMode mode) {
    switch (mode) {
    case TColorMode::Direct: return DirectColor(colors[static_cast<std::size_t>(index)]);
    case TColorMode::Indexed256: return NearestXterm256(colors[static_cast<std::size_t>(index)]);
    // The low three bits are reordered and the bright bit kept: VGA 9 becomes 4 + 8 = 12.
    case TColorMode::Ansi16: return kVgaToAnsi[index & 7] + (index & 8);
    case TColorMode::Ansi8: break;
    }
    return kVgaToAnsi[index & 7];
}

// Only the foreground is asked about; in Ansi8 a bright background comes out as its dark half.
bool BrightAsBold(int fg, TColorMode mode) { return mode == TColorMode::Ansi8 && (fg & 8) != 0; }

}  // namespace

TTermColor MapAttribute(std::uint8_t attr, const TColorTable& colors, TColorMode mode) {
    const int fg = attr & 0x0F, bg = attr >> 4;
    return {ColorNumber(fg, colors, mode), ColorNumber(bg, colors, mode), BrightAsBold(fg, mode)};
}

std::array<TTermColor, 256> MapAttributes(const TColorTable& colors, TColorMode mode) {
    std::array<int, 16> numbers{};
    for (int i = 0; i < 16; ++i) numbers[static_cast<std::size_t>(i)] = ColorNumber(i, colors, mode);
    std::array<TTermColor, 256> all{};
    for (std::size_t a = 0; a < all.size(); ++a)
        all[a] = {numbers[a & 0x0F], numbers[a >> 4], BrightAsBold(static_cast<int>(a & 0x0F), mode)};
    return all;
}
