// The document on its own, without a view or a terminal: typing, blocks,
// undo, search and replace, and paragraph formatting change the text, the
// cursor and the block as the editor's commands rely on.

#include "document/document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/documentstate.h"
#include "document/formatblock.h"
#include "document/search.h"
#include "state/config.h"
#include "state/globals.h"
#include "tests/support/tempdir.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

// The document's listener as a test sees it: refusals counted, the clock fixed.
struct TRecordingListener : TDocumentListener {
    int Refused = 0;
    void EditRefused() override { ++Refused; }
    TDateTime Now() const override {
        TDateTime t;
        t.year = 2027, t.month = 1, t.day = 2, t.hour = 5, t.minute = 6, t.second = 7;
        return t;
    }
};

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() {
        EditorOptions = DefaultEditorOptions();
        EditorOptions.AutoWrap = 0;
        ProgramDir = dir.Path() + "/";
        WinClipboard = false;
        Overwrite = false;
        DeletedLines.Clear();
        doc.Listener = &listener;
    }
    ~DocumentTest() override {
        UndoLog.Clear();
        Lines.Clear();
    }

    void Load(const std::vector<std::string>& lines, int x = 0, int y = 1) {
        Lines.Clear();
        UndoLog.Clear();
        for (const std::string& line : lines) Lines.SetLine(Lines.Count() + 1, line);
        doc.CurX = static_cast<std::int16_t>(x);
        doc.CurY = static_cast<std::int16_t>(y);
        doc.Modified = false;
        doc.LastUndoKind = 0;
        doc.UnmarkBlock();
        WorkLine = Lines.GetLine(y);
    }
    static std::vector<std::string> Text() {
        std::vector<std::string> out;
        for (int i = 1; i <= Lines.Count(); ++i) out.push_back(Lines.GetLine(i));
        return out;
    }
    void Type(const std::string& s) {
        for (char c : s) doc.TypeChar(c);
    }
    TPoint Cursor() const { return {doc.CurX, doc.CurY}; }
    void Undo() {
        WorkLine = Lines.GetLine(doc.CurY);
        doc.UndoLastStep();
    }

    TTestDir dir;
    TRecordingListener listener;
    TDocument doc;
};

TEST_F(DocumentTest, TypingInsertsOverwritesAndIsOneUndoStep) {
    Load({"ac"}, 1, 1);
    Type("b");
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(Cursor(), (TPoint{2, 1}));
    EXPECT_TRUE(doc.Modified);

    Overwrite = true;
    Type("XY");
    EXPECT_EQ(RTrim(Lines.GetLine(1)), "abXY");
    Overwrite = false;

    Load({"one"}, 3, 1);
    Type(" two");
    doc.SplitLine();
    Type("three");
    EXPECT_EQ(RTrim(Lines.GetLine(2)), "three");
    Undo();
    EXPECT_EQ(RTrim(Lines.GetLine(2)), "") << "consecutive typing is one step";
    Undo();
    Undo();
    ASSERT_EQ(Lines.Count(), 1);
    EXPECT_EQ(RTrim(Lines.GetLine(1)), "one");
}

TEST_F(DocumentTest, ALineThatWouldGrowTooLongIsRefusedWhole) {
    Load({std::string(TLineStore::MaxLineLength, 'x')}, 10, 1);
    const std::vector<std::string> before = Text();
    Lines.SetLine(1, std::string(TLineStore::MaxLineLength - 1, 'x'));
    doc.InsertAtCursor("12345");
    EXPECT_EQ(listener.Refused, 1);
    EXPECT_EQ(Lines.GetLine(1).size(), static_cast<std::size_t>(TLineStore::MaxLineLength - 1));
    EXPECT_FALSE(doc.Modified);
}

TEST_F(DocumentTest, BackspaceAndDeleteJoinLines) {
    Load({"ab", "cd"}, 0, 2);
    doc.Backspace();
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcd"}));
    EXPECT_EQ(Cursor(), (TPoint{2, 1}));
    Undo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(Cursor(), (TPoint{0, 2}));
    Load({"abcd"}, 2, 1);
    doc.DeleteChar();
    EXPECT_EQ(Text(), (std::vector<std::string>{"abd"}));
    Undo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcd"}));
}

TEST_F(DocumentTest, BlockDeleteCopyAndMove) {
    Load({"one", "two", "three"});
    doc.Block = TRect(0, 2, 0, 3);  // the whole line "two"
    ASSERT_TRUE(doc.DeleteBlock(true, true));
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "three"}));
    EXPECT_FALSE(doc.BlockMarked());
    Undo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "two", "three"}));

    Load({"one", "two", "three"}, 0, 1);
    doc.Block = TRect(0, 3, 5, 3);  // "three"
    doc.DuplicateBlock();
    EXPECT_EQ(Text(), (std::vector<std::string>{"threeone", "two", "three"}));

    Load({"one", "two", "three", "four"}, 0, 2);
    doc.Block = TRect(0, 4, 0, 5);  // the line "four", to the front of "two"
    Lines.SetLine(5, "");
    doc.Block = TRect(0, 4, 0, 5);
    doc.MoveBlock();
    EXPECT_EQ(Text(), (std::vector<std::string>{"one", "four", "two", "three", ""}));
}

TEST_F(DocumentTest, ColumnBlockDeleteKeepsTheRestOfEachLine) {
    Load({"abcdef", "ghijkl", "mn"});
    doc.ColumnBlock = true;
    doc.Block = TRect(1, 1, 3, 3);
    ASSERT_TRUE(doc.DeleteBlock(true, true));
    EXPECT_EQ(Text(), (std::vector<std::string>{"adef", "gjkl", "m"}));
    Undo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcdef", "ghijkl", "mn"}));
}

TEST_F(DocumentTest, FindAndReplaceMarkTheHitAndUndoAsOneStep) {
    Load({"alpha beta", "Beta gamma"});
    ASSERT_TRUE(doc.FindNext("beta", srForward | srFromCursor));
    EXPECT_EQ(Cursor(), (TPoint{10, 1}));
    EXPECT_EQ(doc.Block, TRect(6, 1, 10, 1));
    ASSERT_TRUE(doc.FindNext("beta", srForward | srFromCursor));
    EXPECT_EQ(Cursor(), (TPoint{4, 2})) << "not case-sensitive";
    EXPECT_FALSE(doc.FindNext("beta", srForward | srFromCursor | srCaseSensitive));

    ASSERT_TRUE(doc.ReplaceHit(4, "delta"));
    EXPECT_EQ(Text(), (std::vector<std::string>{"alpha beta", "delta gamma"}));
    EXPECT_EQ(Cursor(), (TPoint{5, 2}));
    Undo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"alpha beta", "Beta gamma"}));
}

TEST_F(DocumentTest, AReplacementThatWouldNotFitIsRefused) {
    Load({std::string(250, 'a') + "bb"}, 252, 1);
    doc.Block = TRect(250, 1, 252, 1);
    EXPECT_FALSE(doc.ReplaceHit(2, "123456789"));
    EXPECT_EQ(Lines.GetLine(1), std::string(250, 'a') + "bb");
}

TEST_F(DocumentTest, ParagraphsAreFormattedInMemoryAsOneUndoStep) {
    EditorOptions.ParagraphIndent = 0;
    EditorOptions.LeftMargin = 0;
    EditorOptions.RightMargin = 12;
    const std::vector<std::string> lines{"one two", "three four five", "six", "", "after"};
    Load(lines);
    doc.Block = TRect(0, 1, 0, 4);
    doc.FormatParagraphs(TAlignKind::Left);
    EXPECT_EQ(Text(), (std::vector<std::string>{"one two ", "three four ", "five six ", "", "after"}));
    EXPECT_EQ(Cursor(), (TPoint{0, 1}));
    EXPECT_TRUE(doc.Modified);
    Undo();
    EXPECT_EQ(Text(), lines);
}

TEST_F(DocumentTest, DateAndTimeComeFromTheListenersClock) {
    Load({""});
    ASSERT_TRUE(doc.InsertDate());
    EXPECT_EQ(Lines.GetLine(1), "02-01-2027");
    Load({""});
    ASSERT_TRUE(doc.InsertTime());
    EXPECT_EQ(Lines.GetLine(1), "05:06:07");
}

}  // namespace
