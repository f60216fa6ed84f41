/*
 * Checks how a list box turns keys, clicks, the mouse wheel and its scroll bar into a focused item
 * and a first shown item. The fixture's Make builds a dialog with a bar, a four-row list and a spy
 * view; it has to run first, since the pointers are null until then. Most tests hand an event
 * straight to the list or the dialog, with no event loop, then read the list's state, the bar's
 * value or the spy's count. The last test redraws and compares text and colours.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/dialog.h"
#include "ui/listbox.h"
#include "ui/scrollbar.h"
#include "tests/ui/dialogfixture.h"

namespace {

// Remembers the cmListItemSelected broadcasts its owner gets.
class TSelectionSpy : public TView {
public:
    TSelectionSpy() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
    void HandleEvent(TEvent& event) override {
        if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
            ++count;
            // The broadcast carries its sender here, which the Space test compares with the list.
            from = event.message.infoPtr;
        }
    }
    int count = 0;
    void* from = nullptr;
};

std::vector<std::string> Items(int n) {
    std::vector<std::string> items;
    for (int i = 0; i < n; ++i) items.push_back("item" + std::to_string(i));
    return items;
}

class ListViewerTest : public TDialogFixture {
protected:
    void Make(int numCols, int items) {
        dialog = new TDialog(TRect(0, 0, 40, 12), "List");
        // The bar is made before the list because the list's constructor takes it. It stands at
        // column 30, right against the list's edge, over the same rows 2 to 5.
        bar = new TScrollBar(TRect(30, 2, 31, 6));
        dialog->Insert(bar);
        list = new TListBox(TRect(2, 2, 30, 6), numCols, bar);  // 4 rows
        dialog->Insert(list);
        spy = new TSelectionSpy;
        dialog->Insert(spy);
        list->NewList(Items(items));
        app.desktop->Insert(dialog);
        list->Select();
    }
    void Send(TKeyCode key) {
        // The event is a local copy, so tests that check whether the key was used up build their
        // own instead of calling Send.
        TEvent e = Key(key);
        list->HandleEvent(e);
    }
    TDialog* dialog = nullptr;
    TScrollBar* bar = nullptr;
    TListBox* list = nullptr;
    TSelectionSpy* spy = nullptr;
};

struct TListKeyCase {
    const char* name;
    int numCols;
    int focusedBefore;
    TKeyCode key;
    int focusedAfter;
    int topAfter;
};

TEST_F(ListViewerTest, Keys) {
    // With 10 items in 4 rows the top stops at 10 - 4 = 6. Two columns fill downwards, 4 items
    // each, so Right adds 4: item 1 goes to 5. From 6 it would reach 10, so it ends on 9, and the
    // top moves a whole column to 4.
    const std::vector<TListKeyCase> cases = {
        {"Down", 1, 0, kbDown, 1, 0},
        {"Down past the last row scrolls", 1, 3, kbDown, 4, 1},
        {"Down on the last item stays", 1, 9, kbDown, 9, 6},
        {"Up on the first stays", 1, 0, kbUp, 0, 0},
        {"PgDn moves a page", 1, 0, kbPgDn, 4, 1},
        {"Ctrl-PgDn to the last", 1, 0, kbCtrlPgDn, 9, 6},
        {"Ctrl-PgUp to the first", 1, 9, kbCtrlPgUp, 0, 0},
        {"End to the last shown", 1, 1, kbEnd, 3, 0},
        {"Right in two columns moves a column", 2, 1, kbRight, 5, 0},
        {"Left in two columns moves back", 2, 5, kbLeft, 1, 0},
        {"Right past the page scrolls by a column", 2, 6, kbRight, 9, 4},
    };
    for (const auto& c : cases) {
        Make(c.numCols, 10);
        list->FocusItemNum(c.focusedBefore);
        Send(c.key);
        EXPECT_EQ(list->Focused, c.focusedAfter) << c.name;
        EXPECT_EQ(list->TopItem, c.topAfter) << c.name;
        EXPECT_EQ(bar->value, c.focusedAfter) << c.name;
        // Takes this round's dialog away before Make overwrites the pointers, so each case starts
        // on a fresh list.
        app.desktop->Delete(dialog);
    }
}

TEST_F(ListViewerTest, LeftAndRightPassOnInOneColumn) {
    Make(1, 10);
    TEvent e = Key(kbRight);
    list->HandleEvent(e);
    // An event still marked as a key press was not used up, so the owner can act on it.
    EXPECT_EQ(e.what, evKeyDown);
}

TEST_F(ListViewerTest, SpaceBroadcastsItemSelected) {
    Make(1, 10);
    list->FocusItemNum(2);
    Send(' ');
    EXPECT_EQ(spy->count, 1);
    EXPECT_EQ(spy->from, list);
    TEvent enter = Key(kbEnter);
    list->HandleEvent(enter);
    EXPECT_EQ(enter.what, evKeyDown);  // left to the dialog
    EXPECT_EQ(spy->count, 1);
}

TEST_F(ListViewerTest, DoubleClickBroadcastsItemSelected) {
    Make(1, 10);
    TPoint at = list->MakeGlobal({3, 2});
    // The release is queued before the press is handled, so that a list following the mouse until
    // the button goes up would find it.
    terminal.PushMouse(evMouseUp, at, 0);
    TEvent down;
    down.what = evMouseDown;
    down.mouse.where = at;
    down.mouse.buttons = mbLeftButton;
    down.mouse.doubleClick = true;
    list->HandleEvent(down);
    EXPECT_EQ(list->Focused, 2);
    EXPECT_EQ(spy->count, 1);
}

TEST_F(ListViewerTest, WheelScrollsThreeRowsKeepingTheFocusInView) {
    // State carries over between steps with the same column count. Scrolling down to top 3 pulls
    // the focus from 0 to 3; scrolling up to top 3 shows items 3 to 6, so focus 6 stays, and top 0
    // then pulls it back to 3.
    struct { int numCols; std::uint8_t wheel; int top; int focused; } steps[] = {
        {1, mwDown, 3, 3}, {1, mwDown, 6, 6}, {1, mwDown, 6, 6},   // 4 rows of 10: the top stops at 6
        {1, mwUp, 3, 6}, {1, mwUp, 0, 3}, {1, mwUp, 0, 3},
        {2, mwDown, 2, 2}, {2, mwUp, 0, 2},                        // 8 shown of 10: 2 rows to go
    };
    int cols = 0;
    for (const auto& s : steps) {
        if (s.numCols != cols) {
            if (cols != 0) app.desktop->Delete(dialog);
            Make(s.numCols, 10);
            cols = s.numCols;
        }
        TEvent e;
        e.what = evMouseWheel;
        e.mouse.where = list->MakeGlobal({2, 1});
        e.mouse.wheel = s.wheel;
        // Sent through the dialog, so the position has to lie over the list for the wheel to reach
        // it.
        dialog->HandleEvent(e);
        EXPECT_EQ(e.what, evNothing);
        EXPECT_EQ(list->TopItem, s.top);
        EXPECT_EQ(list->Focused, s.focused);
        EXPECT_EQ(bar->value, s.focused);
    }
}

TEST_F(ListViewerTest, ScrollBarMovesTheFocus) {
    Make(1, 10);
    bar->SetValue(7);
    EXPECT_EQ(list->Focused, 7);
}

TEST_F(ListViewerTest, DrawsColumnsWithDividerAndFocus) {
    Make(2, 10);
    list->FocusItemNum(5);
    app.Redraw();
    TPoint at = list->MakeGlobal({0, 0});
    // The second row holds item 1 and, one column of 4 further, item 5. The 28 characters are the
    // list's full width, with the divider at offset 14.
    std::string row = Row(at.y + 1).substr(static_cast<std::size_t>(at.x), 28);
    EXPECT_EQ(row, " item1        \xB3 item5       ");
    EXPECT_EQ(Attr(at.x + 1, at.y + 1), AppColor(57));
    EXPECT_EQ(Attr(at.x + 16, at.y + 1), AppColor(58));
    EXPECT_EQ(Attr(at.x + 14, at.y + 1), AppColor(60));
}

}  // namespace
