/*
 * Shows a grid of characters with a block cursor and tells its owner which one is current. Arrow
 * keys and mouse drags go through MoveCursor, which clamps to the page in view, and CharFocused
 * then broadcasts the character. PageSize, Current and Draw depend on second_, so it has to be
 * switched before the cursor is placed on the other page. LastChartCell carries the position from
 * one table's destructor to the next one's constructor.
 */
#include "controls/asciitable.h"

#include <algorithm>

#include "system/cp866.h"
#include "ui/group.h"

TChartCell LastChartCell;

const std::u32string& AsciiSecondPage() {
    static const std::u32string page = U"«»„“”‘’ʼ—–…№€©°±×іІїЇєЄґҐўЎ";
    return page;
}

TAsciiTable::TAsciiTable(const TRect& bounds, bool secondPage) : TView(bounds), hasSecond_(secondPage) {
    options |= ofSelectable | ofFramed;
    eventMask |= evMouseMove;
    firstCursor_ = {LastChartCell.X, LastChartCell.Y};
    cursor = firstCursor_;
    if (hasSecond_ && LastChartCell.Second) {
        second_ = true;
        MoveCursor(LastChartCell.SecondX, 0);
    }
    BlockCursor();
    ShowCursor();
}

// While the second page is up, cursor belongs to it and the first page's place is in firstCursor_,
// so each is saved from its own source. SecondX keeps its old value when the first page is up.
TAsciiTable::~TAsciiTable() {
    const TPoint first = second_ ? firstCursor_ : cursor;
    LastChartCell.X = static_cast<std::uint8_t>(first.x);
    LastChartCell.Y = static_cast<std::uint8_t>(first.y);
    if (second_) LastChartCell.SecondX = static_cast<std::uint8_t>(cursor.x);
    LastChartCell.Second = second_;
}

// The second page is one row as long as its characters.
TPoint TAsciiTable::PageSize() const {
    if (second_) return {static_cast<int>(AsciiSecondPage().size()), 1};
    return {AsciiTableWidth, AsciiTableHeight};
}

char32_t TAsciiTable::Current() const {
    if (second_) return AsciiSecondPage()[static_cast<std::size_t>(cursor.x)];
    return Cp866TextChar(static_cast<std::uint8_t>(cursor.y * AsciiTableWidth + cursor.x));
}

void TAsciiTable::Draw() {
    TDrawBuffer b;
    const TPoint page = PageSize();
    for (int y = 0; y < size.y; ++y) {
        b.MoveChar(0, ' ', AsciiChartAttr, size.x);
        for (int x = 0; y < page.y && x < std::min(size.x, page.x); ++x) {
            if (second_) b.PutElement(x, AsciiSecondPage()[static_cast<std::size_t>(x)]);
            else b.PutChar(x, static_cast<std::uint8_t>(y * AsciiTableWidth + x));
        }
        WriteLine(0, y, size.x, 1, b);
    }
    SetCursor(cursor.x, cursor.y);
}

// Clamping makes the arrow keys stop at the edges instead of wrapping, and keeps Current's index
// within the page.
void TAsciiTable::MoveCursor(int x, int y) {
    const TPoint page = PageSize();
    SetCursor(std::clamp(x, 0, page.x - 1), std::clamp(y, 0, page.y - 1));
}

void TAsciiTable::TurnPage(bool second) {
    if (second == second_ || (second && !hasSecond_)) return;
    if (second) {
        firstCursor_ = cursor;
        second_ = true;
        MoveCursor(LastChartCell.SecondX, 0);
    } else {
        LastChartCell.SecondX = static_cast<std::uint8_t>(cursor.x);
        second_ = false;
        // Needs second_ already false: against the one-row second page, the saved row would be
        // clamped to 0.
        MoveCursor(firstCursor_.x, firstCursor_.y);
    }
    DrawView();
}

void TAsciiTable::CharFocused() {
    if (!owner) return;
    TEvent e;
    e.what = evBroadcast;
    e.message.command = cmCharFocused;
    e.message.infoLong = static_cast<long>(Current());
    owner->HandleEvent(e);
}

// The cursor follows the mouse for as long as the button is held and the
// mouse stays over the page's characters.
void TAsciiTable::TrackMouse(TEvent& event) {
    do {
        if (MouseInView(event.mouse.where)) {
            const TPoint at = MakeLocal(event.mouse.where);
            const TPoint page = PageSize();
            // Blank cells beyond the page are ignored here, not clamped, and a mouse resting on
            // the same cell sends no further broadcasts.
            if (at != cursor && at.x < page.x && at.y < page.y) {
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
                // The cursor has to move before EndModal, because the chart answers cmOK by
                // picking the table's current character.
                MoveCursor(at.x, at.y);
            }
            EndModal(cmOK);
        } else {
            TrackMouse(event);
        }
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        const TPoint page = PageSize();
        switch (event.keyDown.keyCode) {
        case kbHome: MoveCursor(0, 0); break;
        case kbEnd: MoveCursor(page.x - 1, page.y - 1); break;
        case kbUp: MoveCursor(cursor.x, cursor.y - 1); break;
        case kbDown: MoveCursor(cursor.x, cursor.y + 1); break;
        case kbLeft: MoveCursor(cursor.x - 1, cursor.y); break;
        case kbRight: MoveCursor(cursor.x + 1, cursor.y); break;
        case kbPgDn: TurnPage(true); break;
        case kbPgUp: TurnPage(false); break;
        default:
            // Takes the low eight bits of the key code as a cell, five for the column and three
            // for the row: 0x41 gives column 1, row 2, which is 2 * 32 + 1 = 65 in a grid 32 wide.
            // On the second page the row is clamped to 0.
            MoveCursor(event.keyDown.keyCode & 31, (event.keyDown.keyCode >> 5) & 7);
            break;
        }
        CharFocused();
        ClearEvent(event);
    }
}
