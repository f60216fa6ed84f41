#include "controls/asciitable.h"

#include <algorithm>

#include "ui/group.h"

TChartCell LastChartCell;

TAsciiTable::TAsciiTable(const TRect& bounds) : TView(bounds) {
    options |= ofSelectable | ofFramed;
    eventMask |= evMouseMove;
    cursor = {LastChartCell.X, LastChartCell.Y};
    BlockCursor();
    ShowCursor();
}

TAsciiTable::~TAsciiTable() {
    LastChartCell.X = static_cast<std::uint8_t>(cursor.x);
    LastChartCell.Y = static_cast<std::uint8_t>(cursor.y);
}

void TAsciiTable::Draw() {
    TDrawBuffer b;
    for (int y = 0; y < size.y; ++y) {
        b.MoveChar(0, ' ', AsciiChartAttr, size.x);
        for (int x = 0; x < std::min(size.x, AsciiTableWidth); ++x)
            b.MoveChar(x, static_cast<std::uint8_t>(y * AsciiTableWidth + x), AsciiChartAttr, 1);
        WriteLine(0, y, size.x, 1, b);
    }
    SetCursor(cursor.x, cursor.y);
}

void TAsciiTable::MoveCursor(int x, int y) {
    SetCursor(std::clamp(x, 0, AsciiTableWidth - 1), std::clamp(y, 0, AsciiTableHeight - 1));
}

void TAsciiTable::CharFocused() {
    if (!owner) return;
    TEvent e;
    e.what = evBroadcast;
    e.message.command = cmCharFocused;
    e.message.infoLong = Current();
    owner->HandleEvent(e);
}

// The cursor follows the mouse for as long as the button is held and the
// mouse stays over the grid.
void TAsciiTable::TrackMouse(TEvent& event) {
    do {
        if (MouseInView(event.mouse.where)) {
            const TPoint at = MakeLocal(event.mouse.where);
            if (at != cursor) {
                MoveCursor(at.x, at.y);
                CharFocused();
            }
        }
    } while (MouseEvent(event, evMouseMove));
}

void TAsciiTable::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        if (event.mouse.doubleClick) {
            if (MouseInView(event.mouse.where)) {
                const TPoint at = MakeLocal(event.mouse.where);
                MoveCursor(at.x, at.y);
            }
            EndModal(static_cast<std::uint16_t>(Current() << 8));
        } else {
            TrackMouse(event);
        }
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
        case kbHome: MoveCursor(0, 0); break;
        case kbEnd: MoveCursor(AsciiTableWidth - 1, AsciiTableHeight - 1); break;
        case kbUp: MoveCursor(cursor.x, cursor.y - 1); break;
        case kbDown: MoveCursor(cursor.x, cursor.y + 1); break;
        case kbLeft: MoveCursor(cursor.x - 1, cursor.y); break;
        case kbRight: MoveCursor(cursor.x + 1, cursor.y); break;
        default:
            MoveCursor(event.keyDown.keyCode & 31, (event.keyDown.keyCode >> 5) & 7);
            break;
        }
        CharFocused();
        ClearEvent(event);
    }
}
