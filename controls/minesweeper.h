#pragma once

// TMinesGame: the modal "Saper" window with the minesweeper board and its
// status line on the bottom edge. Esc at any time, or Enter once the game
// is won or lost, ends it with cmClose; the close icon cancels it. A won
// game that beat the best time stores the new time in `bestTime`.
//
// Palette (8 entries): application entries 8 9 10 11 12 9 14 15; the frame
// uses the first three, the status line entries 1 and 6.

#include <cstdint>

#include "controls/minesweeperfield.h"
#include "ui/window.h"

class TMinesBoard;
class TMinesStatus;

class TMinesGame : public TWindow {
public:
    // `bestTime` is borrowed for the window's life: it gives the best time
    // to beat and takes the time of every won game that is no slower.
    // Pre: bestTime != 0 (the caller gives 99 for "none yet").
    TMinesGame(std::uint8_t& bestTime, const TMinesRandom& random, TClock clock);

    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;

    TMinesField Field;
    TMinesStatus* Status;   // owned as subviews
    TMinesBoard* Board;

private:
    // After a cell was uncovered: the best time stored, the status text,
    // the window redrawn.
    void CellUncovered();
    // Ends the modal run with `command` (closes a window not run modally).
    void Finish(std::uint16_t command);

    std::uint8_t& bestTime_;
};

// Runs a new game on the application with its clock, the mines laid at
// random. Nothing happens when no program runs.
void RunMinesGame(std::uint8_t& bestTime);
