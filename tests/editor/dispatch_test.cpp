// The dispatcher: prefixes by physical key, the keys that send commands,
// the small commands and the command states.

#include <filesystem>

#include "system/cp866.h"
#include "document/messagefile.h"
#include "ui/menubar.h"
#include "ui/scrollbar.h"
#include "state/undojournal.h"
#include "tests/support/editorfixture.h"

namespace {

// One second key to press after Ctrl-K. The cases differ in code and modifiers but share scan
// 0x30, so a lookup by character would tell them apart, while a lookup by scan finds the same
// command for all four.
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

// Each case runs as a test of its own on a freshly built fixture, so a prefix or block left by one
// case cannot reach the next.
class CtrlKPrefix : public EditorTest, public ::testing::WithParamInterface<TPrefixCase> {};

TEST_P(CtrlKPrefix, SecondKeyIsKnownByItsPhysicalKey) {
    const TPrefixCase& c = GetParam();
    SetText({"abcdef"}, 3, 1);
    // This only arms the prefix; the key pressed next is taken as its second half.
    Key(kbCtrlK, kbCtrlShift);
    Key(c.code, c.modifiers, c.scan);
    EXPECT_EQ(editor->Doc.Block.a, (TPoint{3, 1})) << c.name;
    // The unchanged line shows that the letter was used up by the prefix and not typed as well.
    EXPECT_EQ(Cp866FromText(Lines.GetLine(1)), "abcdef") << c.name;
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::None);
}

// The lambda turns the case name into part of the test name. GoogleTest accepts only letters,
// digits and underscores there and needs the names to be unique, so a new case must not have
// spaces in its name.
INSTANTIATE_TEST_SUITE_P(Cases, CtrlKPrefix, ::testing::ValuesIn(BKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, CtrlZStopsForTheShellUnlessAMacroHasIt) {
    SetText({"abc"}, 1);
    Key(kbCtrlZ, kbCtrlShift);
    // The stop count is checked beside the suspend count because the terminal has to be given back
    // before the shell takes over and claimed again on return.
    EXPECT_EQ(terminal.SuspendCount(), 1);
    EXPECT_EQ(terminal.StopCount(), 1) << "stopped with the terminal restored";
    EXPECT_FALSE(terminal.Suspended()) << "back on return";
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc"}));

    // A macro bound to the same key is looked up first. Its text "z" goes in at column 1, so "abc"
    // becomes "azbc" and the suspend count stays at 1.
    MacroTable[0] = TMacroEntry{kbCtrlZ, "z"};
    Key(kbCtrlZ, kbCtrlShift);
    // The table is not part of the editor, so it is emptied again before the results are checked
    // and Ctrl-Z does not stay bound to the macro.
    MacroTable = TMacroTable{};
    EXPECT_EQ(terminal.SuspendCount(), 1);
    EXPECT_EQ(Text(), (std::vector<std::string>{"azbc"}));
}

TEST_F(EditorTest, CtrlKMarksBothEndsAndHidesTheBlock) {
    SetText({"abcdef"}, 1, 1);
    Key(kbCtrlK);
    Key(kbCtrlB, kbCtrlShift, 0x30);
    editor->Doc.CurX = 4;
    Key(kbCtrlK);
    Key(0x256B, 0, 0x25);  // k
    EXPECT_EQ(editor->Doc.Block, TRect(1, 1, 4, 1));
    Key(kbCtrlK);
    Key(0x2368, 0, 0x23);  // h
    EXPECT_FALSE(editor->Doc.BlockShown);
}

TEST_F(EditorTest, AnUnknownSecondKeyIsConsumedAndChangesNothing) {
    SetText({"abc"}, 1, 1);
    Key(kbCtrlK);
    Key(0x1E61, 0, 0x1E);  // a: not in the table, not typed either
    EXPECT_EQ(Cp866FromText(Lines.GetLine(1)), "abc");
    EXPECT_EQ(editor->Doc.CurX, 1);
    // The prefix has to be dropped even when the table has no match, or the next ordinary key
    // would be taken as a second key too.
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::None);
}

TEST_F(EditorTest, CtrlQWaitsForItsSecondKey) {
    SetText({"abc"});
    // The prefix can be armed by a command as well as by its key, and the state it leaves is the
    // same pending one.
    Command(cmCtrlQ);
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::CtrlQ);
    Key(kbRight);  // not in table CQ: consumed, the cursor stays
    EXPECT_EQ(editor->Doc.CurX, 0);
    EXPECT_EQ(editor->PendingPrefix, TKeyPrefix::None);
}

TEST_F(EditorTest, KeysSendTheirCommandsEvenWhenDisabled) {
    SetText({"abcd"});
    // Disabling affects what menus and other senders may offer. The editor's own key handling has
    // to work regardless, so F5 still switches the block mode here and Ctrl-C still copies below.
    TView::DisableCommand(cmBlockMode);
    Key(kbF5);
    EXPECT_TRUE(editor->Doc.ColumnBlock);
    // The right end is exclusive: columns 0 and 1 of "abcd" are in the block, which gives "ab" on
    // the clipboard.
    editor->Doc.Block = TRect(0, 1, 2, 1);
    TView::DisableCommand(cmCopy);
    Key(kbCtrlC);
    EXPECT_EQ(ClipboardBytes(), "ab\r\n");  // a column block, after F5
}

TEST_F(EditorTest, LineDrawingCyclesThroughTheThreeModes) {
    SetText({"a"});
    Command(cmLineDrawing);
    EXPECT_EQ(editor->Doc.EditMode, emSingleLine);
    Command(cmLineDrawing);
    EXPECT_EQ(editor->Doc.EditMode, emDoubleLine);
    // The third step wraps from double lines back to plain text, so the same command also leaves
    // the drawing mode.
    Command(cmLineDrawing);
    EXPECT_EQ(editor->Doc.EditMode, emText);
}

// The save prompt is a real message box: the keys pushed on the terminal
// answer it (Esc after the answer ends the box should the answer miss).
class SavePrompt : public EditorTest {
protected:
    SavePrompt() {
        // The program is put into the modal state by hand because no event loop runs here. A quit
        // then leaves its command in endState, where Quitted() looks for it; the field starts at 0
        // so that an earlier value cannot pass for a quit.
        program.SetState(sfModal, true);
        program.endState = 0;
    }
    // Has to be called before the command that opens the box: the command does not return until
    // the box is closed, so the keys must already be waiting in the queue.
    void Answer(TKeyCode key) {
        terminal.PushKey(key);
        terminal.PushKey(kbEsc);
    }
    bool Quitted() const { return program.endState == cmQuit; }
    // Drops the guard key an answered box left behind.
    void DrainTerminal() {
        TInputEvent input;
        // A wait of zero milliseconds returns at once, so the loop takes what is queued and ends
        // at the first empty read.
        while (terminal.WaitEvent(input, std::chrono::milliseconds(0))) {
        }
    }
};

TEST_F(SavePrompt, IsFortyByEightAroundTheEditorsMiddle) {
    editor->ChangeBounds(TRect(0, 0, 78, 21));
    // The width is 59 - 19 = 40, and (78 - 40) / 2 = 19 columns stay free on each side.
    EXPECT_EQ(editor->SavePromptBounds(), TRect(19, 9, 59, 17));
    // The literal is split after \x03 because a hex escape takes every hex digit that follows;
    // joined, the F of "File" would become part of the number.
    EXPECT_EQ(std::string(TMessageEditor::SavePromptText), "\x03" "File Was Modified.\r\n\x03" "Save?");
}

TEST_F(SavePrompt, QuitWithoutChangesAsksNothing) {
    SetText({"a"});
    // No answer is pushed first, so the quit has to go through without a box waiting for a key.
    Command(cmQuit);
    EXPECT_TRUE(Quitted());
    EXPECT_EQ(terminal.QueuedEvents(), 0u);
}

// The name appears only in failure messages, not in a test name, so it may be a whole sentence.
struct TQuitCase {
    const char* name;
    TKeyCode key;
    bool quits;
};

TEST_F(SavePrompt, QuitWithModifiedTextByAnswer) {
    const TQuitCase cases[] = {
        {"No quits without saving", 'n', true},
        {"Esc cancels", kbEsc, false},
        {"Yes on an untitled text opens Save As; cancelled, the editor stays", 'y', false},
    };
    for (const TQuitCase& c : cases) {
        // All rounds share one fixture, so text, file name, modified flag, end state and dialog
        // list are set anew each time. Without this, the quit of the first round would still be
        // seen in the second.
        SetText({"a"});
        // With no file name a Yes cannot save straight away and has to go through Save As.
        CurFileName.clear();
        editor->Doc.Modified = true;
        program.endState = 0;
        dialogs.clear();
        Answer(c.key);
        Command(cmQuit);
        EXPECT_EQ(Quitted(), c.quits) << c.name;
        // Leaving without saving does not clear the flag: the text is given up, not marked as
        // saved.
        EXPECT_TRUE(editor->Doc.Modified) << c.name;
        EXPECT_EQ(Text(), std::vector<std::string>{"a"}) << c.name;
        // The save prompt is a message box of its own and does not appear in this list; only the
        // Save As dialog opened after a Yes does.
        EXPECT_EQ(dialogs, c.key == 'y' ? std::vector<int>{dlgSaveAs} : std::vector<int>{}) << c.name;
        // After an answer of n the guard Esc is still queued. Left there, it would be read before
        // the answer of the next round and cancel that box.
        DrainTerminal();
    }
}

TEST_F(SavePrompt, YesSavesUnderTheFileNameThenQuits) {
    SetText({"saved text"});
    CurFileName = dir / "msg.txt";
    editor->Doc.Modified = true;
    Answer('y');
    Command(cmQuit);
    EXPECT_TRUE(Quitted());
    EXPECT_FALSE(editor->Doc.Modified);
    // Searches for the line instead of comparing the whole file, so whatever else the save writes
    // around the text does not matter.
    EXPECT_NE(TTestDir::Read(dir / "msg.txt").find("saved text\n"), std::string::npos);
}

TEST_F(SavePrompt, NewWithModifiedTextAndFailedSaveAbandons) {
    SetText({"a"});
    CurFileName.clear();
    editor->Doc.Modified = true;
    Answer('y');  // then Save As is cancelled
    Command(cmNew);
    // The line is still there: when the save does not take place, New gives up rather than lose
    // the text.
    EXPECT_EQ(Lines.Count(), 1);
    EXPECT_TRUE(editor->Doc.Modified);
}

TEST_F(SavePrompt, NewAnsweredNoEmptiesTheText) {
    SetText({"a", "b"}, 1, 2);
    editor->Doc.Modified = true;
    Answer('n');
    Command(cmNew);
    EXPECT_EQ(Lines.Count(), 0);
    EXPECT_FALSE(editor->Doc.Modified);
    // New and Quit share the prompt, but an answer of n must only let the command at hand go on,
    // not end the program.
    EXPECT_FALSE(Quitted());
}

TEST_F(EditorTest, NewEmptiesTheTextButKeepsJournalAndBlock) {
    SetText({"a", "b"}, 1, 2);
    CurFileName = "msg.txt";
    editor->Doc.Block = TRect(0, 1, 1, 1);
    // Puts exactly one record in the journal, so the count of 1 below shows that New neither
    // clears the journal nor adds to it.
    JournalCursor(TPoint{0, 1});
    Command(cmNew);
    EXPECT_EQ(Lines.Count(), 0);
    EXPECT_TRUE(CurFileName.empty());
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{0, 1}));
    EXPECT_EQ(UndoLog.Count(), 1);
    EXPECT_TRUE(editor->Doc.BlockMarked());
    EXPECT_TRUE(dialogs.empty());
}

// cursorLine counts from 1, and after is the whole text expected once the command has run.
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
    // Storing at Count() + 1 appends: the first line goes to number 1, the next to number 2.
    for (const std::string& line : c.lines) Lines.SetLine(Lines.Count() + 1, TextFromCp866(line));
    editor->Doc.CurY = static_cast<int>(c.cursorLine);
    editor->Doc.CurX = 2;
    // WorkLine is the working copy of the line under the cursor. The lines are stored directly
    // here, so it has to be loaded by hand to match the cursor line before a command uses it.
    WorkLine = Lines.GetLine(c.cursorLine);
    editor->Doc.Modified = false;
    Command(cmDeleteQuotes);
    EXPECT_EQ(Text(), c.after) << c.name;
    EXPECT_TRUE(editor->Doc.Modified) << c.name << ": an edit like any other";
    EXPECT_EQ(editor->Doc.CurX, 0);
    // The cursor keeps its line number and so ends at the start of the inserted empty line, in
    // each of the cases.
    EXPECT_EQ(editor->Doc.CurY, c.cursorLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteQuotes, ::testing::ValuesIn(QuoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, DeleteQuotesJournalsCursorLinesAndSplit) {
    SetText({"> a", "", "b"}, 1, 1);
    Command(cmDeleteQuotes);
    // where the cursor and block were, cursor, "> a", "", the extra empty
    // line, deleted, then the split: one step.
    ASSERT_GE(UndoLog.Count(), 7);
    EXPECT_EQ(DecodeUndoRecord(UndoLog.GetLine(1)).Kind, ukPlace);
    // An unchained record begins an undo step, and the chained ones after it belong to the same
    // step. A second unchained record would split the command into two undos.
    EXPECT_FALSE(DecodeUndoRecord(UndoLog.GetLine(1)).Chained);
    EXPECT_EQ(DecodeUndoRecord(UndoLog.GetLine(2)).Kind, ukCursor);
    EXPECT_EQ(Cp866FromText(UndoLog.GetLine(3)), "> a");
    EXPECT_EQ(Cp866FromText(UndoLog.GetLine(5)), "");
    const TUndoRecord deleted = DecodeUndoRecord(UndoLog.GetLine(6));
    EXPECT_EQ(deleted.Kind, ukDeleted);
    // The record follows the lines it covers: records 3 to 5 hold "> a", "" and the extra empty
    // line, hence 3.
    EXPECT_EQ(deleted.Count, 3);
    EXPECT_TRUE(deleted.Chained);
    // Read from the end of the journal, since the split is the last thing the command records.
    const TUndoRecord split = DecodeUndoRecord(UndoLog.GetLine(UndoLog.Count()));
    EXPECT_EQ(split.Kind, ukInserted);
    EXPECT_EQ(split.B, (TPoint{0, 2}));
    EXPECT_TRUE(split.Chained);
}

TEST_F(EditorTest, DeleteQuotesUndoesInOneStepToTheOriginalText) {
    const std::vector<std::string> original{"Hi", "> a", "> b", "", "reply"};
    SetText({"Hi", "> a", "> b", "", "reply"}, 3, 2);
    Command(cmDeleteQuotes);
    EXPECT_EQ(Text(), (std::vector<std::string>{"Hi", "", "reply"}));
    Command(cmUndo);
    // Nothing is left to undo after a single cmUndo, which proves that the deletion and the
    // inserted line form one step.
    EXPECT_FALSE(editor->Doc.CanUndo());
    EXPECT_EQ(Text(), original);
    EXPECT_EQ((TPoint{editor->Doc.CurX, editor->Doc.CurY}), (TPoint{3, 2}));
}

TEST_F(EditorTest, AsciiTableInsertPadsTheLine) {
    SetText({"ab"}, 4, 1);
    // Stands in for the dialog: it writes the chosen character through the pointer in info and
    // reports OK. Any other dialog, or info without a usable pointer, counts as cancelled.
    EditorDialog = [](int dialog, TEditorDialogInfo info) -> std::uint16_t {
        char32_t* const* chosen = std::get_if<char32_t*>(&info);
        if (dialog != dlgAsciiTable || !chosen || !*chosen) return cmCancel;
        **chosen = U'A';
        return cmOK;
    };
    Command(cmAsciiTable);
    // The cursor is at column 4 while "ab" ends at column 2, so two blanks fill the gap before the
    // A, and the cursor moves on to 5.
    EXPECT_EQ(Cp866FromText(Lines.GetLine(1)), "ab  A");
    EXPECT_EQ(editor->Doc.CurX, 5);
    EXPECT_TRUE(editor->Doc.Modified);
    // With the stub gone no character is chosen, and the second command has to leave the line as
    // it is.
    EditorDialog = NullEditorDialog;
    Command(cmAsciiTable);
    EXPECT_EQ(Cp866FromText(Lines.GetLine(1)), "ab  A");
}

TEST_F(EditorTest, UpdateCommandsFollowsBlockJournalAndClipboard) {
    SetText({"abc"});
    editor->SetState(sfActive, true);
    editor->UpdateCommands();
    EXPECT_FALSE(TView::CommandEnabled(cmCut));
    EXPECT_FALSE(TView::CommandEnabled(cmUndo));
    EXPECT_FALSE(TView::CommandEnabled(cmRedo));
    EXPECT_FALSE(TView::CommandEnabled(cmPaste));
    EXPECT_TRUE(TView::CommandEnabled(cmSave));
    editor->Doc.Block = TRect(0, 1, 2, 1);
    Command(cmCopy);
    // Only the record is made, as if the "a" had just been typed. It gives cmUndo something to
    // take back, while Redo stays off until that undo has happened.
    JournalInserted(TPoint{0, 1}, TPoint{1, 1});
    editor->UpdateCommands();
    EXPECT_TRUE(TView::CommandEnabled(cmCut));
    EXPECT_TRUE(TView::CommandEnabled(cmBlockMove));
    EXPECT_TRUE(TView::CommandEnabled(cmUndo));
    EXPECT_FALSE(TView::CommandEnabled(cmRedo));
    EXPECT_TRUE(TView::CommandEnabled(cmPaste));
    Command(cmUndo);
    editor->UpdateCommands();
    EXPECT_FALSE(TView::CommandEnabled(cmUndo));
    EXPECT_TRUE(TView::CommandEnabled(cmRedo));
    editor->SetState(sfActive, false);
    // Losing the active state switches the commands off by itself, without a call of
    // UpdateCommands.
    EXPECT_FALSE(TView::CommandEnabled(cmSave));
}

// Typing keeps the editor's last answer about the clipboard; the menu asks
// again before it takes Paste by its key, so a clipboard file another
// program wrote meanwhile is taken, and one removed meanwhile is not.
TEST_F(EditorTest, MenuKeyFindsAClipboardFileChangedWhileTyping) {
    SetText({"abc"}, 3, 1);
    auto* bar = new TMenuBar(TRect(0, 0, 40, 1),
                             TMenu{TSubMenu("~E~dit", kbAltE) + TMenuItem("~P~aste", cmPaste, kbShiftIns, 0, "Shift-Ins")});
    program.Insert(bar);
    editor->SetState(sfActive, true);
    // Sends Shift-Ins to the menu bar alone. A handled event is cleared to evNothing, so the
    // result tells whether the bar took the key.
    auto shiftIns = [&] {
        TEvent event = KeyEvent(kbShiftIns);
        bar->HandleEvent(event);
        return event.what == evNothing;
    };
    // Typed while there is no clipboard file, so the answer the editor keeps is that nothing can
    // be pasted.
    Key('x');
    dir.Write("Block.tmp", "Z");
    Key('y');
    EXPECT_TRUE(shiftIns()) << "the file written while typing";
    EXPECT_TRUE(TView::CommandEnabled(cmPaste));
    std::filesystem::remove(dir.Path() + "/Block.tmp");
    Key('z');
    EXPECT_FALSE(shiftIns()) << "the file removed while typing";
    EXPECT_FALSE(TView::CommandEnabled(cmPaste));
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
    EXPECT_EQ(editor->Doc.CurY, 3);
    // The bars were attached for this test only; the editor lets go of them before the fixture is
    // torn down.
    editor->HScrollBar = editor->VScrollBar = nullptr;
}

}  // namespace

namespace {

// A move or a save after the cursor went to another line must not store
// the line it came from over the one it is on.
TEST_F(EditorTest, MoveBlockAfterCursorKeysKeepsEveryLine) {
    SetText({"Hello", "x", "My"}, 0, 3);
    editor->Doc.Block = TRect(0, 3, 2, 3);
    Key(kbCtrlPgUp);
    Key(kbCtrlK);
    Key(0x2F76, 0, 0x2F);  // v
    EXPECT_EQ(Text(), (std::vector<std::string>{"MyHello", "x", ""}));
}

// A text not loaded whole is saved over its file only when the user
// agrees, and is asked once; another name is not asked.
TEST_F(EditorTest, SavingACutTextOverItsFileAsksOnce) {
    // The line is 46 characters longer than the store holds, so loading cuts it and reports the
    // text as incomplete.
    const std::string old = std::string(TLineStore::MaxLineLength + 46, 'x') + "\n";
    const std::string name = dir.Write("cut.txt", old);
    ASSERT_FALSE(LoadFile(name).Complete);
    editor->Doc.FileName = name;
    // Sets the reply the scripted dialog will give; the dialogs asked for are collected in
    // dialogs.
    answers[dlgSaveIncomplete] = cmNo;
    Command(cmSave);
    EXPECT_EQ(dialogs, std::vector<int>{dlgSaveIncomplete});
    EXPECT_EQ(TTestDir::Read(name), old) << "No abandons the save";

    answers[dlgSaveIncomplete] = cmYes;
    Command(cmSave);
    // After a Yes the cut text replaces the file, so the 46 characters beyond the limit are gone
    // from it.
    EXPECT_EQ(TTestDir::Read(name), std::string(TLineStore::MaxLineLength, 'x') + "\n");
    // Emptied so that a question asked by the third save would stand out from the two already
    // listed.
    dialogs.clear();
    Command(cmSave);
    EXPECT_TRUE(dialogs.empty()) << "agreed once for the text";
}

TEST_F(EditorTest, SaveAfterCursorKeysKeepsEveryLine) {
    SetText({"one", "two"}, 2, 1);
    CurFileName = dir / "msg.txt";
    Key(kbDown);
    Command(cmSave);
    EXPECT_NE(TTestDir::Read(dir / "msg.txt").find("one\ntwo\n"), std::string::npos);
}

}  // namespace
