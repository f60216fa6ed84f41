#pragma once

// TAsciiTable: the 32 x 8 grid of the ASCII chart. Its first page holds the
// 256 CP866 characters, code Y * 32 + X at column X, row Y; a second page
// (when the chart offers it) holds, in its first row, the characters that
// CP866 lacks and messages use most (AsciiSecondPage). PgDn and PgUp turn
// to the second and back to the first page. The block cursor is the
// current character. Arrows move by one cell and stop at the edges of the
// page's characters, Home and End go to its first and last one, a press or
// drag of the mouse moves the cursor with it, and a double click picks the
// character. Every move is broadcast to the owner as cmCharFocused
// (infoLong: the character, as Current gives it).
//
// The cells are drawn black on light gray whatever the palette says: the
// chart shows glyphs, not colours.

#include <cstdint>
#include <string>

#include "ui/view.h"

// The broadcast of the current character; infoLong holds it.
enum : std::uint16_t { cmCharFocused = 910 };

// The chart's cursor, kept between uses for the whole run: the cell on the
// first page, the column on the second, and which page was shown.
struct TChartCell {
    std::uint8_t X = 16;
    std::uint8_t Y = 3;
    std::uint8_t SecondX = 0;
    bool Second = false;
};
// Initially on the letter p (code 112) of the first page.
extern TChartCell LastChartCell;

inline constexpr int AsciiTableWidth = 32;
inline constexpr int AsciiTableHeight = 8;
// The fixed attribute of the chart's cells and its report line.
inline constexpr std::uint8_t AsciiChartAttr = 0x70;

// The characters of the second page, in their order.
const std::u32string& AsciiSecondPage();

class TAsciiTable : public TView {
public:
    // The cursor starts on LastChartCell (on the first page when there is
    // no second one).
    TAsciiTable(const TRect& bounds, bool secondPage);
    // Stores the cursor into LastChartCell.
    ~TAsciiTable() override;

    void Draw() override;
    void HandleEvent(TEvent& event) override;

    // The character under the cursor as the text holds it: on the first
    // page the character of the CP866 code (Cp866TextChar: a control code
    // stays that code), on the second the character itself.
    char32_t Current() const;
    // Whether the second page is shown.
    bool OnSecondPage() const { return second_; }

private:
    TPoint PageSize() const;
    void MoveCursor(int x, int y);
    void TurnPage(bool second);
    void CharFocused();
    void TrackMouse(TEvent& event);

    bool hasSecond_;
    bool second_ = false;
    TPoint firstCursor_;   // the first page's cursor while the second is shown
};
