// The dispatcher: prefixes by physical key, the keys that send commands,
// the small commands and the command states.

#include "commands/undo.h"
#include "platform/scrollbar.h"
#include "tests/support/editorfixture.h"

namespace {

// The low byte of a key code is the character and the high byte the scan code: 0x3062 is b on scan
// 0x30, 0x3042 is B. The rows differ in character or modifiers and share the scan code, so only a
// match by scan code accepts them all.
struct TPrefixCase {
    const char* name;
    TKeyCode code;
    std::uint8_t modifiers;
    std::uint8_t scan;
};

// The B key: plain, with Ctrl, with Shift, and the Cyrillic letter on it.
const TPrefixCase BKeyCases[] = {
    {"LetterB", 0x3062, 0, 0x30},
    {"CtrlB", kbCtrlB, kbCtrlShift, 0x30},
    {"ShiftB", 0x3042, kbLeftShift, 0x30},
    {"CyrillicI", 0x30A8, 0, 0x30},
};

class CtrlKPrefix : public EditorTest, public ::testing::WithParamInterface<TPrefixCase> {};

TEST_P(CtrlKPrefix, SecondKeyIsKnownByItsPhysicalKey) {
    const TPrefixCase& c = GetParam();
    SetText({"abcdef"}, 3, 1);
    Key(kbCtrlK, kbCtrlShift);
    Key(c.code, c.modifiers, c.scan);
    EXPECT_EQ(editor->Block.a, (TPoint{3, 1})) << c.name;
    EXPECT_EQ(Lines.GetLine(1), "abcdef") << c.name;
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::None);
}

INSTANTIATE_TEST_SUITE_P(Cases, CtrlKPrefix, ::testing::ValuesIn(BKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, CtrlKMarksBothEndsAndHidesTheBlock) {
    SetText({"abcdef"}, 1, 1);
    Key(kbCtrlK);
    Key(kbCtrlB, kbCtrlShift, 0x30);
    // The cursor moves without a key between the two marks, so the end mark lands at 4.
    editor->CurX = 4;
    Key(kbCtrlK);
    Key(0x256B, 0, 0x25);  // k
    EXPECT_EQ(editor->Block, TRect(1, 1, 4, 1));
    Key(kbCtrlK);
    Key(0x2368, 0, 0x23);  // h
    EXPECT_FALSE(editor->BlockShown);
}

TEST_F(EditorTest, AnUnknownSecondKeyIsConsumedAndChangesNothing) {
    SetText({"abc"}, 1, 1);
    Key(kbCtrlK);
    Key(0x1E61, 0, 0x1E);  // a: not in the table, not typed either
    EXPECT_EQ(Lines.GetLine(1), "abc");
    EXPECT_EQ(editor->CurX, 1);
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::None);
}

TEST_F(EditorTest, CtrlQWaitsForItsSecondKey) {
    SetText({"abc"});
    // The prefix is started by its command here, not by its key, and must be pending in the same
    // way.
    Command(cmCtrlQ);
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::CtrlQ);
    Key(kbRight);  // not in table CQ: consumed, the cursor stays
    EXPECT_EQ(editor->CurX, 0);
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::None);
}

TEST_F(EditorTest, KeysSendTheirCommandsEvenWhenDisabled) {
    SetText({"abcd"});
    // The command is disabled first, so a key path that checked for that before sending would
    // leave ColumnBlock false.
    TView::DisableCommand(cmBlockMode);
    Key(kbF5);
    EXPECT_TRUE(editor->ColumnBlock);
    editor->Block = TRect(0, 1, 2, 1);
    TView::DisableCommand(cmCopy);
    Key(kbCtrlC);
    EXPECT_EQ(ClipboardBytes(), "ab\r\n");  // a column block, after F5
}

TEST_F(EditorTest, LineDrawingCyclesThroughTheThreeModes) {
    SetText({"a"});
    Command(cmLineDrawing);
    EXPECT_EQ(editor->EditMode, emSingleLine);
    Command(cmLineDrawing);
    EXPECT_EQ(editor->EditMode, emDoubleLine);
    Command(cmLineDrawing);
    EXPECT_EQ(editor->EditMode, emText);
}

TEST_F(EditorTest, QuitWithModifiedTextAndCancelKeepsTheText) {
    SetText({"a"});
    editor->Modified = true;
    Command(cmQuit);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(editor->Modified);
    EXPECT_EQ(Lines.Count(), 1);
}

TEST_F(EditorTest, NewEmptiesTheTextButKeepsJournalAndBlock) {
    SetText({"a", "b"}, 1, 2);
    CurFileName = "msg.txt";
    editor->Block = TRect(0, 1, 1, 1);
    JournalCursor(TPoint{0, 1});
    // Modified is not set, so New asks nothing. The cursor goes home to {0, 1}, as positions count
    // from 0 and lines from 1.
    Command(cmNew);
    EXPECT_EQ(Lines.Count(), 0);
    EXPECT_TRUE(CurFileName.empty());
    EXPECT_EQ((TPoint{editor->CurX, editor->CurY}), (TPoint{0, 1}));
    EXPECT_EQ(UndoLog.Count(), 1);
    EXPECT_TRUE(editor->BlockMarked());
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(EditorTest, NewWithModifiedTextAndFailedSaveAbandons) {
    SetText({"a"});
    editor->Modified = true;
    answers[dlgSaveUntitled] = cmYes;  // then Save As is cancelled
    Command(cmNew);
    // New may empty the text only after a completed save; going on after the cancelled Save As
    // would lose the unsaved line.
    EXPECT_EQ(Lines.Count(), 1);
    EXPECT_TRUE(editor->Modified);
}

struct TQuoteCase {
    const char* name;
    std::vector<std::string> lines;
    int cursorLine;
    std::vector<std::string> after;
};

const TQuoteCase QuoteCases[] = {
    {"QuotedBlockWithEmptyLinesAfterIt", {"Hi", "> a", " AB> b", "", "reply", "end"}, 2,
     {"Hi", "", "reply", "end"}},
    {"NotQuotedDeletesNothing", {"plain", "x"}, 1, {"", "plain", "x"}},
    {"QuoteAtPosition8DoesNotCount", {"       > a", "x"}, 1, {"", "       > a", "x"}},
    {"LastLineStays", {"> a", "> b"}, 1, {"", "> b"}},
};

class DeleteQuotes : public EditorTest, public ::testing::WithParamInterface<TQuoteCase> {};

TEST_P(DeleteQuotes, ReplacesTheQuoteByOneEmptyLine) {
    const TQuoteCase& c = GetParam();
    Lines.Clear();
    UndoLog.Clear();
    for (const std::string& line : c.lines) Lines.SetLine(Lines.Count() + 1, line);
    // CurY is assigned directly, so WorkLine has to be loaded by hand with the same line. CurX
    // starts at 2 so that the 0 expected later shows a real move.
    editor->CurY = static_cast<std::int16_t>(c.cursorLine);
    editor->CurX = 2;
    WorkLine = Lines.GetLine(c.cursorLine);
    Command(cmDeleteQuotes);
    EXPECT_EQ(Text(), c.after) << c.name;
    EXPECT_EQ(editor->CurX, 0);
    EXPECT_EQ(editor->CurY, c.cursorLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteQuotes, ::testing::ValuesIn(QuoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, DeleteQuotesJournalsCursorLinesAndSplit) {
    SetText({"> a", "", "b"}, 1, 1);
    Command(cmDeleteQuotes);
    // cursor, "> a", "", the extra empty line, deleted (chained), then the
    // split as a typing step of its own.
    ASSERT_GE(UndoLog.Count(), 6);
    EXPECT_EQ(DecodeUndoRecord(UndoLog.GetLine(1)).Kind, ukCursor);
    EXPECT_EQ(UndoLog.GetLine(2), "> a");
    EXPECT_EQ(UndoLog.GetLine(4), "");
    const TUndoRecord deleted = DecodeUndoRecord(UndoLog.GetLine(5));
    EXPECT_EQ(deleted.Kind, ukDeleted);
    EXPECT_EQ(deleted.Count, 3);
    EXPECT_TRUE(deleted.Chained);
    const TUndoRecord split = DecodeUndoRecord(UndoLog.GetLine(UndoLog.Count()));
    EXPECT_EQ(split.Kind, ukInserted);
    EXPECT_EQ(split.B, (TPoint{0, 2}));
}

TEST_F(EditorTest, AsciiTableInsertPadsTheLine) {
    SetText({"ab"}, 4, 1);
    // The answer carries the character in its high byte: 0x41 is A. The line has two characters
    // and the cursor is at 4, so spaces fill positions 2 and 3, A lands at 4 and the cursor ends
    // at 5.
    answers[dlgAsciiTable] = 0x4100;
    Command(cmAsciiTable);
    EXPECT_EQ(Lines.GetLine(1), "ab  A");
    EXPECT_EQ(editor->CurX, 5);
    EXPECT_TRUE(editor->Modified);
    answers[dlgAsciiTable] = cmCancel;
    Command(cmAsciiTable);
    EXPECT_EQ(Lines.GetLine(1), "ab  A");
}

TEST_F(EditorTest, UpdateCommandsFollowsBlockJournalAndClipboard) {
    SetText({"abc"});
    editor->SetState(sfActive, true);
    editor->UpdateCommands();
    EXPECT_FALSE(TView::CommandEnabled(cmCut));
    EXPECT_FALSE(TView::CommandEnabled(cmUndo));
    EXPECT_FALSE(TView::CommandEnabled(cmPaste));
    EXPECT_TRUE(TView::CommandEnabled(cmSave));
    // The marked block is what enables Cut and block move, the copy fills the clipboard for Paste,
    // and the cursor record gives Undo something to take back.
    editor->Block = TRect(0, 1, 2, 1);
    Command(cmCopy);
    JournalCursor(TPoint{0, 1});
    editor->UpdateCommands();
    EXPECT_TRUE(TView::CommandEnabled(cmCut));
    EXPECT_TRUE(TView::CommandEnabled(cmBlockMove));
    EXPECT_TRUE(TView::CommandEnabled(cmUndo));
    EXPECT_TRUE(TView::CommandEnabled(cmPaste));
    // No UpdateCommands call follows: losing sfActive must itself turn Save off.
    editor->SetState(sfActive, false);
    EXPECT_FALSE(TView::CommandEnabled(cmSave));
}

TEST_F(EditorTest, ScrollBarsAndIndicatorShowOnlyWhileActive) {
    auto* h = new TScrollBar(TRect(0, 10, 10, 11));
    auto* v = new TScrollBar(TRect(20, 0, 21, 6));
    program.Insert(h);
    program.Insert(v);
    editor->HScrollBar = h;
    editor->VScrollBar = v;
    editor->SetState(sfActive, false);
    EXPECT_FALSE(h->GetState(sfVisible));
    editor->SetState(sfActive, true);
    EXPECT_TRUE(h->GetState(sfVisible));
    EXPECT_TRUE(v->GetState(sfVisible));
    // Dragging the vertical bar moves the cursor.
    SetText({"1", "2", "3", "4"});
    v->SetValue(2);
    EXPECT_EQ(editor->CurY, 3);
    // The bars are separate views inserted in the program; the editor's pointers to them are
    // dropped before everything is torn down.
    editor->HScrollBar = editor->VScrollBar = nullptr;
}

}  // namespace
