#include "controls/minesweeper.h"

#include <utility>

#include "controls/minesweeperboard.h"
#include "controls/minesweeperstatus.h"
#include "ui/program.h"

namespace {

constexpr int kGameWidth = 19;
constexpr int kGameHeight = 10;

}  // namespace

TMinesGame::TMinesGame(std::uint8_t& bestTime, const TMinesRandom& random, TClock clock)
    : TWindow(TRect(0, 0, kGameWidth, kGameHeight), "Saper", wnNoNumber),
      Field(random, std::move(clock), bestTime),
      bestTime_(bestTime) {
    options |= ofCentered;
    flags = wfMove | wfClose;
    // Not resizable: a terminal resize leaves it as it is, like a dialog
    // (a window's relative growth would scale the board out of shape).
    growMode = 0;
    Status = new TMinesStatus(TRect(2, kGameHeight - 1, kGameWidth - 2, kGameHeight), MinesTimeText(Field.Best));
    Insert(Status);
    Board = new TMinesBoard(TRect(1, 1, kGameWidth - 1, kGameHeight - 1), Field, [this] { CellUncovered(); });
    Insert(Board);
    Board->Select();
}

const TPalette& TMinesGame::GetPalette() const {
    static const TPalette palette{8, 9, 10, 11, 12, 9, 14, 15};
    return palette;
}

// The stored best time is written on every win, also when it did not
// change; it never exceeds its start value, so it fits the byte.
void TMinesGame::CellUncovered() {
    if (Field.Won) {
        bestTime_ = static_cast<std::uint8_t>(Field.Best);
        Status->SetText(MinesTimeText(Field.Best));
    } else if (Field.Lost) {
        Status->SetText(MinesLostText);
    }
    DrawView();
}

void TMinesGame::Finish(std::uint16_t command) {
    if (GetState(sfModal))
        EndModal(command);
    else
        Close();
}

// Esc and the closing Enter are taken before the board, which swallows
// every key while the game runs.
void TMinesGame::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        const TKeyCode key = event.keyDown.keyCode;
        if (key == kbEsc || (key == kbEnter && Field.Finished())) {
            Finish(cmClose);
            ClearEvent(event);
            return;
        }
    }
    TWindow::HandleEvent(event);
    if (event.what == evCommand && event.message.command == cmCancel) {
        Finish(cmCancel);
        ClearEvent(event);
    }
}

void RunMinesGame(std::uint8_t& bestTime) {
    if (!Application) return;
    const TClock clock = ProgramClock();
    Application->ExecuteDialog(new TMinesGame(bestTime, ClockSeededRandom(clock()), clock), nullptr);
}
