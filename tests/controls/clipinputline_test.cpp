#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/asciitable.h"
#include "controls/clipinputline.h"
#include "controls/historyids.h"
#include "ui/dialog.h"
#include "ui/history.h"
#include "state/globals.h"
#include "tests/support/events.h"
#include "tests/support/inputlinestate.h"
#include "tests/support/scriptedprogram.h"
#include "tests/support/tempdir.h"

namespace {

struct TKeyCase {
    const char* name;
    TLineState before;
    const char* clipboard;   // nullptr: no clipboard file
    TKeyCode key;
    std::uint8_t modifiers;
    TLineState after;
    bool handled;
    const char* clipboardAfter;  // nullptr: no clipboard file
    bool overwrite = false;
};

class ClipInputLineTest : public ::testing::Test {
protected:
    ClipInputLineTest() {
        ProgramDir = dir.Path() + "/";
        dialog = new TDialog(TRect(0, 0, 40, 8), "Test");
        line = new TClipInputLine(TRect(2, 2, 14, 3), 10);  // 12 wide, 10 characters
        dialog->Insert(line);
        app.desktop->Insert(dialog);
    }
    ~ClipInputLineTest() override { ProgramDir.clear(); }

    void Set(const TLineState& s) { SetLineState(*line, s); }
    TLineState State() const { return LineState(*line); }
    // Sends the key to the line; whether it took it.
    bool Send(TKeyCode code, std::uint8_t modifiers = 0) {
        TEvent e = KeyEvent(code, modifiers);
        line->HandleEvent(e);
        return e.what == evNothing;
    }
    void SetClipboard(const char* bytes) {
        std::filesystem::remove(ClipboardFileName());
        if (bytes) dir.Write("Block.tmp", bytes);
    }
    const char* ClipboardNow() {
        if (!std::filesystem::exists(ClipboardFileName())) return nullptr;
        clipboardNow = TTestDir::Read(ClipboardFileName());
        return clipboardNow.c_str();
    }

    TTestDir dir;
    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal};
    TDialog* dialog;
    TClipInputLine* line;
    std::string clipboardNow;
};

TEST_F(ClipInputLineTest, ClipboardAndEditingKeys) {
    const std::string long70(70, 'x');
    const std::vector<TKeyCase> cases = {
        {"Shift-Ins pastes the first line, selected, cursor before it", {"ab", 1, 1, 1}, "XY\r\nsecond\r\n",
         kbShiftIns, kbLeftShift, {"aXYb", 1, 1, 3}, true, "XY\r\nsecond\r\n"},
        {"Shift-Ins replaces the selection", {"abcd", 3, 1, 3}, "Z", kbShiftIns, kbLeftShift,
         {"aZd", 1, 1, 2}, true, "Z"},
        {"Shift-Ins with a LF-only clipboard", {"", 0}, "one\ntwo", kbShiftIns, kbLeftShift, {"one", 0, 0, 3}, true,
         "one\ntwo"},
        {"Shift-Ins is cut to the field's room", {"abcdefgh", 8, 8, 8}, "12345", kbShiftIns, kbLeftShift,
         {"abcdefgh12", 8, 8, 10}, true, "12345"},
        {"Shift-Ins without a clipboard file leaves the key", {"ab", 1, 0, 2}, nullptr, kbShiftIns, kbLeftShift,
         {"ab", 1, 0, 2}, false, nullptr},
        {"Shift-Ins with an empty clipboard leaves the key", {"ab", 1, 0, 2}, "", kbShiftIns, kbLeftShift,
         {"ab", 1, 0, 2}, false, ""},
        {"Shift-Ins with an empty first line leaves the key", {"ab", 1}, "\r\nnext", kbShiftIns, kbLeftShift,
         {"ab", 1}, false, "\r\nnext"},
        {"Ctrl-Ins copies the selection without a line end and leaves the key", {"hello", 4, 1, 4}, nullptr,
         kbCtrlIns, kbCtrlShift, {"hello", 4, 1, 4}, false, "ell"},
        {"Ctrl-Ins over an old clipboard", {"hello", 0, 0, 5}, "old\r\n", kbCtrlIns, kbCtrlShift,
         {"hello", 0, 0, 5}, false, "hello"},
        {"Ctrl-Ins without a selection writes nothing", {"hello", 2, 2, 2}, "keep", kbCtrlIns, kbCtrlShift,
         {"hello", 2, 2, 2}, true, "keep"},
        {"Shift-Del deletes the selection", {"hello", 4, 1, 4}, nullptr, kbShiftDel, kbLeftShift, {"ho", 1, 1, 1},
         true, nullptr},
        {"Shift-Del without a selection deletes at the cursor", {"hello", 1, 1, 1}, nullptr, kbShiftDel,
         kbLeftShift, {"hllo", 1, 1, 1}, true, nullptr},
        {"Ctrl-Y clears", {"hello", 3, 0, 2}, nullptr, kbCtrlY, 0, {"", 0, 0, 0}, true, nullptr},
        {"Ctrl-G deletes like Del", {"hello", 0, 0, 0}, nullptr, kbCtrlG, 0, {"ello", 0, 0, 0}, true, nullptr},
        {"typing into a full field does nothing", {"0123456789", 4, 4, 4}, nullptr, 'x', 0,
         {"0123456789", 4, 4, 4}, true, nullptr},
        {"overwrite in a full field replaces the character", {"0123456789", 4, 4, 4}, nullptr, 'x', 0,
         {"0123x56789", 5, 5, 5}, true, nullptr, true},
        {"Alt-X is not the line's", {"ab", 1}, nullptr, kbAltX, kbAltShift, {"ab", 1}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetClipboard(c.clipboard);
        Set(c.before);
        line->SetState(sfCursorIns, c.overwrite);
        EXPECT_EQ(Send(c.key, c.modifiers), c.handled);
        EXPECT_EQ(State(), c.after);
        const char* now = ClipboardNow();
        if (c.clipboardAfter) {
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(std::string(now), c.clipboardAfter);
        } else {
            EXPECT_EQ(now, nullptr);
        }
    }
}

TEST_F(ClipInputLineTest, FirstLineOfTheClipboardIsAtMost59Characters) {
    const std::string first(70, 'a');
    dir.Write("Block.tmp", first + "\r\nmore");
    EXPECT_EQ(GetClipboardFirstLine(), std::string(59, 'a'));
    dir.Write("Block.tmp", std::string("abc\0def", 7));
    EXPECT_EQ(GetClipboardFirstLine(), "abcdef");
    dir.Write("Block.tmp", "");
    EXPECT_EQ(GetClipboardFirstLine(), "");

    auto* wide = new TClipInputLine(TRect(2, 4, 30, 5), 80);
    dialog->Insert(wide);
    dir.Write("Block.tmp", first);
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = kbShiftIns;
    wide->Select();
    wide->HandleEvent(e);
    EXPECT_EQ(wide->Data, std::string(59, 'a'));
    EXPECT_EQ(wide->SelEnd, 59);
}

// Ctrl-P runs the chart modally; the chart's keys come from the terminal.
TEST_F(ClipInputLineTest, CtrlPTypesTheCharacterPickedInTheChart) {
    Set({"ab", 1, 1, 1});
    terminal.PushKey('A');
    EXPECT_TRUE(Send(kbCtrlP, kbCtrlShift));
    EXPECT_EQ(State(), (TLineState{"aAb", 2, 2, 2}));

    terminal.PushKey(kbEsc);
    EXPECT_TRUE(Send(kbCtrlP, kbCtrlShift));
    EXPECT_EQ(State(), (TLineState{"aAb", 2, 2, 2}));

    // The arrows move the chart's cursor; Enter picks what it stands on.
    LastChartCell = {};
    terminal.PushKey(kbRight);
    terminal.PushKey(kbEnter);
    EXPECT_TRUE(Send(kbCtrlP, kbCtrlShift));
    EXPECT_EQ(line->Data, "aAqb");
}

TEST_F(ClipInputLineTest, HistoryRecordsTheTextBeforeItOpens) {
    HistoryClear();
    auto* button = new THistory(TRect(14, 2, 17, 3), line, hiFindText);
    dialog->Insert(button);
    line->Select();
    line->SetText("first");
    HistoryAdd(hiFindText, "older");
    // Down opens the list (on its second entry, the older text); Enter takes it.
    terminal.PushKey(kbEnter);
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = kbDown;
    dialog->HandleEvent(e);
    ASSERT_EQ(HistoryCount(hiFindText), 2u);
    EXPECT_EQ(HistoryStr(hiFindText, 1), "first");
    EXPECT_EQ(line->Data, "older");
    EXPECT_EQ(line->SelEnd, 5);
}

}  // namespace
