/*
 * Fills the view with blanks in one raw attribute: Color 4 gives 4 * 16 + 1 = 65.
 */
#include "custom/palettesample.h"

#include "ui/drawbuffer.h"

TPaletteSample::TPaletteSample(const TRect& bounds) : TView(bounds) {}

void TPaletteSample::Draw() {
    const auto attr = static_cast<std::uint8_t>(Color * 16 + 1);
    TDrawBuffer b;
    b.MoveChar(0, ' ', attr, size.x);
    WriteLine(0, 0, size.x, size.y, b);
}
