#pragma once

// TColorSelector: the 16 text colours as a 4 x 4 field of swatches, each
// three cells wide, the chosen one marked. Arrows move the choice (wrapping
// around the field), a click or drag takes the colour under the mouse.
// Blinking is off, so all 16 colours serve as backgrounds too. A choice
// made by the user broadcasts cmColorSelected (infoPtr: this selector) to
// the owner; SetColor, used by the dialog, does not.

#include <cstdint>

#include "ui/view.h"

enum class TColorSel : std::uint8_t { Foreground, Background };

class TColorSelector : public TView {
public:
    // bounds: 12 x 4 cells.
    TColorSelector(const TRect& bounds, TColorSel kind);

    void Draw() override;
    void HandleEvent(TEvent& event) override;

    // Shows `color` (0..15) as chosen.
    void SetColor(std::uint8_t color);

    static constexpr int Columns = 4;
    static constexpr int SwatchWidth = 3;

    TColorSel kind;
    std::uint8_t color = 0;

private:
    // Takes `color` as the user's choice.
    void Choose(int newColor);
};
