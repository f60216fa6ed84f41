/*
 * Tests a one-line input field that works with a clipboard file, a character chart and a history
 * list. Each test puts the field in a known state, sends it or its dialog a key event and compares
 * the text, cursor and selection afterwards, and often whether the key was consumed. The clipboard
 * is a real file in a temporary directory, reached through the global ProgramDir. The chart and
 * the history list run inside the handling of the key, so the keys meant for them must be queued
 * on the terminal beforehand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/asciitable.h"
#include "controls/clipinputline.h"
#include "controls/historyids.h"
#include "ui/dialog.h"
#include "ui/history.h"
#include "state/globals.h"
#include "document/documentstate.h"
#include "tests/support/events.h"
#include "tests/support/inputlinestate.h"
#include "tests/support/scriptedprogram.h"
#include "tests/support/tempdir.h"

namespace {

// One key sent to the field. The line states list the text, the cursor, and the start and end of
// the selection, with the end exclusive: 1 to 4 in hello is ell. When handled is false the event
// must be left for other views.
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
        // ClipboardFileName depends on this global, so the clipboard file is found in the test's
        // own directory. The destructor clears it again, as the directory is only temporary.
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
        // A view marks an event as taken by setting it to evNothing.
        return e.what == evNothing;
    }
    void SetClipboard(const char* bytes) {
        // The old file is removed first, so that nullptr leaves no file at all, which is a
        // different case from an empty file.
        std::filesystem::remove(ClipboardFileName());
        if (bytes) dir.Write("Block.tmp", bytes);
    }
    const char* ClipboardNow() {
        if (!std::filesystem::exists(ClipboardFileName())) return nullptr;
        // The text is kept in a member because the returned pointer points into it; the next call
        // that finds a file overwrites it.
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

// The field holds 10 characters, so pasting 12345 behind eight of them leaves room for 12 only.
// Ctrl-Ins with a selection copies but leaves the key, while without one it consumes the key and
// writes nothing. The copy is written in CP866 when its characters exist there, as for Ёж, and in
// UTF-8 otherwise.
TEST_F(ClipInputLineTest, ClipboardAndEditingKeys) {
    const std::string long70(70, 'x');
    const std::vector<TKeyCase> cases = {
        {"Shift-Ins pastes the first line, selected, cursor before it", {U"ab", 1, 1, 1}, "XY\r\nsecond\r\n",
         kbShiftIns, kbLeftShift, {U"aXYb", 1, 1, 3}, true, "XY\r\nsecond\r\n"},
        {"Shift-Ins replaces the selection", {U"abcd", 3, 1, 3}, "Z", kbShiftIns, kbLeftShift,
         {U"aZd", 1, 1, 2}, true, "Z"},
        {"Shift-Ins with a LF-only clipboard", {U"", 0}, "one\ntwo", kbShiftIns, kbLeftShift, {U"one", 0, 0, 3}, true,
         "one\ntwo"},
        {"Shift-Ins is cut to the field's room", {U"abcdefgh", 8, 8, 8}, "12345", kbShiftIns, kbLeftShift,
         {U"abcdefgh12", 8, 8, 10}, true, "12345"},
        {"Shift-Ins without a clipboard file leaves the key", {U"ab", 1, 0, 2}, nullptr, kbShiftIns, kbLeftShift,
         {U"ab", 1, 0, 2}, false, nullptr},
        {"Shift-Ins with an empty clipboard leaves the key", {U"ab", 1, 0, 2}, "", kbShiftIns, kbLeftShift,
         {U"ab", 1, 0, 2}, false, ""},
        {"Shift-Ins with an empty first line leaves the key", {U"ab", 1}, "\r\nnext", kbShiftIns, kbLeftShift,
         {U"ab", 1}, false, "\r\nnext"},
        {"Ctrl-Ins copies the selection without a line end and leaves the key", {U"hello", 4, 1, 4}, nullptr,
         kbCtrlIns, kbCtrlShift, {U"hello", 4, 1, 4}, false, "ell"},
        {"Ctrl-Ins over an old clipboard", {U"hello", 0, 0, 5}, "old\r\n", kbCtrlIns, kbCtrlShift,
         {U"hello", 0, 0, 5}, false, "hello"},
        {"Ctrl-Ins without a selection writes nothing", {U"hello", 2, 2, 2}, "keep", kbCtrlIns, kbCtrlShift,
         {U"hello", 2, 2, 2}, true, "keep"},
        {"Shift-Del deletes the selection", {U"hello", 4, 1, 4}, nullptr, kbShiftDel, kbLeftShift, {U"ho", 1, 1, 1},
         true, nullptr},
        {"Shift-Del without a selection deletes at the cursor", {U"hello", 1, 1, 1}, nullptr, kbShiftDel,
         kbLeftShift, {U"hllo", 1, 1, 1}, true, nullptr},
        {"Ctrl-Y clears", {U"hello", 3, 0, 2}, nullptr, kbCtrlY, 0, {U"", 0, 0, 0}, true, nullptr},
        {"Ctrl-G deletes like Del", {U"hello", 0, 0, 0}, nullptr, kbCtrlG, 0, {U"ello", 0, 0, 0}, true, nullptr},
        {"typing into a full field does nothing", {U"0123456789", 4, 4, 4}, nullptr, 'x', 0,
         {U"0123456789", 4, 4, 4}, true, nullptr},
        {"overwrite in a full field replaces the character", {U"0123456789", 4, 4, 4}, nullptr, 'x', 0,
         {U"0123x56789", 5, 5, 5}, true, nullptr, true},
        {"Shift-Ins takes a UTF-8 clipboard as its characters", {U"", 0}, "\xD1\x96\xD0\xBD", kbShiftIns,
         kbLeftShift, {U"ін", 0, 0, 2}, true, "\xD1\x96\xD0\xBD"},
        {"Ctrl-Ins of a character CP866 lacks writes UTF-8", {U"інші", 0, 0, 4}, nullptr, kbCtrlIns, kbCtrlShift,
         {U"інші", 0, 0, 4}, false, "\xD1\x96\xD0\xBD\xD1\x88\xD1\x96"},
        {"Ctrl-Ins of CP866 letters writes CP866", {U"Ёж", 0, 0, 2}, nullptr, kbCtrlIns, kbCtrlShift,
         {U"Ёж", 0, 0, 2}, false, "\xF0\xA6"},
        {"Alt-X is not the line's", {U"ab", 1}, nullptr, kbAltX, kbAltShift, {U"ab", 1}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetClipboard(c.clipboard);
        Set(c.before);
        // Set for each case, also to false, because the cases share one field and overwrite mode
        // would carry over to the next.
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
    EXPECT_EQ(GetClipboardFirstLine(), TText(59, U'a'));
    // The length 7 keeps the zero byte inside the string; the clipboard reader must drop it and go
    // on to def.
    dir.Write("Block.tmp", std::string("abc\0def", 7));
    EXPECT_EQ(GetClipboardFirstLine(), U"abcdef");
    dir.Write("Block.tmp", "");
    EXPECT_EQ(GetClipboardFirstLine(), U"");
    // 59 columns, never half of a wide character.
    std::string wideLine;
    for (int i = 0; i < 40; ++i) wideLine += "\xE5\xBC\xA0";   // 张 in UTF-8
    dir.Write("Block.tmp", wideLine);
    // Each of these characters takes two columns and two elements of the text, so 29 of them give
    // 58. A thirtieth would need column 60.
    EXPECT_EQ(GetClipboardFirstLine().size(), 58u);

    // This field has room for 80 characters, so the limit of 59 seen here comes from reading the
    // clipboard and not from the field.
    auto* wide = new TClipInputLine(TRect(2, 4, 30, 5), 80);
    dialog->Insert(wide);
    dir.Write("Block.tmp", first);
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = kbShiftIns;
    wide->Select();
    wide->HandleEvent(e);
    EXPECT_EQ(wide->Data, TText(59, U'a'));
    EXPECT_EQ(wide->SelEnd, 59);
}

// Ctrl-P runs the chart modally; the chart's keys come from the terminal.
TEST_F(ClipInputLineTest, CtrlPTypesTheCharacterPickedInTheChart) {
    Set({U"ab", 1, 1, 1});
    // The letter is read by the chart, not the field. It comes back as the picked character and is
    // inserted at position 1, which moves the cursor to 2.
    terminal.PushKey('A');
    EXPECT_TRUE(Send(kbCtrlP, kbCtrlShift));
    EXPECT_EQ(State(), (TLineState{U"aAb", 2, 2, 2}));

    terminal.PushKey(kbEsc);
    // After Esc the field has still taken Ctrl-P, but nothing is inserted.
    EXPECT_TRUE(Send(kbCtrlP, kbCtrlShift));
    EXPECT_EQ(State(), (TLineState{U"aAb", 2, 2, 2}));

    // The arrows move the chart's cursor; Enter picks what it stands on.
    LastChartCell = {};
    terminal.PushKey(kbRight);
    terminal.PushKey(kbEnter);
    EXPECT_TRUE(Send(kbCtrlP, kbCtrlShift));
    EXPECT_EQ(line->Data, U"aAqb");
}

// For a message that is not in CP866 the chart has its second page: PgDn,
// then a character CP866 lacks is picked into the field.
TEST_F(ClipInputLineTest, CtrlPOffersTheSecondPageOutsideCp866) {
    // MessageCharset is global and is put back at the end; a failed EXPECT does not leave the
    // test, so that line is still reached.
    const std::string saved = MessageCharset;
    LastChartCell = {};
    Set({U"ab", 1, 1, 1});
    MessageCharset = "UTF-8";
    terminal.PushKey(kbPgDn);
    terminal.PushKey(kbEnter);
    EXPECT_TRUE(Send(kbCtrlP, kbCtrlShift));
    EXPECT_EQ(line->Data, U"a«b");
    // The chart was last left on its second page, but with CP866 it must open on the first, at p.
    MessageCharset = "CP866";
    terminal.PushKey(kbPgDn);      // no second page: the first one stays
    terminal.PushKey(kbEnter);
    EXPECT_TRUE(Send(kbCtrlP, kbCtrlShift));
    EXPECT_EQ(line->Data, U"a«pb");
    MessageCharset = saved;
}

TEST_F(ClipInputLineTest, HistoryRecordsTheTextBeforeItOpens) {
    HistoryClear();
    auto* button = new THistory(TRect(14, 2, 17, 3), line, hiFindText);
    dialog->Insert(button);
    line->Select();
    line->SetText(U"first");
    // The older text is stored before the list opens. Opening then adds the field's own text
    // behind it, so index 0 is older and index 1 is first.
    HistoryAdd(hiFindText, U"older");
    // Down opens the list (on its second entry, the older text); Enter takes it.
    terminal.PushKey(kbEnter);
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = kbDown;
    dialog->HandleEvent(e);
    ASSERT_EQ(HistoryCount(hiFindText), 2u);
    EXPECT_EQ(HistoryStr(hiFindText, 1), U"first");
    EXPECT_EQ(line->Data, U"older");
    // The text taken from the list is selected up to its end, five characters.
    EXPECT_EQ(line->SelEnd, 5);
}

}  // namespace
