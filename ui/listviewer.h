#pragma once

// TListViewer: a list of Range items drawn in NumCols columns (the rows of
// the view fill the first column, then the next). Focused is the item with
// the cursor, TopItem the first one shown. The vertical scroll bar (when
// given) follows the focused item and moves it; the horizontal one gives
// the first column of text shown.
//
// Keys: Up, Down, PgUp, PgDn, Home (first shown), End (last shown),
// Ctrl-PgUp (first), Ctrl-PgDn (last), and with more than one column Left
// and Right (by a column). Space, or a double click, broadcasts
// cmListItemSelected (infoPtr: the list) to the owner; Enter is left to
// the owner (a dialog's default button, or a list of its own). A click
// focuses the item under the mouse; dragging above or below scrolls; the
// wheel scrolls three rows, the focus kept in view.
//
// Palette (5 entries): active, inactive, focused, selected, divider.

#include <cstdint>
#include <string>

#include "text/text.h"
#include "ui/scrollbar.h"
#include "ui/view.h"

class TListViewer : public TView {
public:
    // Pre: the scroll bars (or nullptr) belong to the same owner; the list
    // does not own them.
    TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t aState, bool enable) override;
    const TPalette& GetPalette() const override;

    // The text of item (at most maxLen characters), a CP866 string.
    virtual std::string GetText(int item, int maxLen);
    // The item as it is drawn (at most maxLen columns): by default GetText's
    // characters; lists of the user's texts give theirs.
    virtual TText ItemText(int item, int maxLen);
    // Whether item is shown as selected (not just focused).
    virtual bool IsSelected(int item);
    // Makes item the focused one and scrolls it into view.
    virtual void FocusItem(int item);
    // Broadcasts cmListItemSelected for item (it is focused already).
    virtual void SelectItem(int item);
    // Changes the number of items; the focus stays inside.
    void SetRange(int range);
    // FocusItem held inside the range.
    void FocusItemNum(int item);

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    int NumCols;
    int TopItem = 0;
    int Focused = 0;
    int Range = 0;

private:
    int ItemAt(TPoint local) const;
    int PageSize() const { return size.y * NumCols; }
    void HandleMouse(TEvent& event);
    void WheelScroll(std::uint8_t direction);
    bool HandleKey(TKeyCode key);
};
