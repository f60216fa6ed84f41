#pragma once

// TAsciiTable: the 32 x 8 grid of the ASCII chart. The character with code
// Y * 32 + X stands at column X, row Y; the block cursor is the current
// character. Arrows move by one cell and stop at the edges, Home and End
// go to codes 0 and 255, a press or drag of the mouse moves the cursor
// with it, and a double click picks the character. Every move is
// broadcast to the owner as cmCharFocused (infoLong: the code).
//
// The cells are drawn black on light gray whatever the palette says: the
// chart shows glyphs, not colours.

#include <cstdint>

#include "ui/view.h"

// The broadcast of the current character; infoLong holds its code.
enum : std::uint16_t { cmCharFocused = 910 };

// The chart's cursor, kept between uses for the whole run.
struct TChartCell {
    std::uint8_t X = 16;
    std::uint8_t Y = 3;
};
// Initially on the letter p (code 112).
extern TChartCell LastChartCell;

inline constexpr int AsciiTableWidth = 32;
inline constexpr int AsciiTableHeight = 8;
// The fixed attribute of the chart's cells and its report line.
inline constexpr std::uint8_t AsciiChartAttr = 0x70;

class TAsciiTable : public TView {
public:
    // The cursor starts on LastChartCell.
    explicit TAsciiTable(const TRect& bounds);
    // Stores the cursor into LastChartCell.
    ~TAsciiTable() override;

    void Draw() override;
    void HandleEvent(TEvent& event) override;

    // The code of the character under the cursor.
    int Current() const { return cursor.y * AsciiTableWidth + cursor.x; }

private:
    void MoveCursor(int x, int y);
    void CharFocused();
    void TrackMouse(TEvent& event);
};
