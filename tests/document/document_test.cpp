// The document on its own, without a view or a terminal: typing, blocks,
// undo, search and replace, and paragraph formatting change the text, the
// cursor and the block as the editor's commands rely on; wide characters
// and combining marks are never split; the case, search and layout rules
// follow the message's set. Texts are written here in UTF-8.

#include "document/document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/documentstate.h"
#include "document/formatblock.h"
#include "document/keyboardlayout.h"
#include "document/linedraw.h"
#include "document/search.h"
#include "state/config.h"
#include "state/globals.h"
#include "tests/support/envvar.h"
#include "tests/support/tempdir.h"
#include "text/linestore.h"
#include "text/strutil.h"
#include "text/unicode.h"

namespace {

// Gives the text as elements, not bytes: a wide character counts two (itself and its tail), a
// letter with its combining mark counts one. Sizes taken from T(...) can therefore serve as
// columns.
TText T(const std::string& utf8) { return TextFromUtf8(utf8); }
std::string U8(const TText& text) { return Utf8FromText(text); }

// The document's listener as a test sees it: refusals counted, the clock fixed.
struct TRecordingListener : TDocumentListener {
    // Load() does not reset this, so the count runs over a whole test.
    int Refused = 0;
    void EditRefused() override { ++Refused; }
    TDateTime Now() const override {
        TDateTime t;
        t.year = 2027, t.month = 1, t.day = 2, t.hour = 5, t.minute = 6, t.second = 7;
        return t;
    }
};

// The text, the working line and the undo log are globals that TDocument works on, so tests share
// them. The constructor sets the options, switches and charset anew for each test, which lets a
// test change margins or MessageCharset without putting them back. The destructor empties the log
// and the lines, so no text outlives the document that was editing it.
class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() {
        EditorOptions = DefaultEditorOptions();
        // Tests that type at the end of a line, the one of 3000 characters above all, expect the
        // line to stay in one piece.
        EditorOptions.AutoWrap = 0;
        ProgramDir = dir.Path() + "/";
        WinClipboard = false;
        Overwrite = false;
        DeletedLines.Clear();
        doc.Listener = &listener;
        MessageCharset = "CP866";
    }
    ~DocumentTest() override {
        UndoLog.Clear();
        Lines.Clear();
        MessageCharset = "CP866";
        Overwrite = false;
    }

    // Puts the document into a known state: x is a column counted from 0, y a line counted from 1.
    // Overwrite, MessageCharset and EditMode are not assigned here, so a test that needs other
    // values sets them itself, before or after loading.
    void Load(const std::vector<std::string>& lines, int x = 0, int y = 1) {
        Lines.Clear();
        UndoLog.Clear();
        for (const std::string& line : lines) Lines.SetLine(Lines.Count() + 1, T(line));
        doc.CurX = static_cast<int>(x);
        doc.CurY = static_cast<int>(y);
        doc.Modified = false;
        // The log has just been emptied, so the kind of the last step is cleared with it; typing
        // after a load must not count as the continuation of an earlier step.
        doc.LastUndoKind = 0;
        doc.UnmarkBlock();
        // Has to come after the lines are stored, because it takes the text of the cursor's line
        // from them.
        WorkLine = Lines.GetLine(y);
    }
    // Trailing blanks are trimmed, so a comparison through this function cannot see them. Use
    // Line() where they matter.
    static std::vector<std::string> Text() {
        std::vector<std::string> out;
        for (int i = 1; i <= Lines.Count(); ++i) out.push_back(U8(RTrim(Lines.GetLine(i))));
        return out;
    }
    static std::string Line(int y) { return U8(Lines.GetLine(y)); }
    // Sends one code point at a time, as a keyboard would: a wide character is one call, while an
    // e with a separate accent is two.
    void Type(const std::string& s) {
        for (char32_t c : CodePointsOfText(T(s))) doc.TypeChar(c);
    }
    TPoint Cursor() const { return {doc.CurX, doc.CurY}; }
    // WorkLine is read again from the stored line first, so the undo starts from what the store
    // holds at the cursor.
    void Undo() {
        WorkLine = Lines.GetLine(doc.CurY);
        doc.UndoLastStep();
    }

    TTestDir dir;
    // Declared before doc, which keeps a pointer to it: members are destroyed in reverse order, so
    // the listener outlives the document.
    TRecordingListener listener;
    TDocument doc;
};

TEST_F(DocumentTest, TypingInsertsOverwritesAndIsOneUndoStep) {
    Load({"ac"}, 1, 1);
    Type("b");
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(Cursor(), (TPoint{2, 1}));
    EXPECT_TRUE(doc.Modified);

    // The cursor stands at column 2 of "abc": X replaces the c, and Y, now past the end, is
    // appended.
    Overwrite = true;
    Type("XY");
    EXPECT_EQ(Text()[0], "abXY");
    Overwrite = false;

    Load({"one"}, 3, 1);
    Type(" two");
    doc.SplitLine();
    Type("three");
    EXPECT_EQ(Text()[1], "three");
    Undo();
    EXPECT_EQ(Text()[1], "") << "consecutive typing is one step";
    Undo();
    Undo();
    ASSERT_EQ(Lines.Count(), 1);
    EXPECT_EQ(Text()[0], "one");
}

TEST_F(DocumentTest, ALineThatWouldGrowTooLongIsRefusedWhole) {
    Load({std::string(TLineStore::MaxLineLength - 1, 'x')}, 10, 1);
    // There is room for one more character, but five are given. The refusal covers the whole
    // insertion: not even the "1" that would fit goes in, and the document stays unmodified.
    doc.InsertAtCursor(U"12345");
    EXPECT_EQ(listener.Refused, 1);
    EXPECT_EQ(Lines.GetLine(1).size(), static_cast<std::size_t>(TLineStore::MaxLineLength - 1));
    EXPECT_FALSE(doc.Modified);
}

TEST_F(DocumentTest, BackspaceAndDeleteJoinLines) {
    Load({"ab", "cd"}, 0, 2);
    doc.Backspace();
    EXPECT_EQ(Text(), (std::vector<std::string>{"abcd"}));
    // Joining puts the cursor at the seam, column 2, where "ab" ended. Undo brings back the cursor
    // as well as the line break.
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
    // This block ends at column 5 of its own line and so has no line end; the copy goes in at the
    // cursor and runs straight into "one".
    doc.Block = TRect(0, 3, 5, 3);  // "three"
    doc.DuplicateBlock();
    EXPECT_EQ(Text(), (std::vector<std::string>{"threeone", "two", "three"}));

    Load({"one", "two", "three", "four"}, 0, 2);
    doc.Block = TRect(0, 4, 0, 5);  // the line "four", to the front of "two"
    // Gives the block's end at (0, 5) a line to lie on. It stays in the text and shows as the
    // empty last line of the result.
    Lines.SetLine(5, TText());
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
    ASSERT_TRUE(doc.FindNext(U"beta", srForward | srFromCursor));
    EXPECT_EQ(Cursor(), (TPoint{10, 1}));
    EXPECT_EQ(doc.Block, TRect(6, 1, 10, 1));
    ASSERT_TRUE(doc.FindNext(U"beta", srForward | srFromCursor));
    EXPECT_EQ(Cursor(), (TPoint{4, 2})) << "not case-sensitive";
    EXPECT_FALSE(doc.FindNext(U"beta", srForward | srFromCursor | srCaseSensitive));

    // The failed search before this left the second hit marked and the cursor behind it, so "Beta"
    // is what gets replaced. The 4 is the length of the hit; the cursor ends behind the new word
    // at column 5.
    ASSERT_TRUE(doc.ReplaceHit(4, U"delta"));
    EXPECT_EQ(Text(), (std::vector<std::string>{"alpha beta", "delta gamma"}));
    EXPECT_EQ(Cursor(), (TPoint{5, 2}));
    Undo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"alpha beta", "Beta gamma"}));
}

TEST_F(DocumentTest, AReplacementThatWouldNotFitIsRefused) {
    const int n = TLineStore::MaxLineLength;
    // The line is exactly full. Taking out "bb" and putting in nine characters would give n + 7,
    // so the call must fail before it removes anything, and "bb" has to be still there.
    Load({std::string(static_cast<std::size_t>(n - 2), 'a') + "bb"}, n, 1);
    doc.Block = TRect(n - 2, 1, n, 1);
    EXPECT_FALSE(doc.ReplaceHit(2, U"123456789"));
    EXPECT_EQ(Lines.GetLine(1), TText(static_cast<std::size_t>(n - 2), U'a') + U"bb");
}

TEST_F(DocumentTest, ParagraphsAreFormattedInMemoryAsOneUndoStep) {
    EditorOptions.ParagraphIndent = 0;
    EditorOptions.LeftMargin = 0;
    EditorOptions.RightMargin = 12;
    const std::vector<std::string> lines{"one two", "three four five", "six", "", "after"};
    Load(lines);
    doc.Block = TRect(0, 1, 0, 4);
    doc.FormatParagraphs(TAlignKind::Left);
    // With a right margin of 12, "one two three" (13 characters) does not fit, so "three" moves
    // down; "three four five" (15) breaks the same way. Line() is used because each formatted line
    // here ends in a blank that Text() would trim.
    EXPECT_EQ(Line(1) + "|" + Line(2) + "|" + Line(3), "one two |three four |five six ");
    EXPECT_EQ(Text(), (std::vector<std::string>{"one two", "three four", "five six", "", "after"}));
    EXPECT_EQ(Cursor(), (TPoint{0, 1}));
    EXPECT_TRUE(doc.Modified);
    Undo();
    EXPECT_EQ(Text(), lines);
}

TEST_F(DocumentTest, DateAndTimeComeFromTheListenersClock) {
    Load({""});
    ASSERT_TRUE(doc.InsertDate());
    EXPECT_EQ(Line(1), "02-01-2027");
    Load({""});
    ASSERT_TRUE(doc.InsertTime());
    EXPECT_EQ(Line(1), "05:06:07");
}

// --- wide characters and combining marks ---
// "张" is two columns wide (张 and its tail); "é" below is e with a
// combining acute, one element.
const std::string Wide = "\xE5\xBC\xA0";
const std::string Accented = "e\xCC\x81";

// In "a张b" the a is column 0, 张 takes 1 and 2, and b is column 3, so Right from 1 lands on 3 and
// Left from 3 on 1. An accented letter is one column and is passed in one step. The last case
// starts at the line's end, where Right still moves on by one column.
TEST_F(DocumentTest, CursorStepsOverWholeCharacters) {
    struct Case {
        std::vector<std::string> lines;
        TPoint from;
        TDrawDirection step;
        TPoint to;
    } cases[] = {
        {{"a" + Wide + "b"}, {1, 1}, TDrawDirection::Right, {3, 1}},
        {{"a" + Wide + "b"}, {3, 1}, TDrawDirection::Left, {1, 1}},
        {{"a" + Wide + "b"}, {0, 1}, TDrawDirection::Right, {1, 1}},
        {{"a" + Accented + "b"}, {1, 1}, TDrawDirection::Right, {2, 1}},
        {{"a" + Accented + "b"}, {3, 1}, TDrawDirection::Left, {2, 1}},
        // Onto a line whose column there is a tail: the character's start.
        {{"abc", Wide + Wide}, {1, 1}, TDrawDirection::Down, {0, 2}},
        {{"a" + Wide, "abcd"}, {2, 2}, TDrawDirection::Up, {1, 1}},
        {{Wide}, {2, 1}, TDrawDirection::Right, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0] + " from " + std::to_string(c.from.x) + "," + std::to_string(c.from.y));
        Load(c.lines, c.from.x, c.from.y);
        doc.StepCursor(c.step);
        EXPECT_EQ(Cursor(), c.to);
    }
}

TEST_F(DocumentTest, WordMovesStopOnCharacterStarts) {
    MessageCharset = "UTF-8";
    // The columns are: "ab" 0 to 1, the two wide characters 3 to 6, "cd" from 8. The wide pair
    // counts as one word, so the second move passes both and WordLeft returns to the start of the
    // pair, not to a tail.
    Load({"ab " + Wide + Wide + " cd"}, 0, 1);
    ASSERT_TRUE(doc.WordRight());
    EXPECT_EQ(Cursor(), (TPoint{3, 1}));
    ASSERT_TRUE(doc.WordRight());
    EXPECT_EQ(Cursor(), (TPoint{8, 1}));
    doc.WordLeft();
    EXPECT_EQ(Cursor(), (TPoint{3, 1}));
}

// Backspace moves the cursor back by the width of what it took: two columns for a wide character
// (3 to 1), one for a letter with its accent (4 to 3). Delete leaves the cursor where it is.
TEST_F(DocumentTest, BackspaceAndDeleteTakeWholeCharactersAndUndoPutsThemBack) {
    struct Case {
        std::string line;
        int x;
        bool backspace;
        std::string after;
        int afterX;
    } cases[] = {
        {"a" + Wide + "b", 3, true, "ab", 1},
        {"a" + Wide + "b", 1, false, "ab", 1},
        {"caf" + Accented + "!", 4, true, "caf!", 3},
        {"caf" + Accented + "!", 3, false, "caf!", 3},
        {Wide + Wide, 4, true, Wide, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + (c.backspace ? " backspace at " : " delete at ") + std::to_string(c.x));
        Load({c.line}, c.x, 1);
        if (c.backspace)
            doc.Backspace();
        else
            doc.DeleteChar();
        EXPECT_EQ(Text(), std::vector<std::string>{c.after});
        EXPECT_EQ(doc.CurX, c.afterX);
        Undo();
        EXPECT_EQ(Text(), std::vector<std::string>{c.line});
    }
    // Two wide characters taken back one after another are one step.
    Load({"x" + Wide + Wide}, 5, 1);
    doc.Backspace();
    doc.Backspace();
    EXPECT_EQ(Text(), std::vector<std::string>{"x"});
    Undo();
    EXPECT_EQ(Text(), std::vector<std::string>{"x" + Wide + Wide});
}

// A wide character typed over "abc" covers two columns and replaces both a and b. Over "a张b" at
// column 0 it covers the a and the first half of 张, whose other half turns into a blank to keep b
// in its column. A combining mark has no column of its own, so the cursor stays at 4 in either
// mode.
TEST_F(DocumentTest, TypingWideCharactersAndMarks) {
    struct Case {
        std::string line;
        int x;
        bool overwrite;
        std::string typed;
        std::string after;
        int afterX;
    } cases[] = {
        {"ab", 1, false, Wide, "a" + Wide + "b", 3},
        {"a" + Wide + "b", 1, true, "x", "ax b", 2},  // the tail's column becomes a blank
        {"abc", 0, true, Wide, Wide + "c", 2},
        {"a" + Wide + "b", 0, true, Wide, Wide + " b", 2},
        {"cafe", 4, false, "\xCC\x81", "caf" + Accented, 4},  // the mark joins the e
        {"cafe", 4, true, "\xCC\x81", "caf" + Accented, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " typed " + c.typed);
        Load({c.line}, c.x, 1);
        // One character is typed in each case, so a single Undo() must restore the line, including
        // a wide character that was half covered.
        Overwrite = c.overwrite;
        Type(c.typed);
        EXPECT_EQ(Text(), std::vector<std::string>{c.after});
        EXPECT_EQ(doc.CurX, c.afterX);
        Undo();
        EXPECT_EQ(Text(), std::vector<std::string>{c.line});
    }
}

TEST_F(DocumentTest, ColumnBlockEdgesInsideAWideCharacterTakeTheWholeCharacter) {
    const std::vector<std::string> lines{"a" + Wide + "bc", "abcde", "ab" + Wide + "c"};
    Load(lines);
    doc.ColumnBlock = true;
    doc.Block = TRect(2, 1, 3, 3);  // column 2 only: a tail on line 1, a start on line 3
    ASSERT_TRUE(doc.DeleteBlock(true, true));
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc", "abde", "abc"}));
    Undo();
    EXPECT_EQ(Text(), lines);

    // A column paste whose column falls on a tail goes in before the
    // character on that row, and comes out again whole.
    Load({"abc", "a" + Wide}, 2, 1);
    doc.ColumnBlock = true;
    ASSERT_TRUE(doc.InsertPieces({U"X", U"Y"}, true));
    EXPECT_EQ(Text(), (std::vector<std::string>{"abXc", "aY" + Wide}));
    Undo();
    EXPECT_EQ(Text(), (std::vector<std::string>{"abc", "a" + Wide}));
}

// --- the rules of the message's set ---

TEST_F(DocumentTest, CaseChangesFollowTheMessagesSet) {
    struct Case {
        const char* charset;
        bool upper;
        std::string line;
        std::string after;
    } cases[] = {
        {"UTF-8", true, "ёлка інші ґанок élan", "ЁЛКА ІНШІ ҐАНОК ÉLAN"},
        {"UTF-8", false, "ЁЛКА ІНШІ ҐАНОК ÉLAN", "ёлка інші ґанок élan"},
        {"KOI8-U", true, "їжак є", "ЇЖАК Є"},
        {"UTF-8", true, "cafe\xCC\x81", "CAFE\xCC\x81"},
        // CP866 keeps the DOS pairs, with Ё and ё paired as well.
        {"CP866", true, "ёлка", "ЁЛКА"},
        {"CP866", false, "ЁЛКА", "ёлка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.charset) + " " + c.line);
        MessageCharset = c.charset;
        Load({c.line});
        // The size counts elements, so the block ends exactly behind the last letter: "ёлка" gives
        // 4 although it is 8 bytes in UTF-8.
        doc.Block = TRect(0, 1, static_cast<int>(Lines.LineRef(1).size()), 1);
        doc.ChangeBlockCase(c.upper);
        EXPECT_EQ(Text(), std::vector<std::string>{c.after});
    }
}

TEST_F(DocumentTest, CaseInsensitiveSearchFoldsByTheMessagesSet) {
    struct Case {
        const char* charset;
        std::string text;
        std::string pattern;
        bool found;
    } cases[] = {
        {"UTF-8", "ёлка", "ЁЛКА", true},
        {"UTF-8", "ІНШІ", "інші", true},
        {"KOI8-U", "Ґанок", "ґАНОК", true},
        {"UTF-8", "Élan", "éLAN", true},
        {"CP866", "ЛЕС", "лес", true},
        {"CP866", "ёлка", "ЁЛКА", true},  // Ё and ё pair in CP866 too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.charset) + " " + c.pattern + " in " + c.text);
        MessageCharset = c.charset;
        Load({"x " + c.text + " y"});
        EXPECT_EQ(doc.FindNext(T(c.pattern), srForward), c.found);
        if (c.found) {
            // The "x " in front puts the hit at column 2, so "ёлка" is expected to be marked from
            // 2 to 6.
            EXPECT_EQ(doc.Block, TRect(2, 1, 2 + static_cast<int>(T(c.text).size()), 1));
        }
    }
    // A hit after a wide character lies at its column, and a whole-word
    // search sees a wide letter before it.
    MessageCharset = "UTF-8";
    // The first "abc" is at column 2 directly behind a wide letter and so is not a whole word. The
    // second wide character takes columns 6 and 7 and a blank 8, which puts the accepted hit at 9
    // to 12.
    Load({Wide + "abc " + Wide + " abc"});
    ASSERT_TRUE(doc.FindNext(U"ABC", srForward | srWholeWords));
    EXPECT_EQ(doc.Block, TRect(9, 1, 12, 1));
}

TEST_F(DocumentTest, LayoutConversionUsesTheMessagesTable) {
    // KOI8-U and CP1125 use the Ukrainian table even under this Russian locale, while UTF-8
    // follows the locale. The s key shows the difference: "і" in the KOI8-U case "ghbdsn", "ы" in
    // the UTF-8 case "Yjdsq".
    const TEnvVar all("LC_ALL", "ru_RU.UTF-8");
    struct Case {
        const char* charset;
        TLayoutDirection direction;
        std::string line;
        std::string after;
    } cases[] = {
        {"KOI8-U", TLayoutDirection::ToCyrillic, "ghbdsn", "привіт"},
        {"KOI8-U", TLayoutDirection::ToCyrillic, "\\fyjr", "ґанок"},
        {"CP1125", TLayoutDirection::ToCyrillic, "';]", "єжї"},
        {"KOI8-U", TLayoutDirection::ToLatin, "привіт", "ghbdsn"},
        {"UTF-8", TLayoutDirection::ToCyrillic, "ghbdtn", "привет"},
        {"UTF-8", TLayoutDirection::ToCyrillic, "Yjdsq", "Новый"},
        {"CP866", TLayoutDirection::ToCyrillic, "Yjdsq", "Hовый"},  // the Latin H of a CP866 message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.charset) + " " + c.line);
        MessageCharset = c.charset;
        // No block is marked after Load(), so the cursor is placed behind the last letter for the
        // conversion to find the text.
        Load({c.line}, static_cast<int>(T(c.line).size()), 1);
        doc.ConvertLayout(c.direction);
        EXPECT_EQ(Text(), std::vector<std::string>{c.after});
    }
    MessageCharset = "UTF-8";
    // The charset stays UTF-8 and the locale alone changes, which is enough to switch the table.
    const TEnvVar ukrainian("LC_ALL", "uk_UA.UTF-8");
    EXPECT_EQ(MessageLayout(), TLayoutTable::Ukrainian);
}

TEST_F(DocumentTest, LineDrawingWritesAndJoinsBoxCharacters) {
    Load({"", "", ""}, 0, 2);
    doc.EditMode = emSingleLine;
    doc.LineDrawStep(TDrawDirection::Right);
    doc.LineDrawStep(TDrawDirection::Right);
    EXPECT_EQ(Text()[1], "──");
    Load({"  \xE2\x94\x82", "", "  \xE2\x94\x82"}, 0, 2);  // a vertical line crosses
    doc.EditMode = emDoubleLine;
    // The steps draw at columns 0 to 3. At column 2 there are vertical lines above and below, so
    // the double line is written there as a crossing that keeps the vertical stroke single.
    for (int i = 0; i < 4; ++i) doc.LineDrawStep(TDrawDirection::Right);
    EXPECT_EQ(Text()[1], "══╪═");
    // A box character drawn over a wide character leaves a blank behind.
    Load({Wide + "x"}, 0, 1);
    doc.EditMode = emSingleLine;
    doc.LineDrawStep(TDrawDirection::Right);
    EXPECT_EQ(Text()[0], "─ x");
}

TEST_F(DocumentTest, LinesLongerThanTheDosLimitAreEdited) {
    Load({std::string(3000, 'a')}, 3000, 1);
    Type("b");
    EXPECT_EQ(Text()[0].size(), 3001u);
    // The cursor is at the end, so the first line keeps all 3001 characters and the new second
    // line is empty.
    doc.SplitLine();
    EXPECT_EQ(Lines.Count(), 2);
    EXPECT_EQ(Text()[0].size(), 3001u);
    // The cursor may stand far beyond the text of its line; the limit for moving right is the
    // longest permitted line, not the current one.
    doc.CurX = TLineStore::MaxLineLength;
    doc.StepCursor(TDrawDirection::Right);
    EXPECT_EQ(doc.CurX, TLineStore::MaxLineLength) << "Right stops at the longest line";
}

}  // namespace
