#pragma once

// TFrame: the border of a window with its title, number, close icon and
// zoom icon. A double line while the window is active, a single one while
// it is passive or being dragged. It also draws the lines that separate the
// window's ofFramed subviews. Mouse: the close icon sends cmClose, the zoom
// icon or a double click on the top row cmZoom; a press elsewhere on the top
// row moves the window, a press on the bottom-right corner resizes it.
//
// Palette (5 entries): passive frame, passive title, active frame, active
// title, icons.

#include <cstdint>

#include "ui/view.h"

class TDrawBuffer;
class TWindow;

class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t aState, bool enable) override;
    const TPalette& GetPalette() const override;

private:
    TWindow* Window() const;
    void DrawSubviewLines(TWindow& win, int y, int d, TDrawBuffer& b);
    void DrawTop(TWindow& win, bool active, std::uint8_t titleColor, std::uint8_t iconColor, TDrawBuffer& top);
};
