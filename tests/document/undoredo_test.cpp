// One command, one step: each command that changes the text is taken back
// whole by one Undo, with the cursor and the block as they were, and put
// back by one Redo, with the cursor and the block as they were after it.
// Lines are compared without trailing blanks, which no operation counts.

#include <functional>

#include "document/editordialog.h"
#include "document/macros.h"
#include "document/search.h"
#include "editor/editorcommands.h"
#include "state/undojournal.h"
#include "tests/document/typingfixture.h"
#include "text/strutil.h"

namespace {

// Runs editing commands against a small text and compares snapshots of text, cursor and block
// taken before the command, after it, after Undo and after Redo. A table of commands goes through
// the same cycle in one loop, and further tests follow wraps, the emptying of the redo list and a
// long mixed run. Commands that open a dialog are answered by a replaced EditorDialog handler, and
// such globals have to be put back so that they don't leak into the next case or test.
constexpr std::uint8_t kScanR = 0x13;  // the R key, second key of Ctrl-Q R

// The snapshot that counts as "the same state". The defaulted comparison covers every field, so a
// field added here becomes part of what Undo and Redo must restore, and PrintTo should show it
// too.
struct TDocumentState {
    std::vector<std::string> text;  // without trailing blanks
    TPoint cursor;
    TRect block;
    bool column = false;

    friend bool operator==(const TDocumentState&, const TDocumentState&) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the same namespace as TDocumentState.
void PrintTo(const TDocumentState& s, std::ostream* os) {
    *os << testing::PrintToString(s.text) << " cursor (" << s.cursor.x << "," << s.cursor.y << ") block ("
        << s.block.a.x << "," << s.block.a.y << ")-(" << s.block.b.x << "," << s.block.b.y << ")"
        << (s.column ? " column" : "");
}

class UndoRedo : public TypingTest {
protected:
    // Both are globals that the cases overwrite. The handlers installed by the tests may capture
    // this fixture, so they must not stay in EditorDialog after it is destroyed.
    ~UndoRedo() override {
        MacroTable = TMacroTable{};
        EditorDialog = NullEditorDialog;
    }
    TDocumentState State() const {
        TDocumentState s;
        // Typing in insert mode may leave a blank at the line end, so the raw text could differ
        // between two states that count as equal.
        for (const std::string& line : Text()) s.text.push_back(RTrim(line));
        s.cursor = Cursor();
        s.block = editor->Doc.Block;
        s.column = editor->Doc.ColumnBlock;
        return s;
    }
    // The command takes two key events: the prefix, then an event with no key code that carries
    // only the scan code. The second key is thus given by its place on the keyboard and not by a
    // letter.
    void CtrlK(std::uint8_t scan) {
        Key(kbCtrlK);
        Key(kbNoKey, 0, scan);
    }
    void CtrlQ(std::uint8_t scan) {
        Command(cmCtrlQ);  // the status line's key
        Key(kbNoKey, 0, scan);
    }
    // Answers the file dialog with `name`, the Replace dialog with a Replace
    // all of `find` by `replace` without prompts.
    void AnswerDialogs(const std::string& name, const TText& find = {}, const TText& replace = {}) {
        // The handler runs later, when the command opens its dialog, so it holds copies of the
        // three arguments; references could dangle by then. Dialogs other than the two known ones
        // are cancelled.
        EditorDialog = [name, find, replace](int dialog, TEditorDialogInfo info) -> std::uint16_t {
            if (dialog == dlgFileDialog) {
                // The info is a variant whose alternative must match the dialog number; std::get
                // throws if the two disagree.
                std::get<TFileDialogRec*>(info)->Name = name;
                return cmOK;
            }
            if (dialog == dlgReplace) {
                TReplaceDialogRec* rec = std::get<TReplaceDialogRec*>(info);
                rec->Find = find;
                rec->Replace = replace;
                rec->Options = srReplaceAll;
                return cmOK;
            }
            return cmCancel;
        };
    }
};

// One row of the table: the starting text, cursor and block, and the command as a closure. The
// closure runs only after the loop has loaded the row, so setup that must survive the loop's
// resets belongs inside it.
struct TStepCase {
    const char* name;
    std::vector<std::string> lines;
    TPoint cursor;
    TRect block;  // x -1: none
    bool column;
    std::function<void()> command;
};

TEST_F(UndoRedo, EachCommandIsOneStepBackAndForth) {
    const TRect none(-1, -1, -1, -1);
    const std::vector<std::string> five{"one", "two", "three", "four", "five"};
    const std::vector<std::string> para{"a b c d e f g h i j", "k l", "", "last"};
    // The dialog cases need a real file to read, so it is written once and its path is copied into
    // their closures.
    const std::string framed = dir.Write("framed.txt", "first\nsecond\n");
    const TStepCase cases[] = {
        // The fault: a move towards the start, then one Undo.
        {"MoveUp", five, {0, 2}, TRect(0, 4, 0, 5), false, [this] { CtrlK(0x2F); }},
        {"MoveDown", five, {0, 5}, TRect(0, 1, 0, 3), false, [this] { Command(cmBlockMove); }},
        {"MoveColumn", {"abcd", "efgh", "ijkl"}, {4, 3}, TRect(1, 1, 3, 2), true, [this] { Command(cmBlockMove); }},
        {"MoveWithinALine", {"abXYcdef"}, {6, 1}, TRect(2, 1, 4, 1), false, [this] { Command(cmBlockMove); }},
        {"CopyBlock", five, {1, 5}, TRect(1, 1, 2, 3), false, [this] { CtrlK(0x2E); }},
        {"Cut", five, {0, 1}, TRect(1, 2, 2, 4), false, [this] { Command(cmCut); }},
        {"CutColumn", {"abcdef", "gh", "mnopqr"}, {0, 1}, TRect(4, 3, 1, 1), true, [this] { Command(cmCut); }},
        {"Clear", five, {2, 3}, TRect(0, 2, 0, 4), false, [this] { Command(cmClear); }},
        {"Paste", five, {1, 2}, none, false,
         [this] {
             // Paste takes its text from this file, so it is written just before the command.
             dir.Write("Block.tmp", "x\r\ny\r\n");
             Command(cmPaste);
         }},
        {"Justify", para, {3, 1}, TRect(0, 1, 0, 3), false,
         [this] {
             // The margin is set inside the closure because the loop resets the options before
             // running it.
             EditorOptions.RightMargin = 12;
             Command(cmJustify);
         }},
        {"AlignRight", para, {0, 4}, TRect(0, 1, 3, 2), false,
         [this] {
             EditorOptions.RightMargin = 12;
             Command(cmAlignRight);
         }},
        {"AlignLeft", {"   a b", "   c"}, {0, 1}, TRect(0, 1, 1, 2), false, [this] { Command(cmAlignLeft); }},
        {"AlignCenter", para, {0, 1}, TRect(0, 1, 0, 3), false,
         [this] {
             EditorOptions.RightMargin = 30;
             Command(cmAlignCenter);
         }},
        {"DeleteQuotes", {"Hi", "> a", "> b", "", "reply"}, {3, 2}, none, false, [this] { Command(cmDeleteQuotes); }},
        {"ReplaceAll", {"a b a", "b a", "a"}, {0, 1}, none, false,
         [this] {
             AnswerDialogs("", U"a", U"xyz");
             Command(cmReplace);
         }},
        {"BracketedPaste", five, {2, 2}, none, false,
         [this] {
             TEvent event;
             event.what = evPaste;
             event.paste.text = U"p\r\nq\nr";
             editor->HandleEvent(event);
         }},
        {"PasteFromFile", five, {0, 3}, none, false,
         [this, framed] {
             AnswerDialogs(framed);
             Command(cmPasteFrom);
         }},
        {"PasteAsUue", five, {0, 3}, none, false,
         [this, framed] {
             AnswerDialogs(framed);
             Command(cmPasteUue);
         }},
        {"MacroText", five, {1, 1}, TRect(0, 1, 3, 1), false,
         [this] {
             MacroTable[0] = TMacroEntry{kbF8, "macro"};
             Key(kbF8);
         }},
        {"UpperCase", {"abc", "def"}, {0, 1}, TRect(1, 1, 2, 2), false, [this] { CtrlK(0x1A); }},
        {"LowerCaseColumn", {"ABC", "DEF"}, {0, 1}, TRect(1, 1, 2, 2), true, [this] { CtrlK(0x1B); }},
        {"Indent", five, {1, 2}, TRect(0, 2, 2, 3), false, [this] { CtrlK(0x17); }},
        {"Unindent", {" a", "  b", "c"}, {1, 2}, TRect(0, 1, 1, 3), false, [this] { CtrlK(0x16); }},
        {"LayoutOfTheWordBeforeTheCursor", {"ok ghbdtn"}, {9, 1}, none, false, [this] { CtrlQ(kScanR); }},
        {"LayoutOfABlock", {"ghbdtn", "vbh"}, {0, 2}, TRect(0, 1, 3, 2), false, [this] { CtrlQ(kScanR); }},
        {"DeleteLine", five, {2, 3}, none, false, [this] { Key(kbCtrlY); }},
        {"DeleteTheLastLine", five, {2, 5}, none, false, [this] { Key(kbCtrlY); }},
        {"TypedWord", five, {3, 1}, none, false, [this] { Type(" and"); }},
        {"DuplicateLine", five, {1, 2}, none, false, [this] { Command(cmDuplicateLine); }},
    };
    for (const TStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may change the margin or other options; without this reset its values would reach
        // the next row. The defaults may turn auto wrap on, so it is switched off again right
        // after.
        EditorOptions = DefaultEditorOptions();
        EditorOptions.AutoWrap = 0;
        Load(c.lines, c.cursor.x, c.cursor.y);
        editor->Doc.Block = c.block;
        editor->Doc.ColumnBlock = c.column;
        const TDocumentState before = State();
        c.command();
        const TDocumentState after = State();
        // A command that did nothing would pass the Undo comparison without proving anything, so
        // the text has to change first.
        ASSERT_NE(after.text, before.text);

        Command(cmUndo);
        EXPECT_EQ(State(), before);
        // One Undo must use up the whole journal. A command recorded as two steps could restore
        // the text here only in part, or leave something behind that this catches.
        EXPECT_FALSE(editor->Doc.CanUndo()) << "the command left more than one step";
        ASSERT_TRUE(editor->Doc.CanRedo());

        Command(cmRedo);
        EXPECT_EQ(State(), after);
        EXPECT_FALSE(editor->Doc.CanRedo());

        // The second Undo shows that Redo wrote a complete step back to the journal and did not
        // just repeat the text change.
        Command(cmUndo);
        EXPECT_EQ(State(), before) << "the step goes back and forth";
        // Replaces any handler the case installed, so an unexpected dialog in a later case is
        // recorded and cancelled instead of being answered; the check after the loop reads that
        // list.
        EditorDialog = [this](int dialog, TEditorDialogInfo) -> std::uint16_t {
            dialogs.push_back(dialog);
            return cmCancel;
        };
    }
    EXPECT_TRUE(dialogs.empty()) << "no command or undo asked anything";
}

// A wrap is a step of its own, apart from the typing that caused it.
TEST_F(UndoRedo, AWrapIsUndoneApartFromItsTyping) {
    EditorOptions.AutoWrap = 1;
    EditorOptions.RightMargin = 10;
    Load({"hello wor"}, 9, 1);
    Type("ld");
    const TDocumentState wrapped = State();
    ASSERT_EQ(wrapped.text, (std::vector<std::string>{"hello", "world"}));
    Command(cmUndo);  // the "d" typed after the wrap
    EXPECT_EQ(State().text, (std::vector<std::string>{"hello", "worl"}));
    Command(cmUndo);  // the wrap
    EXPECT_EQ(State().text, (std::vector<std::string>{"hello worl"}));
    EXPECT_EQ(Cursor(), (TPoint{10, 1}));
    Command(cmUndo);  // the "l" that caused it
    EXPECT_EQ(State().text, (std::vector<std::string>{"hello wor"}));
    EXPECT_EQ(Cursor(), (TPoint{9, 1}));
    for (int i = 0; i < 3; ++i) Command(cmRedo);
    EXPECT_EQ(State(), wrapped);
}

TEST_F(UndoRedo, ANewChangeEmptiesTheRedoList) {
    Load({"abc"}, 3, 1);
    Type("def");
    // Home ends the typing group, so "def" and "x" are separate steps and the two Undos below take
    // them back in turn.
    Key(kbHome);
    Type("x");
    Command(cmUndo);
    Command(cmUndo);
    ASSERT_EQ(State().text, (std::vector<std::string>{"abc"}));
    ASSERT_TRUE(editor->Doc.CanRedo());
    // Redoes "def" only. The "x" stays in the redo list, which is what the new typing further down
    // has to throw away.
    Command(cmRedo);
    EXPECT_EQ(State().text, (std::vector<std::string>{"abcdef"}));

    Key(kbEnd);  // moving is no change: the redo list stays
    EXPECT_TRUE(editor->Doc.CanRedo());
    Type("!");
    EXPECT_FALSE(editor->Doc.CanRedo());
    Command(cmRedo);  // nothing to redo: nothing happens
    EXPECT_EQ(State().text, (std::vector<std::string>{"abcdef!"}));
    Command(cmUndo);
    Command(cmUndo);
    EXPECT_EQ(State().text, (std::vector<std::string>{"abc"}));
}

// Many steps back and forth, mixed kinds, give the same texts again.
TEST_F(UndoRedo, ARunOfStepsGoesBackAndForth) {
    Load({"one two", "three", "four"}, 0, 1);
    // states[0] is the loaded text and states[i] the state after edit i, so undoing edit i must
    // give the text of states[i - 1].
    std::vector<TDocumentState> states{State()};
    const std::function<void()> edits[] = {
        [this] { Type("alpha "); },
        [this] { Key(kbEnter); },
        [this] {
            // The block is set by hand because the earlier edits have moved the lines; the scan
            // code that follows is the upper case command of the table above.
            editor->Doc.Block = TRect(0, 2, 3, 3);
            CtrlK(0x1A);
        },
        [this] { Key(kbCtrlY); },
        [this] { Command(cmBlockCopy); },
        [this] { Key(kbBack); },  // joins the line onto the one above
        [this] { CtrlK(0x17); },
    };
    for (const auto& edit : edits) {
        edit();
        Key(kbDown);  // ends a typing group
        states.push_back(State());
    }
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        Command(cmUndo);
        // Only the texts are compared: each state was recorded after the Down key, so its cursor
        // is not the one the command left.
        EXPECT_EQ(State().text, states[i - 1].text) << "undo " << i;
    }
    // Seven edits were undone by seven Undos, so an empty list here means none of them left an
    // extra step.
    EXPECT_FALSE(editor->Doc.CanUndo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        Command(cmRedo);
        EXPECT_EQ(State().text, states[i].text) << "redo " << i;
    }
    EXPECT_FALSE(editor->Doc.CanRedo());
}

}  // namespace
