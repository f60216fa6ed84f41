#pragma once

// TPaletteSample: a patch of the colour being edited in the "Vga Palette"
// dialog: blanks with that colour as background (and blue as foreground),
// drawn with the raw attribute, not through a palette, since it shows a
// register rather than a role.

#include "ui/view.h"

class TPaletteSample : public TView {
public:
    explicit TPaletteSample(const TRect& bounds);

    void Draw() override;

    int Color = 0;  // the register shown, 0..7
};
