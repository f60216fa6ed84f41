/*
 * Draws a list in columns and keeps Range, Focused and TopItem in step with each other and with
 * the scroll bars. Focus moves from keys, the mouse and the vertical bar go through FocusItemNum,
 * which clamps the index, and on to FocusItem, which scrolls the page and sets the bar. The wheel
 * works the other way round: it moves TopItem first and then pulls the focus into view. Texts come
 * from the virtual GetText by way of ItemText, so a derived list supplies the content.
 */
#include "ui/listviewer.h"

#include <algorithm>

#include "system/cp866.h"
#include "ui/group.h"

namespace {
constexpr std::uint8_t kDivider = 0xB3;  // light vertical line
}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* aHScrollBar,
                         TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar), NumCols(std::max(1, numCols)) {
    options |= ofSelectable | ofFirstClick;
    eventMask |= evBroadcast | evMouseWheel;
    if (vScrollBar != nullptr) {
        // A single column pages by one row less than the view, but at least 1: 10 rows give a step
        // of 9. Several columns step by the full page.
        int page = NumCols == 1 ? std::max(1, size.y - 1) : PageSize();
        vScrollBar->SetStep(page, 1);
    }
    if (hScrollBar != nullptr) hScrollBar->SetStep(std::max(1, size.x / NumCols), 1);
}

const TPalette& TListViewer::GetPalette() const {
    static const TPalette palette{26, 26, 27, 28, 29};
    return palette;
}

std::string TListViewer::GetText(int, int) { return {}; }

TText TListViewer::ItemText(int item, int maxLen) { return TextFromCp866(GetText(item, maxLen)); }

bool TListViewer::IsSelected(int item) { return item == Focused; }

void TListViewer::Draw() {
    const bool active = GetState(sfSelected) && GetState(sfActive);
    const std::uint8_t normal = MapColor(active ? 1 : 2);
    const std::uint8_t focusedColor = MapColor(3);
    const std::uint8_t selected = MapColor(4);
    const std::uint8_t divider = MapColor(5);
    // The extra cell holds the divider. One column in a view 30 wide gets width 31, so its divider
    // lands in cell 30, just past the last cell written.
    const int colWidth = size.x / NumCols + 1;
    // The scroll bar's lowest value shows the texts from their first character.
    const int indent = hScrollBar != nullptr ? hScrollBar->value - hScrollBar->minVal : 0;
    for (int row = 0; row < size.y; ++row) {
        TDrawBuffer b;
        b.MoveChar(0, ' ', normal, size.x);
        for (int col = 0; col < NumCols; ++col) {
            // Items run down a column before the next one starts: with 5 rows and TopItem 10, row
            // 2 of column 1 shows item 17.
            const int item = col * size.y + row + TopItem;
            const int x = col * colWidth;
            std::uint8_t color = normal;
            if (item < Range) {
                // The focused colour needs an active list. In an inactive one the focused item
                // falls through to IsSelected, which by default still marks it.
                if (active && item == Focused) {
                    color = focusedColor;
                    SetCursor(x + 1, row);
                } else if (IsSelected(item)) {
                    color = selected;
                }
                b.MoveChar(x, ' ', color, colWidth - 1);
                // Asks for indent more characters, because that many are cut from the front before
                // drawing.
                const TText text = ItemText(item, colWidth + indent);
                if (indent < static_cast<int>(text.size()))
                    b.MoveText(x + 1, text.substr(static_cast<std::size_t>(indent)), color, colWidth - 2);
            }
            b.MoveChar(x + colWidth - 1, kDivider, divider, 1);
        }
        WriteLine(0, row, size.x, 1, b);
    }
}

void TListViewer::FocusItem(int item) {
    // Set before the bar is told: HandleEvent compares the bar's value with Focused, so a change
    // broadcast caused by SetValue finds them equal and does not focus again.
    Focused = item;
    if (vScrollBar != nullptr) vScrollBar->SetValue(item);
    if (item < TopItem) {
        TopItem = NumCols == 1 ? item : item - item % size.y;
    } else if (item >= TopItem + PageSize()) {
        // The item ends up in the last row or the last column. One column of 10 rows with item 25
        // gives top 16; 3 columns of 5 rows with item 17 give 17 - 2 - 10 = 5, so items 5 to 19
        // show.
        TopItem = NumCols == 1 ? item - size.y + 1 : item - item % size.y - (NumCols - 1) * size.y;
    }
    TopItem = std::max(0, TopItem);
    DrawView();
}

void TListViewer::FocusItemNum(int item) {
    // An empty list has no index to focus, and std::clamp needs an upper bound that is not below
    // the lower one.
    if (Range <= 0) return;
    FocusItem(std::clamp(item, 0, Range - 1));
}

void TListViewer::SelectItem(int) {
    Message(owner, evBroadcast, cmListItemSelected, this);
}

void TListViewer::SetRange(int range) {
    Range = std::max(0, range);
    // Focus first, then the top, then the bar, as each uses the one before. Shrinking to 4 items
    // with Focused 7 and TopItem 5 makes both 3.
    if (Focused >= Range) Focused = std::max(0, Range - 1);
    if (TopItem > Focused) TopItem = Focused;
    if (vScrollBar != nullptr) {
        int page = NumCols == 1 ? std::max(1, size.y - 1) : PageSize();
        vScrollBar->SetParams(Focused, 0, std::max(0, Range - 1), page, 1);
    }
    DrawView();
}

void TListViewer::SetState(std::uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if ((aState & (sfSelected | sfActive | sfFocused)) != 0) DrawView();
}

int TListViewer::ItemAt(TPoint local) const {
    const int colWidth = size.x / NumCols + 1;
    // Positions are clamped to the grid, but the result can still be Range or more when the page
    // is not full, so the caller checks it.
    int col = std::clamp(local.x / colWidth, 0, NumCols - 1);
    return col * size.y + std::clamp(local.y, 0, size.y - 1) + TopItem;
}

void TListViewer::HandleMouse(TEvent& event) {
    // Read now, because MouseEvent replaces the event while the button is held.
    const bool doubleClick = event.mouse.doubleClick;
    do {
        TPoint local = MakeLocal(event.mouse.where);
        if (GetExtent().Contains(local)) {
            int item = ItemAt(local);
            if (item < Range && item != Focused) FocusItemNum(item);
        } else if (event.what == evMouseAuto) {
            if (local.y < 0) FocusItemNum(Focused - 1);
            else if (local.y >= size.y) FocusItemNum(Focused + 1);
        }
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
    if (doubleClick && Range > 0) SelectItem(Focused);
}

// The wheel scrolls the rows (in a list of several columns the items flow
// on through them), no further than the last page; the focus moves along
// only as far as it must to stay in view.
void TListViewer::WheelScroll(std::uint8_t direction) {
    // The last page stays full: 23 items at 10 to a page stop at top 13, and a list that fits on
    // one page stays at 0.
    const int lowest = std::max(0, Range - PageSize());
    const int top = WheelTop(TopItem, lowest, direction);
    if (top == TopItem) return;
    TopItem = top;
    // With top 6 and a page of 10, focus 3 moves to 6 and focus 8 stays. The focus is in view by
    // then, so FocusItem leaves TopItem alone.
    if (Range > 0) FocusItemNum(std::clamp(Focused, TopItem, TopItem + PageSize() - 1));
    DrawView();
}

bool TListViewer::HandleKey(TKeyCode key) {
    int item;
    switch (key) {
    case kbUp: item = Focused - 1; break;
    case kbDown: item = Focused + 1; break;
    case kbRight: if (NumCols == 1) return false; item = Focused + size.y; break;
    case kbLeft: if (NumCols == 1) return false; item = Focused - size.y; break;
    case kbPgDn: item = Focused + PageSize(); break;
    case kbPgUp: item = Focused - PageSize(); break;
    case kbHome: item = TopItem; break;
    case kbEnd: item = TopItem + PageSize() - 1; break;
    case kbCtrlPgDn: item = Range - 1; break;
    case kbCtrlPgUp: item = 0; break;
    default: return false;
    }
    // The cases above may give an index outside the list; it is clamped here, so PgDn near the end
    // stops at the last item.
    FocusItemNum(item);
    return true;
}

void TListViewer::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        HandleMouse(event);
        ClearEvent(event);
    } else if (event.what == evMouseWheel) {
        WheelScroll(event.mouse.wheel);
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        if (event.keyDown.charCode() == ' ' && Range > 0) {
            SelectItem(Focused);
            ClearEvent(event);
        } else if (HandleKey(event.keyDown.keyCode)) {
            ClearEvent(event);
        }
    } else if (event.what == evBroadcast && (options & ofSelectable) != 0) {
        void* bar = event.message.infoPtr;
        if (bar == nullptr || (bar != vScrollBar && bar != hScrollBar)) return;
        if (event.message.command == cmScrollBarClicked) {
            Select();
        } else if (event.message.command == cmScrollBarChanged) {
            // A vertical bar that moved away from the focus drags it along. Otherwise a redraw is
            // enough, which is also how a new horizontal indent gets shown.
            if (bar == vScrollBar && vScrollBar->value != Focused) FocusItemNum(vScrollBar->value);
            else DrawView();
        }
    }
}
