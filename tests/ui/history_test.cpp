/*
 * Drives a history list through its dialog: Down in the linked input line records the line's text,
 * opens the list and puts the chosen entry back, cut to the line's length. The keys for the list
 * are queued on the terminal before Press sends the Down that opens it, since Press returns after
 * the list has closed.
 */
#include <string>

#include <gtest/gtest.h>

#include "ui/dialog.h"
#include "ui/history.h"
#include "ui/historylist.h"
#include "ui/historywindow.h"
#include "ui/inputline.h"
#include "tests/ui/dialogfixture.h"

namespace {

class HistoryTest : public TDialogFixture {
protected:
    HistoryTest() {
        // The lists are global and outlive a test, so they are emptied before each one.
        HistoryClear();
        dialog = new TDialog(TRect(5, 2, 45, 14), "Find");
        line = new TInputLine(TRect(3, 3, 32, 4), 5);
        dialog->Insert(line);
        dialog->Insert(new THistory(TRect(32, 3, 35, 4), line, 10));
        app.desktop->Insert(dialog);
    }
    TDialog* dialog;
    TInputLine* line;
};

TEST_F(HistoryTest, DownOpensTheListOnThePreviousEntryAndEnterTakesIt) {
    for (const char32_t* t : {U"one", U"two", U"three"}) HistoryAdd(10, t);
    line->SetText(U"now");
    terminal.PushKey(kbDown);   // from "three" to "two"
    terminal.PushKey(kbEnter);
    Press(kbDown);
    EXPECT_EQ(line->Data, U"two");
    EXPECT_EQ(line->SelEnd, 3);
    ASSERT_EQ(HistoryCount(10), 4u);
    EXPECT_EQ(HistoryStr(10, 3), U"now");  // recorded before the list opened
}

TEST_F(HistoryTest, EscKeepsTheTextAndAChosenEntryIsCutToMaxLen) {
    HistoryAdd(10, U"much too long");
    HistoryAdd(10, U"other");
    line->SetText(U"");
    terminal.PushKey(kbEsc);
    Press(kbDown);
    EXPECT_EQ(line->Data, U"");
    terminal.PushKey(kbDown);
    terminal.PushKey(kbEnter);
    Press(kbDown);
    // Five columns are the line's limit, so the blank after much is kept as the fifth.
    EXPECT_EQ(line->Data, U"much ");
}

TEST_F(HistoryTest, RecordHistoryBroadcastStoresTheText) {
    line->SetText(U"seen");
    Message(dialog, evBroadcast, cmRecordHistory, nullptr);
    ASSERT_EQ(HistoryCount(10), 1u);
    EXPECT_EQ(HistoryStr(10, 0), U"seen");
}

TEST_F(HistoryTest, TheListShowsEachEntryFromItsFirstCharacter) {
    HistoryAdd(10, U"quick");
    HistoryAdd(10, U"інші");
    HistoryAdd(10, U"foo");
    auto* window = new THistoryWindow(TRect(2, 2, 33, 10), 10);
    dialog->Insert(window);
    window->DrawView();
    // Inside the frame, the entries begin one column in: the newest first.
    const TPoint origin = window->MakeGlobal({2, 1});
    EXPECT_EQ(Row(origin.y).substr(origin.x, 5), "foo  ");
    // CP866 has no і, so Row would show ? here; RowElements gives the characters themselves.
    EXPECT_EQ(RowElements(origin.y + 1).substr(origin.x, 5), U"інші ") << "the user's text as it is";
    EXPECT_EQ(Row(origin.y + 2).substr(origin.x, 5), "quick");
    // The window is taken out of the dialog first, so the dialog no longer holds it when it is
    // deleted.
    dialog->Remove(window);
    delete window;
}

}  // namespace
