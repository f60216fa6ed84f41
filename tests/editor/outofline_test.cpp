// Every command and editing key with the cursor or the block beyond the ends
// of short lines: the cursor may stand anywhere up to the last column, the
// block's columns too, and a dialog field may come back empty. Nothing may
// throw (the event loop does not catch), and the text, the cursor and the
// journal must stay within their limits, through an Undo of everything too.

#include <fstream>
#include <functional>

#include "system/cp866.h"
#include "document/columnlimits.h"
#include "document/search.h"
#include "document/formatblock.h"
#include "state/undojournal.h"
#include "tests/support/editorfixture.h"

namespace {

// A start position for the whole list of actions. Neither the cursor nor the block has to lie on
// existing text.
struct TSituation {
    const char* name;
    TPoint cursor;
    TRect block;  // (-1, -1, -1, -1): none
    bool columnBlock;
};

// Three short lines (one a quote, so quote handling runs as well) and an
// empty last one.
const std::vector<std::string> ShortLines = {"ab cd", "  > quoted", "ef", ""};

const TSituation Situations[] = {
    {"CursorFarRight", {200, 1}, TRect(-1, -1, -1, -1), false},
    {"CursorAtTheLastColumn", {MaxCursorColumn, 2}, TRect(-1, -1, -1, -1), false},
    {"CursorBelowTheText", {120, 5}, TRect(-1, -1, -1, -1), false},
    {"StreamBlockBeyondEnds", {120, 2}, TRect(40, 1, 90, 3), false},
    {"ColumnBlockBeyondEnds", {120, 2}, TRect(40, 1, 90, 3), true},
    {"ReversedBlockBeyondEnds", {3, 4}, TRect(MaxCursorColumn - 5, 3, 60, 1), false},
    {"BlockAtTheLastColumn", {0, 1}, TRect(1, 1, MaxCursorColumn, 2), true},
};

// Holds the setup and the checks; the class derived from it adds the parameter.
class OutOfLineTest : public EditorTest {
protected:
    // Sets up the text and one situation, with a clipboard, a macro and
    // scripted answers that let every dialog go ahead.
    void Prepare(const TSituation& s) {
        // One editor serves all the actions of a situation, so whatever an action may have changed
        // is set anew here: text, cursor, block, modes, journal, macros and search texts. A
        // setting left out would let one action's result depend on those before it.
        SetText(ShortLines, s.cursor.x, s.cursor.y);
        editor->Doc.Block = s.block;
        editor->Doc.ColumnBlock = s.columnBlock;
        editor->Doc.BlockShown = true;
        editor->Doc.EditMode = emText;
        Overwrite = false;
        // Leaves just the steps of the coming action for the undo loop of the test.
        UndoLog.Clear();
        // Binary mode keeps the line ends as written. The stream is a temporary, so the file is
        // complete and closed at the end of this statement, before an action can read it.
        std::ofstream(ClipboardFileName(), std::ios::binary) << "one\r\ntwo words\r\n";
        MacroTable = TMacroTable{};
        // The key that the "Macro" action presses.
        MacroTable[0] = {kbF9, "macro text"};
        FindText = TextFromCp866("d");
        // "d" occurs in the first two lines, and the longest replacement allowed makes them grow
        // as much as one hit can.
        ReplaceText = TextFromCp866(std::string(MaxSearchTextLength, 'R'));
        answers = {{dlgFind, cmOK}, {dlgReplace, cmOK}, {dlgReplacePrompt, cmYes}, {dlgAsciiTable, 0x4100}};
    }

    // Checks the cursor and the length of each line. The cursor may stand one line below the text,
    // hence Count() + 1; the parameter names the action in the failure message.
    void ExpectWithinLimits(const char* what) const {
        EXPECT_GE(editor->Doc.CurX, 0) << what;
        EXPECT_LE(editor->Doc.CurX, MaxCursorColumn) << what;
        EXPECT_GE(editor->Doc.CurY, 1) << what;
        EXPECT_LE(editor->Doc.CurY, Lines.Count() + 1) << what;
        for (int y = 1; y <= Lines.Count(); ++y)
            EXPECT_LE(static_cast<int>(Lines.GetLine(y).size()), TLineStore::MaxLineLength) << what << " line " << y;
    }
};

void Press(TMessageEditor& editor, TKeyCode code, std::uint8_t modifiers = 0) {
    TEvent event = KeyEvent(code, modifiers);
    editor.HandleEvent(event);
}

// Ctrl-K (a key) or Ctrl-Q (a command, as the status line sends it) and
// the second key, given by its physical key.
void PrefixKey(TMessageEditor& editor, bool ctrlQ, std::uint8_t scan) {
    if (ctrlQ)
        editor.SendCommand(cmCtrlQ);
    else
        Press(editor, kbCtrlK, kbCtrlShift);
    // The scan code goes in the high byte and the character byte stays zero: 0x12 becomes 0x1200.
    Press(editor, static_cast<TKeyCode>(scan << 8));
}

// One thing to do to a prepared editor. All actions share one signature so that a single loop can
// run them; the directory serves those that need a file and the terminal those that need queued
// mouse events.
struct TAction {
    const char* name;
    std::function<void(TMessageEditor&, const TTestDir&, THeadlessTerminal&)> run;
};

TAction CommandAction(const char* name, std::uint16_t command) {
    // The command is captured by value because the function is kept in the static list and called
    // long after this one has returned. The name is kept as a pointer, so it has to be a string
    // literal or live as long.
    return {name, [command](TMessageEditor& e, const TTestDir&, THeadlessTerminal&) { e.SendCommand(command); }};
}

TAction KeyAction(const char* name, TKeyCode code, std::uint8_t modifiers = 0) {
    return {name, [code, modifiers](TMessageEditor& e, const TTestDir&, THeadlessTerminal&) { Press(e, code, modifiers); }};
}

// The list is built on the first call and shared by all situations. That is why the actions get
// the editor as an argument and capture none: each test has an editor of its own.
const std::vector<TAction>& Actions() {
    static const std::vector<TAction> actions = {
        CommandAction("Cut", cmCut),
        CommandAction("Copy", cmCopy),
        CommandAction("Paste", cmPaste),
        CommandAction("Clear", cmClear),
        CommandAction("Find", cmFind),
        CommandAction("Replace", cmReplace),
        CommandAction("SearchAgain", cmSearchAgain),
        CommandAction("ReverseSearch", cmReverseSearch),
        CommandAction("Justify", cmJustify),
        CommandAction("AlignRight", cmAlignRight),
        CommandAction("AlignLeft", cmAlignLeft),
        CommandAction("AlignCenter", cmAlignCenter),
        CommandAction("BlockMove", cmBlockMove),
        CommandAction("BlockCopy", cmBlockCopy),
        CommandAction("AsciiTable", cmAsciiTable),
        CommandAction("BlockMode", cmBlockMode),
        CommandAction("DeleteQuotes", cmDeleteQuotes),
        CommandAction("InsertDate", cmInsertDate),
        CommandAction("InsertTime", cmInsertTime),
        CommandAction("DuplicateLine", cmDuplicateLine),
        CommandAction("Indent", cmIndent),
        CommandAction("Unindent", cmUnindent),
        CommandAction("UpperCase", cmUpperCase),
        CommandAction("LowerCase", cmLowerCase),
        KeyAction("Type", 0x1E61),
        KeyAction("Del", kbDel),
        KeyAction("Backspace", kbBack),
        KeyAction("CtrlBackspace", kbCtrlBack),
        KeyAction("Enter", kbEnter),
        KeyAction("Tab", kbTab),
        KeyAction("CtrlY", kbCtrlY),
        KeyAction("CtrlU", kbCtrlU),
        KeyAction("Home", kbHome),
        KeyAction("End", kbEnd),
        KeyAction("Left", kbLeft),
        KeyAction("Right", kbRight),
        KeyAction("Up", kbUp),
        KeyAction("Down", kbDown),
        KeyAction("CtrlLeft", kbCtrlLeft),
        KeyAction("CtrlRight", kbCtrlRight),
        KeyAction("ShiftLeft", kbLeft, kbLeftShift),
        KeyAction("ShiftDown", kbDown, kbLeftShift),
        KeyAction("Macro", kbF9),
        {"OverwriteType", [](TMessageEditor& e, const TTestDir&, THeadlessTerminal&) {
             Press(e, kbIns);
             Press(e, 0x1E61);
         }},
        {"ToLatinLayout", [](TMessageEditor& e, const TTestDir&, THeadlessTerminal&) { PrefixKey(e, true, 0x12); }},
        {"ToCyrillicLayout", [](TMessageEditor& e, const TTestDir&, THeadlessTerminal&) { PrefixKey(e, true, 0x13); }},
        {"MarkBlockEnd", [](TMessageEditor& e, const TTestDir&, THeadlessTerminal&) { PrefixKey(e, false, 0x25); }},
        {"LineDrawing", [](TMessageEditor& e, const TTestDir&, THeadlessTerminal&) {
             // The command comes first, because Shift with an arrow key marks a block in text
             // mode.
             e.SendCommand(cmLineDrawing);
             Press(e, kbRight, kbLeftShift);
             Press(e, kbDown, kbLeftShift);
         }},
        {"FramedFile", [](TMessageEditor& e, const TTestDir& d, THeadlessTerminal&) { e.Doc.InsertFramedFile(d.Write("in.txt", "x\r\ny\r\n")); }},
        {"MouseDrag", [](TMessageEditor& e, const TTestDir&, THeadlessTerminal& terminal) {
             // The move and the release are queued before the press is handled, so that they are
             // waiting when the editor follows the drag inside HandleEvent. The drag runs
             // backward, from the right edge of row 2 to the top left corner.
             terminal.PushMouse(evMouseMove, TPoint{0, 0}, mbLeftButton);
             terminal.PushMouse(evMouseUp, TPoint{0, 0}, 0);
             TEvent press;
             press.what = evMouseDown;
             press.mouse.where = TPoint{e.size.x - 1, 2};
             press.mouse.buttons = mbLeftButton;
             e.HandleEvent(press);
         }},
        {"UueFile", [](TMessageEditor& e, const TTestDir& d, THeadlessTerminal&) { e.Doc.InsertUueFile(d.Write("in.bin", "\x01\x02")); }},
    };
    return actions;
}

// Lets GoogleTest print a situation by its name. It is found through the argument's type, so it
// must stay in the namespace of TSituation.
void PrintTo(const TSituation& s, std::ostream* os) { *os << s.name; }

class OutOfLine : public OutOfLineTest, public ::testing::WithParamInterface<TSituation> {};

// For each action: prepare, run, check, draw, undo, check again. The checks are EXPECTs, so a
// failing action is reported by name and the loop goes on with the next.
TEST_P(OutOfLine, EveryActionKeepsTheTextAndCursorInBounds) {
    const TSituation& s = GetParam();
    for (const TAction& action : Actions()) {
        Prepare(s);
        EXPECT_NO_THROW(action.run(*editor, dir, terminal)) << action.name;
        ExpectWithinLimits(action.name);
        // Drawn on its own as well, since a cursor or block out of range may do no harm until the
        // rows are painted.
        EXPECT_NO_THROW(editor->Draw()) << action.name;
        // Ends when the journal is empty; the bound of 50 keeps the loop finite even if an undo
        // left its step in the journal.
        for (int n = 0; n < 50 && UndoLog.Count() > 0; ++n) EXPECT_NO_THROW(editor->SendCommand(cmUndo)) << action.name;
        ExpectWithinLimits(action.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, OutOfLine, ::testing::ValuesIn(Situations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
