#pragma once

// TEditFrame: the editor window's frame. Its palette takes the window's
// eighth colour for the title of the active window; otherwise it is the
// standard frame.

#include "ui/frame.h"

class TEditFrame : public TFrame {
public:
    explicit TEditFrame(const TRect& bounds) : TFrame(bounds) {}

    // Passive frame, passive title, active frame, active title, icons:
    // window colours 1 1 2 8 3.
    const TPalette& GetPalette() const override;
};
