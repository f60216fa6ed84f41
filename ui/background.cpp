/*
 * Fills the whole view with one pattern character: Draw builds a single row and writes it over the
 * full height.
 */
#include "ui/background.h"

TBackground::TBackground(const TRect& bounds, std::uint8_t pat) : TView(bounds), pattern(pat) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, pattern, MapColor(1), size.x);
    WriteLine(0, 0, size.x, size.y, b);
}

const TPalette& TBackground::GetPalette() const { return BackgroundPalette(); }
