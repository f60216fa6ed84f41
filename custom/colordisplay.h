#pragma once

// TColorDisplay: a sample of text in the attribute being edited, the text
// repeated across every row of the view.

#include <cstdint>
#include <string>

#include "ui/view.h"

class TColorDisplay : public TView {
public:
    TColorDisplay(const TRect& bounds, const std::string& text);

    void Draw() override;
    // Shows the sample in attribute `attr` (a byte, not a palette number).
    void SetColor(std::uint8_t attr);

    std::string text;
    std::uint8_t attr = 0;
};
