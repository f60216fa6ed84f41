/*
 * Runs the editor's dialogs inside a scripted program on a headless 80 x 25 terminal and checks
 * their screen text, their answers and what they write back. A dialog is modal, so a step is
 * queued first; it runs while the dialog is up, looks at the screen and pushes the keys that end
 * it. The first fixture calls the dialogs directly, the second sends commands to a real editor
 * that opens them itself. Both rest on global state such as EditorDialog, the histories and the
 * search texts, which the fixtures set anew for each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "system/cp866.h"
#include "app/standarddialog.h"
#include "editor/editorcommands.h"
#include "document/search.h"
#include "controls/historyids.h"
#include "editor/editorview.h"
#include "ui/historylist.h"
#include "state/config.h"
#include "state/globals.h"
#include "tests/support/editortext.h"
#include "tests/support/scriptedprogram.h"
#include "tests/support/tempdir.h"
#include "text/linestore.h"

namespace {

class StandardDialogTest : public ::testing::Test {
protected:
    StandardDialogTest() {
        ProgramDir = dir.Path() + "/";
        EditorDialog = StandardEditorDialog;
        HistoryClear();
    }
    ~StandardDialogTest() override {
        EditorDialog = NullEditorDialog;
        ProgramDir.clear();
    }

    // Runs dialog with info; `look` sees the screen while it is up and
    // pushes the keys that end it.
    std::uint16_t Show(int dialog, TEditorDialogInfo info, std::function<void()> look) {
        app.Then(std::move(look));
        return RunEditorDialog(dialog, info);
    }
    void Keys(const std::vector<TKeyCode>& keys) {
        for (TKeyCode k : keys) terminal.PushKey(k);
    }
    // The text of screen row y between columns x0 and x1 (exclusive).
    std::string Cut(int y, int x0, int x1) const {
        // RowText holds one CP866 byte per cell, so columns serve as string positions: Cut(6, 21,
        // 59) gives 38 cells.
        return terminal.RowText(y).substr(static_cast<std::size_t>(x0), static_cast<std::size_t>(x1 - x0));
    }

    TTestDir dir;
    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal};
};

struct TMessageCase {
    int dialog;
    const char* name;       // info: a file name, nullptr for none
    const char* title;
    const char* text;
    std::vector<TKeyCode> keys;
    std::uint16_t answer;
};

TEST_F(StandardDialogTest, MessagesAndTheirAnswers) {
    const std::vector<TMessageCase> cases = {
        {dlgOutOfMemory, nullptr, "Error", "Not enough memory for this operation.", {kbEnter}, cmOK},
        {dlgReadError, "msg.txt", "Error", "Error reading file msg.txt.", {kbEnter}, cmOK},
        {dlgWriteError, "/tmp/a b.txt", "Error", "Error writing file /tmp/a b.txt.", {kbEsc}, cmCancel},
        {dlgCreateError, "x.txt", "Error", "Error creating file x.txt.", {'k'}, cmOK},
        {dlgSaveModified, "msg.txt", "Information", "msg.txt has been modified. Save?", {'n'}, cmNo},
        {dlgSaveModified, "msg.txt", "Information", "msg.txt has been modified. Save?", {kbEnter}, cmYes},
        {dlgSaveUntitled, nullptr, "Information", "Save untitled file?", {kbEsc}, cmCancel},
        {dlgSearchFailed, nullptr, "Error", "Search string not found.", {kbEnter}, cmOK},
        {dlgReplacePrompt, nullptr, "Information", "Replace this occurrence?", {'y'}, cmYes},
        {dlgLineTooLong, nullptr, "Error", "Line too long: the replacement was not made.", {kbEnter}, cmOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // info holds a pointer to this string, so it has to live until Show returns.
        std::string name = c.name ? c.name : "";
        TEditorDialogInfo info;
        if (c.name) info = &name;
        bool shown = false;
        const std::uint16_t answer = Show(c.dialog, info, [&] {
            shown = app.Shows(c.text) && app.Shows(c.title);
            Keys(c.keys);
        });
        EXPECT_TRUE(shown);
        EXPECT_EQ(answer, c.answer);
        // A key the dialog did not use would stay queued and reach the next case's dialog.
        EXPECT_EQ(terminal.QueuedEvents(), 0u);
    }
}

TEST_F(StandardDialogTest, WithoutAProgramEveryDialogCancels) {
    TProgram* saved = Application;
    Application = nullptr;
    TFindDialogRec rec{TextFromCp866("x"), 0};
    EXPECT_EQ(StandardEditorDialog(dlgFind, &rec), cmCancel);
    EXPECT_EQ(StandardEditorDialog(dlgSearchFailed, {}), cmCancel);
    // With the program back, the refusals below come from the missing record and from the unknown
    // dialog number 99.
    Application = saved;
    EXPECT_EQ(StandardEditorDialog(dlgFind, {}), cmCancel) << "a dialog without its record";
    EXPECT_EQ(StandardEditorDialog(99, {}), cmCancel);
}

TEST_F(StandardDialogTest, FindDialog) {
    TFindDialogRec rec{TextFromCp866("world"), 0x0044};
    std::vector<std::string> screen;
    const std::uint16_t answer = Show(dlgFind, &rec, [&] {
        screen = app.Screen();
        Keys({'p', 'e', 'a', 'c', 'e', kbAltW, kbEnter});
    });
    // 38 x 12, centred on the desktop (rows 0..23): columns 21..58, rows 6..17.
    EXPECT_NE(Cut(6, 21, 59).find("Find"), std::string::npos);
    EXPECT_EQ(screen[8].substr(24, 12), "Text to find");
    EXPECT_EQ(screen[9].substr(24, 6), " world");
    EXPECT_EQ(screen[9].substr(53, 3), "\xDE\x19\xDD") << "the history button";
    EXPECT_EQ(screen[11].substr(24, 21), " [ ] Case sensitive  ");
    EXPECT_EQ(screen[12].substr(24, 21), " [ ] Whole words only");
    EXPECT_NE(screen[15].find("OK"), std::string::npos);
    EXPECT_NE(screen[15].find("Cancel"), std::string::npos);
    EXPECT_EQ(answer, cmOK);
    EXPECT_EQ(Cp866FromText(rec.Find), "peace") << "the text was selected, so typing replaced it";
    // Alt-W sets bit 0x0002, so 0x0044 | 0x0002 gives 0x0046; the screen above shows that 0x0044
    // ticks neither of the two boxes.
    EXPECT_EQ(rec.Options, 0x0046) << "Whole words ticked, the other bits kept";
    // Stops the test on an empty history, where the index below, count minus one, would be out of
    // range. The newest entry is the last.
    ASSERT_GE(HistoryCount(hiFindText), 1u);
    EXPECT_EQ(HistoryStr(hiFindText, HistoryCount(hiFindText) - 1), U"peace");

    TFindDialogRec kept{TextFromCp866("old"), 0x0044};
    // Esc comes after new text was typed, so the record stays as it was only if the dialog writes
    // back on cmOK alone.
    EXPECT_EQ(Show(dlgFind, &kept, [&] { Keys({'n', 'e', 'w', kbEsc}); }), cmCancel);
    EXPECT_EQ(Cp866FromText(kept.Find), "old");
    EXPECT_EQ(kept.Options, 0x0044);
}

TEST_F(StandardDialogTest, ReplaceDialog) {
    TReplaceDialogRec rec{TextFromCp866("cat"), TextFromCp866("dog"), 0x0044};
    std::vector<std::string> screen;
    const std::uint16_t answer = Show(dlgReplace, &rec, [&] {
        screen = app.Screen();
        // Alt-N goes to the New text field, where typing replaces dog; Alt-R ticks Replace all and
        // Alt-P clears the prompt box, which opened ticked.
        Keys({kbAltN, 'c', 'o', 'w', kbAltR, kbAltP, kbEnter});
    });
    // 40 x 16 centred: columns 20..59, rows 4..19.
    EXPECT_NE(screen[4].substr(20, 40).find("Replace"), std::string::npos);
    EXPECT_EQ(screen[6].substr(23, 12), "Text to find");
    EXPECT_EQ(screen[7].substr(23, 4), " cat");
    EXPECT_EQ(screen[9].substr(23, 8), "New text");
    EXPECT_EQ(screen[10].substr(23, 4), " dog");
    EXPECT_EQ(screen[7].substr(54, 3), "\xDE\x19\xDD");
    EXPECT_EQ(screen[10].substr(54, 3), "\xDE\x19\xDD");
    EXPECT_EQ(screen[12].substr(23, 21), " [ ] Case sensitive  ");
    EXPECT_EQ(screen[13].substr(23, 21), " [ ] Whole words only");
    EXPECT_EQ(screen[14].substr(23, 23), " [X] Prompt on replace ");
    EXPECT_EQ(screen[15].substr(23, 17), " [ ] Replace all ");
    EXPECT_EQ(answer, cmOK);
    EXPECT_EQ(Cp866FromText(rec.Find), "cat");
    EXPECT_EQ(Cp866FromText(rec.Replace), "cow");
    // 0x0044 loses the prompt bit 0x0004 and gains 0x0008 for Replace all, which gives 0x0048;
    // 0x0040 is untouched.
    EXPECT_EQ(rec.Options, 0x0048) << "Replace all on, Prompt off, forward kept";
    EXPECT_EQ(HistoryStr(hiReplaceText, HistoryCount(hiReplaceText) - 1), U"cow");
}

TEST_F(StandardDialogTest, ReplacePromptKeepsClearOfTheHit) {
    struct TCase {
        TPoint hit;
        TPoint origin, size;
        TRect bounds;
    };
    // The box is 40 x 7 and centred across. At the top it covers rows 1 to 7; lowered, it starts
    // nine rows above the desktop's end: 24 - 9 = 15, 23 - 9 = 14. Hits are in screen rows and the
    // bounds in desktop rows, so below a menu bar a hit on row 10 counts as 9 and still lowers the
    // box, while 11 counts as 10 and leaves it at the top.
    const std::vector<TCase> cases = {
        {{5, 0}, {0, 0}, {80, 24}, TRect(20, 15, 60, 22)},    // top row: the box goes down
        {{5, 9}, {0, 0}, {80, 24}, TRect(20, 15, 60, 22)},    // the row below the box + 1
        {{5, 10}, {0, 0}, {80, 24}, TRect(20, 1, 60, 8)},     // further down: it stays at the top
        {{5, 10}, {0, 1}, {80, 23}, TRect(20, 14, 60, 21)},   // a desktop below a menu bar
        {{5, 11}, {0, 1}, {100, 23}, TRect(30, 1, 70, 8)},
        {{0, 0}, {0, 0}, {40, 9}, TRect(0, 1, 40, 8)},        // no room to move
    };
    for (const auto& c : cases) EXPECT_EQ(ReplacePromptBounds(c.hit, c.origin, c.size), c.bounds);

    int row = -1;
    EXPECT_EQ(Show(dlgReplacePrompt, TPoint{10, 3}, [&] {
                  row = app.RowOf("Replace this occurrence?");
                  Keys({'n'});
              }),
              cmNo);
    EXPECT_GT(row, 15);
    EXPECT_EQ(Show(dlgReplacePrompt, TPoint{10, 12}, [&] {
                  row = app.RowOf("Replace this occurrence?");
                  Keys({kbEsc});
              }),
              cmCancel);
    EXPECT_LT(row, 8);
}

TEST_F(StandardDialogTest, AsciiTableAnswersTheChosenCharacter) {
    char32_t chosen = 0;
    EXPECT_EQ(Show(dlgAsciiTable, &chosen, [&] { Keys({'A'}); }), cmOK);
    EXPECT_EQ(chosen, U'A');
    EXPECT_EQ(Show(dlgAsciiTable, &chosen, [&] { Keys({kbEsc}); }), cmCancel);
    // The step pushes no key, so the cancel can come only from the missing pointer.
    EXPECT_EQ(Show(dlgAsciiTable, {}, [&] {}), cmCancel) << "nowhere to put the character";
}

TEST_F(StandardDialogTest, SaveAsReturnsTheTypedName) {
    StartDir = dir.Path();
    std::string name = "*.*";
    bool shown = false;
    EXPECT_EQ(Show(dlgSaveAs, &name, [&] {
                  shown = app.Shows("Save File As") && app.Shows("Name") && app.Shows("Ok");
                  Keys({'n', 'e', 'w', '.', 't', 'x', 't', kbEnter});
              }),
              cmOK);
    EXPECT_TRUE(shown);
    EXPECT_EQ(name, "new.txt");
    EXPECT_EQ(Show(dlgSaveAs, &name, [&] { Keys({'x', kbEsc}); }), cmCancel);
    StartDir.clear();
    EXPECT_EQ(name, "new.txt");
}

// The editor's search commands through the real dialogs.
class SearchThroughDialogsTest : public StandardDialogTest {
protected:
    SearchThroughDialogsTest() {
        ProgramArgs.clear();
        CurFileName.clear();
        EditorOptions = DefaultEditorOptions();
        editor = new TMessageEditor(TRect(0, 0, 60, 20), nullptr, nullptr, nullptr, "");
        app.desktop->Insert(editor);
        EditorView = editor;
        FindText.clear();
        ReplaceText.clear();
        SearchFlags = 0x0104;
    }
    // Clears the global pointer before the base class destroys app, whose desktop holds the
    // editor.
    ~SearchThroughDialogsTest() override { EditorView = nullptr; }

    // x counts from 0 and y from 1: in the find test (8, 2) is the r of world in the second line.
    void SetText(std::initializer_list<std::string> lines, int x, int y) {
        LoadEditorText(*editor, lines, x, y);
        editor->Update(ufView);
    }
    std::vector<std::string> Text() const { return StoredLines(); }

    TMessageEditor* editor;
};

TEST_F(SearchThroughDialogsTest, FindOffersTheWordAtTheCursor) {
    // The third line holds world too. A search going on from the cursor would stop there, so a hit
    // in the second line shows that it began at the top.
    SetText({"first line", "hello world again", "world"}, 8, 2);
    std::string field;
    app.Then([&] {
        const int row = app.RowOf("Text to find") + 1;
        field = terminal.RowText(row).substr(25, 10);
        Keys({kbEnter});
    });
    editor->SendCommand(cmFind);
    EXPECT_EQ(field, "world     ");
    EXPECT_EQ(FindText, U"world");
    EXPECT_EQ(editor->Doc.CurY, 2) << "Find starts at the first line";
    EXPECT_EQ(editor->Doc.CurX, 11);
    // The word fills columns 6 to 10; the block's end and the cursor stand just past it, at 11.
    EXPECT_EQ(editor->Doc.Block, TRect(6, 2, 11, 2));
}

struct TReplaceAllCase {
    const char* name;
    std::vector<TKeyCode> answers;   // one key per prompt
    std::vector<std::string> text;
};

TEST_F(SearchThroughDialogsTest, ReplaceAllWithPrompts) {
    // The text has three hits. A y replaces one and an n leaves it, and both go on to the next;
    // Esc ends the run but keeps the replacements already made.
    const std::vector<TReplaceAllCase> cases = {
        {"Yes, No, Yes", {'y', 'n', 'y'}, {"cow dog cat", "cow"}},
        {"No skips to the next hit", {'n', 'n', 'n'}, {"cat dog cat", "cat"}},
        {"Cancel stops at once", {'y', kbEsc}, {"cow dog cat", "cat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetText({"cat dog cat", "cat"}, 0, 1);
        ReplaceText.clear();
        int prompts = 0;
        bool failedMessage = false;
        app.Then([&] { Keys({'c', 'a', 't', kbAltN, 'c', 'o', 'w', kbAltR, kbEnter}); });
        for (TKeyCode answer : c.answers) {
            // answer is copied because the step runs after this loop has moved on; the counter is
            // shared by reference and outlives the command.
            app.Then([&, answer] {
                if (app.Shows("Replace this occurrence?")) ++prompts;
                Keys({answer});
            });
        }
        // Looks for a failure message after the last prompt and closes it if one came, so that the
        // command can return.
        app.Then([&] {
            failedMessage = app.Shows("Search string not found.");
            if (failedMessage) Keys({kbEnter});
        });
        editor->SendCommand(cmReplace);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(prompts, static_cast<int>(c.answers.size()));
        EXPECT_FALSE(failedMessage) << "replace all ends without a message";
        // The last step may still be queued when no message came up; left there, it would run
        // ahead of the next case's first step.
        app.steps.clear();
        app.dryIdles = 0;
    }
}

}  // namespace
