/*
 * Draws the 8 x 8 grid and turns keys and mouse presses into calls on the borrowed field, which
 * holds the game state. Both input paths end in UncoverAtCursor: keys act where the cursor stands,
 * and a completed mouse press first moves the cursor to its cell. Draw reads the field afresh, so
 * a change shows only once a redraw follows; after uncovering, that is left to the callback.
 */
#include "controls/minesweeperboard.h"

#include <algorithm>
#include <utility>

#include "controls/minesweeperfield.h"
#include "ui/drawbuffer.h"

namespace {

constexpr std::uint8_t kFillerChar = 219;    // full block
constexpr std::uint8_t kCoveredChar = 249;   // small dot
constexpr std::uint8_t kPressedChar = 4;     // diamond
constexpr std::uint8_t kMineChar = 15;       // sun

constexpr int kLastCellX = 2 * MinesBoardSize - 1;

int CellX(int col) { return 2 * col - 1; }

// The board cell at view column x, or 0 between cells.
int ColumnAt(int x) { return (x % 2 == 1 && x >= 1 && x <= kLastCellX) ? (x + 1) / 2 : 0; }

void PutCell(TDrawBuffer& b, int x, std::uint8_t ch, std::uint8_t attr) {
    b.PutChar(x, ch);
    b.PutAttribute(x, attr);
}

}  // namespace

TMinesBoard::TMinesBoard(const TRect& bounds, TMinesField& field, std::function<void()> uncovered)
    : TView(bounds), field_(field), uncovered_(std::move(uncovered)) {
    options |= ofSelectable;
    eventMask |= evMouseMove | evMouseAuto;
    cursor = {CellX(1), 0};
    ShowCursor();
}

void TMinesBoard::Draw() {
    TDrawBuffer b;
    for (int y = 0; y < size.y; ++y) {
        b.MoveChar(0, kFillerChar, MinesFillerAttr, size.x);
        const int row = y + 1;
        // A view taller than the board keeps plain filler below row 8; asking the field for row 9
        // would index past its arrays.
        if (row <= MinesBoardSize) {
            for (int col = 1; col <= MinesBoardSize; ++col) {
                const int x = CellX(col);
                const std::int16_t value = field_.Value(row, col);
                switch (field_.State(row, col)) {
                case msCovered: PutCell(b, x, kCoveredChar, MinesCoveredAttr); break;
                case msPressed: PutCell(b, x, kPressedChar, MinesCoveredAttr); break;
                default:
                    // A count of 3 gives '3' in attribute 0x7B, while 0 and the negative mvSpread
                    // both reach the last branch and show '0'.
                    if (value == mvMine)
                        PutCell(b, x, kMineChar, MinesMineAttr);
                    else if (value > 0)
                        PutCell(b, x, static_cast<std::uint8_t>('0' + value),
                                static_cast<std::uint8_t>(MinesCountAttr + value));
                    else
                        PutCell(b, x, '0', MinesEmptyAttr);
                    break;
                }
            }
        }
        WriteLine(0, y, size.x, 1, b);
    }
}

// Both horizontal limits, 1 and 15, are odd, so a step past the edge, such as 15 + 2 = 17, is held
// at 15 and the cursor stays on a cell.
void TMinesBoard::MoveCursor(int x, int y) {
    SetCursor(std::clamp(x, CellX(1), kLastCellX), std::clamp(y, 0, MinesBoardSize - 1));
}

// Cursor (5, 2) means row 3, column (5 + 1) / 2 = 3. An even x would give column 0, which breaks
// the precondition of the field's cells.
void TMinesBoard::UncoverAtCursor() {
    field_.Uncover(cursor.y + 1, ColumnAt(cursor.x));
    if (uncovered_) uncovered_();
}

// Only the release exactly on the pressed cell counts; anywhere else the
// press is taken back.
void TMinesBoard::TrackPress(TEvent& event, int row, int col) {
    const TPoint cell{CellX(col), row - 1};
    bool onCell = true;
    do {
        onCell = MouseInView(event.mouse.where) && MakeLocal(event.mouse.where) == cell;
        // The mark is switched and redrawn only when the pointer enters or leaves the cell, not on
        // every mouse event.
        if (onCell != (field_.State(row, col) == msPressed)) {
            field_.SetPressed(row, col, onCell);
            DrawView();
        }
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
    // The event that ended the loop was not tested inside it, so the position is checked again; an
    // aborted modal run uncovers nothing.
    onCell = !ModalAborted() && MouseInView(event.mouse.where) && MakeLocal(event.mouse.where) == cell;
    field_.SetPressed(row, col, false);
    if (onCell) {
        SetCursor(cell.x, cell.y);
        UncoverAtCursor();
    } else {
        DrawView();
    }
}

void TMinesBoard::HandleKey(TEvent& event) {
    const TKeyCode key = event.keyDown.keyCode;
    if (key == kbEnter || event.keyDown.charCode() == ' ') {
        UncoverAtCursor();
    } else {
        switch (key) {
        case kbHome: MoveCursor(CellX(1), 0); break;
        case kbEnd: MoveCursor(kLastCellX, MinesBoardSize - 1); break;
        case kbUp: MoveCursor(cursor.x, cursor.y - 1); break;
        case kbDown: MoveCursor(cursor.x, cursor.y + 1); break;
        case kbLeft: MoveCursor(cursor.x - 2, cursor.y); break;
        case kbRight: MoveCursor(cursor.x + 2, cursor.y); break;
        default: break;
        }
    }
    ClearEvent(event);
}

void TMinesBoard::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // After the game the event is not cleared here, so the window can still act on it.
    if (field_.Finished()) return;
    if (event.what == evMouseDown) {
        const TPoint at = MakeLocal(event.mouse.where);
        const int col = ColumnAt(at.x);
        const int row = at.y + 1;
        if (col != 0 && row >= 1 && row <= MinesBoardSize && field_.State(row, col) == msCovered)
            TrackPress(event, row, col);
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        HandleKey(event);
    }
}
