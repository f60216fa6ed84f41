// The Macros dialog on the headless screen: the list of the macro table,
// Del, and the edit row with its key-capturing field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editorapp.h"
#include "custom/macrolist.h"
#include "custom/macrosdialog.h"
#include "state/config.h"
#include "state/globals.h"
#include "tests/support/scriptedprogram.h"

namespace {

// The dialog (37 x 11) stands centred on rows 0..23: columns 21..57, rows
// 6..16; its list at columns 24..53, rows 8..12.
constexpr int kListX = 24;
constexpr int kListY = 8;
// The vertical line between key and text, as a single code page 437 byte.
const std::string kLine = "\xB3";

// Fills the first `count` entries with distinct nonzero keys, starting at 15104 for F1 and rising
// by 256. The remaining entries keep key 0, which marks them as free.
TMacroTable Table(int count) {
    TMacroTable table{};
    for (int i = 0; i < count; ++i)
        table[static_cast<std::size_t>(i)] = {static_cast<std::uint16_t>(kbF1 + 0x100 * i), "text " + std::to_string(i + 1)};
    return table;
}

class MacrosDialogTest : public ::testing::Test {
protected:
    // The table is global, so it is emptied for the test that follows.
    ~MacrosDialogTest() override { MacroTable = TMacroTable{}; }
    // Runs the dialog over MacroTable with the keys pushed so far and the
    // steps given; the list rows are taken at each step that asks for them.
    void Run() { RunMacrosDialog(); }
    void Keys(const std::vector<TKeyCode>& keys) {
        for (TKeyCode k : keys) terminal.PushKey(k);
    }
    std::string ListRow(int row) const { return terminal.RowText(kListY + row).substr(kListX, 30); }

    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal, EditorStatusDefs()};
};

TEST_F(MacrosDialogTest, ListShowsTheUsedEntriesAndOneFreeRow) {
    MacroTable = Table(3);
    std::vector<std::string> rows;
    std::string headings;
    // The rows are read while the dialog is open. The Esc at the end of the step lets Run()
    // return.
    app.Then([&] {
        for (int r = 0; r < 5; ++r) rows.push_back(ListRow(r));
        headings = terminal.RowText(kListY - 1).substr(kListX, 30);
        terminal.PushKey(kbEsc);
    });
    Run();
    ASSERT_EQ(rows.size(), 5u);
    // A row is 30 cells: a blank, the five-digit key, a blank, the line, a blank and the text
    // padded with blanks.
    EXPECT_EQ(rows[0], " 15104 " + kLine + " text 1" + std::string(15, ' '));
    EXPECT_EQ(rows[1], " 15360 " + kLine + " text 2" + std::string(15, ' '));
    EXPECT_EQ(rows[2], " 15616 " + kLine + " text 3" + std::string(15, ' '));
    EXPECT_EQ(rows[3], "       " + kLine + "                      ") << "the free row";
    EXPECT_EQ(rows[4], "       " + kLine + "                      ") << "below the list the line goes on";
    EXPECT_EQ(headings.substr(2, 3), "Key");
    EXPECT_EQ(headings.substr(17, 5), "Macro");
}

TEST_F(MacrosDialogTest, DelRemovesTheFocusedMacroNotTheFreeRow) {
    MacroTable = Table(3);
    // The first Del removes "text 2". Of the next two Downs the first reaches the free row and the
    // second has nowhere further to go, so the second Del must do nothing.
    Keys({kbDown, kbDel, kbDown, kbDown, kbDel, kbEnter});   // Enter: the edit row...
    Keys({kbEsc, kbEsc});                                   // ...cancelled, then the dialog
    Run();
    EXPECT_EQ(MacroTable[0].Text, "text 1");
    EXPECT_EQ(MacroTable[1].Text, "text 3") << "moved up";
    EXPECT_EQ(MacroTable[2].Key, 0);
    // Shows that Enter really opened the edit row: otherwise the first Esc would have closed the
    // dialog and the second would still be queued.
    EXPECT_EQ(terminal.QueuedEvents(), 0u);
}

TEST_F(MacrosDialogTest, EditRowCapturesAKeyThenTakesTheText) {
    MacroTable = Table(1);
    std::string rowShown;
    // Down moves to the free row, Enter opens it for editing, and F5 is taken as the macro's key
    // instead of acting as a command.
    Keys({kbDown, kbEnter, kbF5});
    app.Then([&] {
        rowShown = terminal.RowText(kListY + 1).substr(kListX, 30);
        terminal.PushText("hi");
        terminal.PushKey(kbEnter);
        terminal.PushKey(kbEsc);
    });
    Run();
    EXPECT_EQ(rowShown.substr(0, 8), " 16128 " + kLine) << "the key's code in the key field";
    EXPECT_EQ(MacroTable[1].Key, kbF5);
    EXPECT_EQ(MacroTable[1].Text, "hi") << "the key moved the focus to the text field";
    EXPECT_EQ(MacroTable[2].Key, 0);
}

// Palvor.cfg keeps macros in CP866: a text with a character the code page
// lacks is refused with a message, and the row stays to be mended.
TEST_F(MacrosDialogTest, ATextCp866LacksIsRefused) {
    MacroTable = Table(1);
    bool told = false;
    Keys({kbDown, kbEnter, kbF5});
    app.Then([&] {
        terminal.PushText(TText(U"a€"));
        terminal.PushKey(kbEnter);
    });
    app.Then([&] {
        told = app.Shows("which has no character U+20AC.");
        terminal.PushKey(kbEnter);             // the message's OK
        terminal.PushText("b");                // typed over the character, selected
        terminal.PushKey(kbEnter);
        terminal.PushKey(kbEsc);
    });
    Run();
    EXPECT_TRUE(told);
    EXPECT_EQ(MacroTable[1].Key, kbF5);
    EXPECT_EQ(MacroTable[1].Text, "ab");
    EXPECT_EQ(terminal.QueuedEvents(), 0u);
}

TEST_F(MacrosDialogTest, ACp866TextKeepsItsBytes) {
    MacroTable = Table(1);
    MacroTable[0].Text = "\x01\xF0\xB0 box";   // a control code, Ё, a shade
    Keys({kbEnter, kbTab, kbEnd});
    terminal.PushText("!");
    Keys({kbEnter, kbEsc});
    Run();
    EXPECT_EQ(MacroTable[0].Text, "\x01\xF0\xB0 box!");
}

TEST_F(MacrosDialogTest, AltXIsCapturedTabIsNot) {
    MacroTable = Table(1);
    Keys({kbEnter});
    // Alt-X has to arrive as the key to store, code 11520, and must not end the program.
    app.Then([&] { terminal.PushKey(kbAltX); });
    app.Then([&] {
        terminal.PushKey(kbEnter);
        // Second macro: Tab leaves the key as it was.
        terminal.PushKey(kbDown);
        terminal.PushKey(kbEnter);
        // Tab only moves on to the text field. The key stays 0, so the text typed next is not kept
        // when Enter stores the row.
        terminal.PushKey(kbTab);
        terminal.PushText("tabbed");
        terminal.PushKey(kbEnter);
        terminal.PushKey(kbEsc);
    });
    Run();
    EXPECT_EQ(MacroTable[0].Key, 11520);
    EXPECT_EQ(MacroTable[0].Text, "text 1");
    EXPECT_EQ(MacroTable[1].Key, 0) << "the free row got key 0: it stays free";
}

TEST_F(MacrosDialogTest, EscInTheRowChangesNothing) {
    MacroTable = Table(2);
    // The first Esc drops both the captured F5 and the typed x; the second closes the dialog.
    Keys({kbEnter, kbF5, 'x', kbEsc, kbEsc});
    Run();
    EXPECT_EQ(MacroTable[0].Key, kbF1);
    EXPECT_EQ(MacroTable[0].Text, "text 1");
    EXPECT_EQ(terminal.QueuedEvents(), 0u);
}

// Used entries stand together at the front and the first key 0 ends them. Storing may replace a
// used entry or fill the first free one, but not skip past it.
TEST(MacroList, StoringKeyZeroRemovesTheEntry) {
    TMacroTable table = Table(3);
    StoreMacro(table, 1, 0, "gone");
    EXPECT_EQ(table[1].Text, "text 3") << "the table stays packed";
    EXPECT_EQ(table[2].Key, 0);
    StoreMacro(table, 2, 0, "still free");
    EXPECT_EQ(table[2].Key, 0);
    // Entry 2 is the first free one here, so the store is accepted, with the text cut from 90 to
    // 80 characters.
    StoreMacro(table, 2, 77, std::string(90, 'm'));
    EXPECT_EQ(table[2].Text, std::string(80, 'm'));
    StoreMacro(table, 4, 78, "past the free entry: ignored");
    EXPECT_EQ(table[4].Key, 0);
}

TEST(MacroList, FullTableHasNoFreeRow) {
    TMacroTable table = Table(MacroCount);
    TMacroList list(TRect(0, 0, 30, 5), nullptr, table);
    // A free row is normally added after the used ones, but with all 25 entries used there is no
    // room for it.
    EXPECT_EQ(list.Range, MacroCount);
    RemoveMacro(table, 0);
    // RemoveMacro gets only the table, so the list has to be told to count again. The range stays
    // 25, now made of 24 macros and the free row.
    list.Refresh();
    EXPECT_EQ(list.Range, MacroCount);
    EXPECT_EQ(table[MacroCount - 1].Key, 0) << "entry 25 became free";
    EXPECT_EQ(table[0].Text, "text 2");
    RemoveMacro(table, MacroCount - 1);   // the free one: nothing happens
    EXPECT_EQ(table[MacroCount - 2].Text, "text 25");
    // A free entry shows blanks in place of its key, not a 0, and nothing after the line.
    EXPECT_EQ(MacroRowText(TMacroEntry{}), "      " + kLine);
    EXPECT_EQ(MacroRowText(TMacroEntry{12345, "abc"}), "12345 " + kLine + " abc");
}

}  // namespace
