// The Format Margins and Editor Options dialogs on the headless screen:
// what they show, what OK, Cancel and Esc take into the options.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "custom/marginsdialog.h"
#include "custom/optionsdialog.h"
#include "state/config.h"
#include "state/globals.h"
#include "tests/support/scriptedprogram.h"

namespace {

// EditorOptions is global, so the fixture puts the defaults back both before and after each test;
// otherwise one test's margins or colours would leak into the next. Keys and Type feed the same
// terminal queue, so the order of the calls is the order in which the dialog receives the input.
class OptionsDialogsTest : public ::testing::Test {
protected:
    OptionsDialogsTest() { EditorOptions = DefaultEditorOptions(); }
    ~OptionsDialogsTest() override { EditorOptions = DefaultEditorOptions(); }
    void Keys(const std::vector<TKeyCode>& keys) {
        for (TKeyCode k : keys) terminal.PushKey(k);
    }
    void Type(const std::string& text) { terminal.PushText(text); }
    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal};
};

TEST_F(OptionsDialogsTest, MarginsScreen) {
    EditorOptions.LeftMargin = 2;
    EditorOptions.ParagraphIndent = 5;
    std::vector<std::string> screen;
    // The dialog must still be up when the screen is copied, so the Esc that closes it is sent
    // from inside the step, after the copy.
    app.Then([&] {
        screen = app.Screen();
        terminal.PushKey(kbEsc);
    });
    RunMarginsDialog();
    // 39 x 11 centred on rows 0..23: columns 20..58, rows 6..16.
    EXPECT_NE(screen[6].find("Format Margins"), std::string::npos);
    EXPECT_EQ(screen[8].substr(23, 11), "Left margin");
    EXPECT_EQ(screen[8].substr(41, 2), "2 ") << "the field starts at column 20 of the dialog";
    EXPECT_EQ(screen[10].substr(23, 12), "Right margin");
    // The test sets no right margin, so 77 here is the default put in by the constructor.
    EXPECT_EQ(screen[10].substr(41, 2), "77");
    EXPECT_EQ(screen[12].substr(23, 9), "Paragraph");
    EXPECT_EQ(screen[12].substr(41, 1), "5");
    EXPECT_NE(screen[14].substr(27, 10).find("OK"), std::string::npos);
    EXPECT_NE(screen[14].substr(37, 10).find("Cancel"), std::string::npos);
    EXPECT_NE(screen[14].substr(47, 10).find("Help"), std::string::npos);
}

// Walks the rules for storing margins. A text of three characters is not stored and the old value
// stays: "$4F" leaves 70 and does not give 79. A left margin or paragraph indent greater than the
// right margin becomes 0, as with 80 against 77. Typed -1 is stored as 255, and an indent of 255
// survives beside a right margin of 255 because it is not greater.
TEST_F(OptionsDialogsTest, MarginsRules) {
    struct TCase {
        const char* name;
        std::vector<std::string> texts;  // left, right, paragraph as typed
        TKeyCode end;                    // the key after the last field
        int left, right, paragraph;
    };
    // Before each case: left 4, right 70, paragraph 3.
    const std::vector<TCase> cases = {
        {"plain values", {"10", "60", "2"}, kbEnter, 10, 60, 2},
        {"left right of right margin", {"80", "77", "0"}, kbEnter, 0, 77, 0},
        {"paragraph right of right margin", {"5", "77", "90"}, kbEnter, 5, 77, 0},
        {"three digits leave the field", {"100", "100", "100"}, kbEnter, 4, 70, 3},
        {"emptied stores 0", {"", "", ""}, kbEnter, 0, 0, 0},
        {"minus one is 255, then repaired", {"1", "-1", "-1"}, kbEnter, 1, 255, 255},
        {"hexadecimal, three characters taken as too long", {"$A", "$4F", "1"}, kbEnter, 10, 70, 1},
        {"not a number is 0", {"ab", "70", "3"}, kbEnter, 0, 70, 3},
        {"Esc keeps everything", {"10", "60", "2"}, kbEsc, 4, 70, 3},
    };
    // The dialog writes to the same global the next case starts from, so the three values are set
    // again each time to keep the cases independent.
    for (const TCase& c : cases) {
        EditorOptions.LeftMargin = 4;
        EditorOptions.RightMargin = 70;
        EditorOptions.ParagraphIndent = 3;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            if (i > 0) Keys({kbTab});
            // Without clearing first, the empty texts of the "emptied" case would leave the shown
            // value in place instead of testing an empty field.
            Keys({kbCtrlY});   // the field's text cleared
            Type(c.texts[i]);
        }
        Keys({c.end});
        RunMarginsDialog();
        EXPECT_EQ(EditorOptions.LeftMargin, c.left) << c.name;
        EXPECT_EQ(EditorOptions.RightMargin, c.right) << c.name;
        EXPECT_EQ(EditorOptions.ParagraphIndent, c.paragraph) << c.name;
        // A key left over would be read by the next case's dialog and spoil its result, so the
        // queue has to be empty here.
        EXPECT_EQ(terminal.QueuedEvents(), 0u) << c.name;
    }
}

// From the left margin, Tab passes the right margin, the paragraph field and OK, so the fourth
// reaches Cancel and the fifth Help. Space presses the button, and the typed 9 is stored in both
// cases; Esc is the way to leave without storing.
TEST_F(OptionsDialogsTest, MarginsCancelAndHelpButtonsConfirm) {
    for (int tabs : {4, 5}) {   // the Cancel button, the Help button
        EditorOptions.LeftMargin = 4;
        Keys({kbCtrlY, '9'});
        for (int i = 0; i < tabs; ++i) Keys({kbTab});
        Keys({' '});
        RunMarginsDialog();
        EXPECT_EQ(EditorOptions.LeftMargin, 9) << tabs;
    }
}

TEST_F(OptionsDialogsTest, OptionsScreenShowsTheRecord) {
    // Two of the three flags are set, with the unset one between them, so a box drawn from the
    // wrong bit would show up in the rows below.
    EditorOptions.EditorFlags = efAutoIndent | efSearchCuts;
    EditorOptions.VideoMode = vmLines50;
    EditorOptions.CutBegin.Set("> begin");
    EditorOptions.TabSize.Set("4");
    std::vector<std::string> screen;
    app.Then([&] {
        screen = app.Screen();
        terminal.PushKey(kbEsc);
    });
    RunOptionsDialog();
    // 40 x 14 centred on rows 0..23: columns 20..59, rows 5..18.
    EXPECT_NE(screen[5].find("Editor Options"), std::string::npos);
    EXPECT_EQ(screen[7].substr(23, 7), "Options");
    EXPECT_EQ(screen[7].substr(44, 10), "Video mode");
    EXPECT_EQ(screen[8].substr(23, 19), " [X] Auto indent   ");
    EXPECT_EQ(screen[9].substr(23, 19), " [ ] Auto TAB size ");
    EXPECT_EQ(screen[10].substr(23, 19), " [X] Search Cuts   ");
    EXPECT_EQ(screen[8].substr(44, 14), " ( ) 25 lines ");
    EXPECT_EQ(screen[9].substr(44, 14), " (\x07) 50 lines ");
    EXPECT_EQ(screen[10].substr(44, 14), " ( ) Auto     ");
    EXPECT_EQ(screen[12].substr(23, 11), "Cut strings");
    EXPECT_EQ(screen[12].substr(44, 8), "Tab Size");
    EXPECT_EQ(screen[13].substr(23, 9), " > begin ");
    EXPECT_EQ(screen[13].substr(45, 2), "4 ");
}

TEST_F(OptionsDialogsTest, OptionsOkTakesEveryFieldCancelNone) {
    // Kept as the reference for fields that must not change, and as the starting state for both
    // rounds of the cancel loop.
    const TEditorOptions before = EditorOptions;
    // Space ticks "Auto indent" (flags 6 -> 7), Up picks "50 lines".
    const std::vector<TKeyCode> edits = {' ', kbTab, kbUp, kbTab};
    Keys(edits);
    Type("> from @file");
    // The first Tab goes from the opening cut string to the closing one and the second to the tab
    // size, so CutEnd is passed over untouched and must keep its old value.
    Keys({kbTab, kbTab});
    Type("4");
    Keys({kbEnter});
    RunOptionsDialog();
    EXPECT_EQ(EditorOptions.EditorFlags, efAutoIndent | efAutoTabSize | efSearchCuts);
    EXPECT_EQ(EditorOptions.VideoMode, vmLines50);
    EXPECT_EQ(EditorOptions.CutBegin.Get(), "> from @file");
    EXPECT_EQ(EditorOptions.CutEnd.Get(), before.CutEnd.Get());
    EXPECT_EQ(EditorOptions.TabSize.Get(), "4");
    EXPECT_EQ(EditorOptions.Palette.Get(), before.Palette.Get()) << "nothing outside the record";
    EXPECT_EQ(EditorOptions.RightMargin, before.RightMargin);

    // Runs the same edits twice, leaving by Esc and then, for the value 0, by the Cancel button.
    // Unlike in the margins dialog, Cancel here discards the edits.
    for (TKeyCode end : {TKeyCode(kbEsc), TKeyCode(0)}) {
        EditorOptions = before;
        Keys(edits);
        Type("changed");
        if (end == kbEsc) {
            Keys({kbEsc});
        } else {
            // From the opening cut string the Tabs pass the closing one, the tab size and OK, and
            // land on Cancel.
            Keys({kbTab, kbTab, kbTab, kbTab, ' '});   // the Cancel button
        }
        RunOptionsDialog();
        EXPECT_EQ(EditorOptions.EditorFlags, before.EditorFlags) << end;
        EXPECT_EQ(EditorOptions.VideoMode, before.VideoMode) << end;
        EXPECT_EQ(EditorOptions.CutBegin.Get(), before.CutBegin.Get()) << end;
        EXPECT_EQ(terminal.QueuedEvents(), 0u);
    }
}

TEST_F(OptionsDialogsTest, OptionsOkAppliesTheVgaColoursAndLeavesTheTerminal) {
    EditorOptions.VgaPalette[3] = 63;   // register 1 full red
    // Each register takes three bytes, red, green and blue, so index 3 is the red of register 1
    // and index 5 its blue. With blue at 0 the expected colour is pure red: 63, the highest level,
    // becomes 255.
    EditorOptions.VgaPalette[5] = 0;
    const TRgb before = app.Colors()[1];
    Keys({kbEsc});
    RunOptionsDialog();
    EXPECT_EQ(app.Colors()[1], before) << "Esc sets nothing up";
    for (TKeyCode mode : {kbDown, kbUp}) {   // "Auto", then "50 lines"
        // Clears the colours set by the previous round, so that red seen afterwards must come from
        // this round's OK.
        app.SetVgaRegisters({});
        Keys({kbTab, mode, kbEnter});
        RunOptionsDialog();
        EXPECT_EQ(app.Colors()[1], (TRgb{255, 0, 0})) << mode;
        // Choosing "50 lines" is stored as an option but does not resize the terminal.
        EXPECT_EQ(terminal.Size(), (TPoint{80, 25})) << mode;
    }
    EXPECT_EQ(EditorOptions.VideoMode, vmLines50);
}

// Palvor.cfg keeps the cut strings in CP866: OK on one with a character
// the code page lacks says so and leaves the dialog open on that field.
TEST_F(OptionsDialogsTest, OptionsRefuseACutStringCp866Lacks) {
    const std::string before = EditorOptions.CutBegin.Get();
    bool told = false;
    // Two Tabs go from the check boxes past the video mode to the opening cut string.
    Keys({kbTab, kbTab});
    terminal.PushText(TText(U"> і"));
    Keys({kbEnter});
    // By this step the Enter above has been refused and the message is up. The first Enter
    // dismisses it; Ctrl-Y and the new text then work only if the focus went back to the same
    // field.
    app.Then([&] {
        told = app.Shows("which has no character U+0456.");
        Keys({kbEnter});                       // the message's OK
        Keys({kbCtrlY});                       // still in the field
        Type("> ok");
        Keys({kbEnter});
    });
    RunOptionsDialog();
    EXPECT_TRUE(told);
    // Makes sure the default differs from the typed text, as otherwise the next check would pass
    // even if nothing had been stored.
    EXPECT_NE(before, "> ok");
    EXPECT_EQ(EditorOptions.CutBegin.Get(), "> ok");
    EXPECT_EQ(terminal.QueuedEvents(), 0u);
}

// Calls the storing function directly, without the dialog, so over-long texts reach it: 90
// characters are cut to 80, and "123" to "12".
TEST_F(OptionsDialogsTest, OptionsTextsAreCutToTheirFields) {
    TOptionsData data = OptionsDataFrom(EditorOptions);
    data.CutBegin = TText(90, U'b');
    data.TabSize = U"123";
    StoreOptionsData(data, EditorOptions);
    EXPECT_EQ(EditorOptions.CutBegin.Get(), std::string(80, 'b'));
    EXPECT_EQ(EditorOptions.TabSize.Get(), "12");
}

}  // namespace
