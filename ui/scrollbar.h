#pragma once

// TScrollBar: vertical when one column wide, else horizontal. Arrows step
// by arStep, the page areas by pgStep, the thumb is dragged with the mouse.
// When the user changes the value, the owner gets the cmScrollBarChanged
// broadcast (infoPtr: the bar); a mouse press first sends
// cmScrollBarClicked. Keys (when it gets them): Up/Down/PgUp/PgDn/
// Ctrl-PgUp/Ctrl-PgDn for a vertical bar, Left/Right/Ctrl-Left/Ctrl-Right/
// Home/End for a horizontal one.
//
// Palette (3 entries): page, arrows, thumb.

#include <array>
#include <cstdint>

#include "ui/view.h"

// Parts of a scroll bar (ScrollStep).
enum : int {
    sbLeftArrow = 0, sbRightArrow = 1, sbPageLeft = 2, sbPageRight = 3,
    sbUpArrow = 4, sbDownArrow = 5, sbPageUp = 6, sbPageDown = 7,
    sbIndicator = 8,
};

class TScrollBar : public TView {
public:
    explicit TScrollBar(const TRect& bounds);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;

    // Sets everything at once; the value is held inside [min, max]. Redraws,
    // and broadcasts cmScrollBarChanged when the value changed.
    void SetParams(int value, int min, int max, int pageStep, int arrowStep);
    void SetValue(int value);
    void SetRange(int min, int max);
    void SetStep(int pageStep, int arrowStep);
    // The value change a click on `part` asks for.
    virtual int ScrollStep(int part);
    // Called after the value changed; broadcasts cmScrollBarChanged.
    virtual void ScrollDraw();

    bool Vertical() const { return size.x == 1; }

    int value = 0;
    int minVal = 0;
    int maxVal = 0;
    int pgStep = 1;
    int arStep = 1;
    // Characters: first arrow, second arrow, page, thumb.
    std::array<std::uint8_t, 4> chars;

private:
    int Length() const;       // cells between the arrows
    int ThumbPos() const;     // 1-based position of the thumb between the arrows
    int PartAt(TPoint local) const;
};
