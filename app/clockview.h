#pragma once

// TClockView: the time of day in a small view on the top row. The
// application's idle step asks it to renew itself; it reads the time from
// the program's clock (Application->clock), so tests can set the time. It
// can be dragged with the mouse, never into the two outermost columns.

#include <cstdint>
#include <string>

#include "ui/view.h"

class TClockView : public TView {
public:
    explicit TClockView(const TRect& bounds);

    // A blank and the time, in colour 1 (the owner's first colour).
    void Draw() override;
    // A mouse press drags the clock inside the owner less two columns each side.
    void HandleEvent(TEvent& event) override;

    // "hh:mm:ss", each number with at least two digits.
    virtual std::string FormatTime(int hour, int minute, int second);
    // Reads the time and redraws when the second moved on by Refresh or more.
    virtual void UpdateTime();

    std::uint8_t Refresh = 1;
    std::uint16_t LastHour = 0xFFFF;
    std::uint16_t LastMinute = 0xFFFF;
    std::uint16_t LastSecond = 0xFFFF;
    std::string TimeStr;  // at most MaxTimeLength characters

    static constexpr std::size_t MaxTimeLength = 10;
};

// The one clock view, owned by the application; null when there is none.
// Inline, as the editor window (a library below app/) reaches it too.
inline TClockView* ClockView = nullptr;
