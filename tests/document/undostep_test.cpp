// Undo round trips: an edit, then Undo, gives back the text and the cursor.
// Lines are compared without trailing blanks, which no operation counts.

#include <functional>

#include "state/undojournal.h"
#include "tests/document/typingfixture.h"
#include "text/strutil.h"

namespace {

// Checks that Undo returns the text and cursor an edit started from, and probes the journal itself
// at its edges. The table test loads a text, runs the edit, undoes it once and compares lines
// without their trailing blanks. The other tests look at where a typing group ends, at Undo
// without a usable clipboard, at a step whose first part is gone and at the journal's size. The
// editor and the test share UndoLog, so its count shows whether a step was used up or dropped.
class UndoStep : public TypingTest {
protected:
    std::vector<std::string> Trimmed() const {
        std::vector<std::string> out;
        for (const std::string& line : Text()) out.push_back(RTrim(line));
        return out;
    }
    // Trims the expected lines in the same way, since a case such as CtrlBackspace loads text that
    // itself ends in blanks.
    static std::vector<std::string> Trimmed(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& line : lines) out.push_back(RTrim(line));
        return out;
    }
};

// One edit with its start position and the cursor expected after Undo. The edit is a closure, so
// it can set modes or tables after the text is loaded.
struct TRoundTrip {
    const char* name;
    std::vector<std::string> lines;
    TPoint from;
    std::function<void()> edit;
    TPoint cursorAfterUndo;
};

TEST_F(UndoStep, OneUndoTakesBackOneEdit) {
    const TRoundTrip cases[] = {
        {"TypedWord", {"ab"}, {1, 1}, [this] { Type("xyz"); }, {1, 1}},
        {"ThreeBackspaces", {"abcdef"}, {5, 1},
         [this] { for (int i = 0; i < 3; ++i) Key(kbBack); }, {5, 1}},
        {"TwoDeletes", {"abcdef"}, {1, 1}, [this] { Key(kbDel); Key(kbDel); }, {1, 1}},
        {"Overwrite", {"abcdef"}, {1, 1},
         [this] { Overwrite = true; Type("XY"); Overwrite = false; }, {1, 1}},
        {"OverwritePastTheEnd", {"ab"}, {1, 1},
         [this] { Overwrite = true; Type("XYZ"); Overwrite = false; }, {1, 1}},
        {"Enter", {"abc def"}, {4, 1}, [this] { Key(kbEnter); }, {4, 1}},
        {"EnterWithQuoteContinuation", {" XY> quoted  text"}, {12, 1}, [this] { Key(kbEnter); }, {12, 1}},
        {"EnterWithAutoIndent", {"  abc def"}, {6, 1},
         [this] { EditorOptions.EditorFlags = efAutoIndent; Key(kbEnter); }, {6, 1}},
        {"DelJoinWithQuotePrefix", {"> first", ">> second"}, {7, 1}, [this] { Key(kbDel); }, {7, 1}},
        {"BackspaceJoinWithQuotePrefix", {"> ab", "> cd"}, {0, 2}, [this] { Key(kbBack); }, {0, 2}},
        {"CtrlBackspace", {"foo, bar  "}, {10, 1}, [this] { Key(kbCtrlBack); }, {10, 1}},
        {"Tab", {"ab"}, {1, 1}, [this] { Key(kbTab); }, {1, 1}},
        {"CtrlY", {"one", "two", "three"}, {2, 2}, [this] { Key(kbCtrlY); }, {2, 2}},
        {"CtrlU", {"one", "two"}, {0, 2},
         [this] { DeletedLines.SetLine(1, U"back"); Key(kbCtrlU); }, {0, 2}},
        {"Completion", {""}, {0, 1},
         [this] {
             // Typing "btw" leaves two steps, the letters and the expansion. The closure undoes
             // the expansion itself, which leaves the letters for the Undo in the loop.
             CompletionTable[0] = {U"btw", U"by the way"};
             CompletionCount = 1;
             Type("btw");
             Command(cmUndo);  // the expansion first
             EXPECT_EQ(RTrim(Cp866Line(Lines, 1)), "btw");
         },
         {0, 1}},
    };
    for (const TRoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        // The auto indent case turns a flag on inside its edit; clearing the flags here keeps it
        // out of the rows that follow.
        EditorOptions.EditorFlags = 0;
        Load(c.lines, c.from.x, c.from.y);
        c.edit();
        // Guards against an edit that changed nothing, for which the Undo check below would mean
        // little.
        EXPECT_NE(Trimmed(), Trimmed(c.lines));
        Command(cmUndo);
        EXPECT_EQ(Trimmed(), Trimmed(c.lines));
        EXPECT_EQ(Cursor(), c.cursorAfterUndo);
        // Undo must not leave a marked block behind, nor a last kind that could let later typing
        // join the step just undone.
        EXPECT_FALSE(editor->Doc.BlockMarked());
        EXPECT_EQ(editor->Doc.LastUndoKind, 0);
    }
}

TEST_F(UndoStep, AClosedTypingGroupIsAStepOfItsOwn) {
    Load({""}, 0, 1);
    Type("one");
    // Without this call both words would form one group, and the first Undo would remove them
    // together.
    editor->Doc.EndTypingGroup();  // a mouse click or a cursor key
    Type(" two");
    Command(cmUndo);
    EXPECT_EQ(RTrim(Cp866Line(Lines, 1)), "one");
    Command(cmUndo);  // the cursor record between is no step of its own
    EXPECT_EQ(RTrim(Cp866Line(Lines, 1)), "");
    EXPECT_EQ(UndoLog.Count(), 0);
    Command(cmUndo);  // an empty journal does nothing
    EXPECT_EQ(RTrim(Cp866Line(Lines, 1)), "");
}

// The journal holds the text itself: no clipboard file is written or
// needed, so a full or missing settings directory does not stop Undo.
TEST_F(UndoStep, UndoNeedsNoClipboardFile) {
    Load({"one", "two"}, 0, 1);
    // Puts known bytes in the clipboard file so that a write by Ctrl-Y or Undo would show up in
    // the comparison below.
    dir.Write("Block.tmp", "clip\r\n");
    Key(kbCtrlY);
    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ClipboardBytes(), "clip\r\n");

    Key(kbCtrlY);
    // The directory is changed after the line is deleted, so Undo alone runs with a path that does
    // not exist; it must restore the line and open no dialog.
    ProgramDir = dir.Path() + "/missing/";
    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(UndoStep, ATrimmedStepIsDroppedWithoutTouchingTheText) {
    Load({"abc"}, 0, 1);
    JournalLine(U"lost");  // the second line of a step whose first was trimmed
    // The record claims two deleted lines while the journal holds the text of only one. Undo has
    // to discard the whole step, since putting back the one line would restore half an edit.
    JournalDeleted(TPoint{0, 1}, 2);
    Command(cmUndo);
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(UndoLog.Count(), 0);
}

TEST_F(UndoStep, TheJournalStaysNearSixHundredEntriesWhileTyping) {
    Load({""}, 0, 1);
    for (int i = 0; i < 400; ++i) {
        Type("a");
        // Closing the group and moving the cursor keeps the 400 letters from merging into one
        // step, so the journal really grows.
        editor->Doc.EndTypingGroup();
        Key(kbHome);
    }
    EXPECT_LE(UndoLog.Count(), 602);
    while (UndoLog.Count() > 0) Command(cmUndo);
    // The loop above ends only if each Undo takes something off the journal, even at the trimmed
    // end. Just the line count is checked, because letters whose steps were trimmed can't be taken
    // back.
    EXPECT_EQ(Lines.Count(), 1);
}

}  // namespace
