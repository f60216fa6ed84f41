#pragma once

// TMinesBoard: the game's board. Cell (row r, column c) stands at view
// column 2c - 1 and view row r - 1, on a filler of full blocks; the
// cursor marks the cell the keyboard acts on, so its column is always odd.
// Enter and Space uncover the cell under the cursor, Home and End go to the
// first and the last cell, the arrows move one cell and stop at the edges.
// A mouse press on a covered cell shows the pressed mark while the button
// is held on it and uncovers the cell when the button is let go on it.
// Once the game is over the board takes no input at all.
//
// The colours are fixed attributes, not palette entries: the board looks
// the same whatever the application palette holds.

#include <cstdint>
#include <functional>

#include "ui/view.h"

class TMinesField;

// The board's fixed attributes.
constexpr std::uint8_t MinesFillerAttr = 0x07;
constexpr std::uint8_t MinesCoveredAttr = 0x70;   // covered cells and the pressed mark
constexpr std::uint8_t MinesMineAttr = 0x7E;
constexpr std::uint8_t MinesEmptyAttr = 0x7F;
// Count n from 1 to 8 is drawn in MinesCountAttr + n.
constexpr std::uint8_t MinesCountAttr = 0x78;

class TMinesBoard : public TView {
public:
    // `field` is borrowed and outlives the board; `uncovered` runs after
    // every cell the player uncovered.
    TMinesBoard(const TRect& bounds, TMinesField& field, std::function<void()> uncovered);

    void Draw() override;
    void HandleEvent(TEvent& event) override;

private:
    // Moves the cursor to (x, y), held on the cells.
    void MoveCursor(int x, int y);
    void UncoverAtCursor();
    // Follows the held button after a press on a covered cell.
    void TrackPress(TEvent& event, int row, int col);
    void HandleKey(TEvent& event);

    TMinesField& field_;
    std::function<void()> uncovered_;
};
