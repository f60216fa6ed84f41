// The line and block transforms: case, indent and unindent, keyboard-layout
// conversion, date and time insertion and duplicating a line, with their
// undo steps and the refusals at the line store's limits.

#include <gtest/gtest.h>

#include "document/datetimetext.h"
#include "state/undojournal.h"
#include "tests/document/typingfixture.h"
#include "text/strutil.h"

namespace {

using TLines = std::vector<std::string>;

// The clock is fixed at 7 March 1999, 09:05:00, so that inserted dates and times can be compared.
// Its one-digit parts also show the padding.
class Transforms : public TypingTest {
protected:
    Transforms() {
        program.clock = [] {
            TDateTime t;
            t.year = 1999, t.month = 3, t.day = 7;
            t.hour = 9, t.minute = 5, t.second = 0;
            return t;
        };
    }
    void Mark(TPoint a, TPoint b, bool column = false) {
        editor->Doc.Block = TRect(a, b);
        editor->Doc.ColumnBlock = column;
    }
    // Loads the case's text with the cursor at `cursor`, marks its block and
    // runs its command; the text must then be the expected one.
    template <typename Case>
    void Apply(const Case& c, TPoint cursor) {
        // The text is loaded before the block is marked, because the block's ends refer to the
        // lines just loaded.
        Load(c.lines, cursor.x, cursor.y);
        Mark(c.a, c.b, c.column);
        Command(c.command);
        EXPECT_EQ(Text(), c.expected);
        EXPECT_TRUE(editor->Doc.Modified);
    }
    // A prefix key pair, the second key by its physical key.
    void CtrlQ(std::uint8_t scan) {
        Command(cmCtrlQ);
        // The character is an 'x' whatever the key, so the command can be found by the scan code
        // alone. For scan 0x12 the key code is 0x1278.
        Key(static_cast<TKeyCode>(scan << 8 | 'x'), 0, scan);
    }
};

// a and b are the block's ends in the order in which they are set, so that a case can pass them
// reversed. For a column block they are two opposite corners.
struct TBlockCase {
    const char* name;
    TLines lines;
    TPoint a, b;
    bool column;
    std::uint16_t command;
    TLines expected;
};

TEST_F(Transforms, CaseChangesConvertTheBlock) {
    const TBlockCase cases[] = {
        {"StreamOverThreeLines", {"abcdef", "ghij", "klmn"}, {3, 1}, {2, 3}, false, cmUpperCase,
         {"abcDEF", "GHIJ", "KLmn"}},
        {"StreamEndsReversed", {"abcdef", "ghij", "klmn"}, {2, 3}, {3, 1}, false, cmUpperCase,
         {"abcDEF", "GHIJ", "KLmn"}},
        {"StreamOnOneLine", {"abcdef"}, {4, 1}, {1, 1}, false, cmUpperCase, {"aBCDef"}},
        {"ColumnCornersInAnyOrder", {"abcdef", "ghij", "k"}, {4, 1}, {1, 2}, true, cmUpperCase,
         {"aBCDef", "gHIJ", "k"}},
        {"YoPairsUp", {"\xF1\xA6"}, {0, 1}, {2, 1}, false, cmUpperCase, {"\xF0\x86"}},  // ёж -> ЁЖ
        {"LowerCyrillicAndLatin", {"\x90\x8F\x9F ABC \xF0"}, {0, 1}, {9, 1}, false, cmLowerCase,
         {"\xE0\xAF\xEF abc \xF1"}},  // РПЯ ABC Ё -> рпя abc ё
        {"BlockPastTheText", {"ab"}, {0, 1}, {5, 4}, false, cmUpperCase, {"AB"}},
    };
    for (const TBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c, {0, 1});
    }
}

// Unlike the paragraph commands, these have no fallback to the cursor's place. The second line
// begins with a blank, so an unindent that acted anyway would show.
TEST_F(Transforms, BlockCommandsWithoutABlockChangeNothing) {
    for (std::uint16_t command : {cmUpperCase, cmLowerCase, cmIndent, cmUnindent}) {
        SCOPED_TRACE(command);
        Load({"abc", " d"}, 1, 1);
        Command(command);
        EXPECT_EQ(Text(), (TLines{"abc", " d"}));
        EXPECT_FALSE(editor->Doc.Modified);
        EXPECT_EQ(UndoLog.Count(), 0);
    }
}

// Indent and unindent shift whole lines; one Undo takes the shift back.
TEST_F(Transforms, IndentAndUnindentShiftTheBlocksLines) {
    const TBlockCase cases[] = {
        {"UnindentTakesAnyFirstCharacter", {" a", "b", "  c"}, {0, 1}, {3, 3}, false, cmUnindent, {"a", "", " c"}},
        {"IndentStopsBeforeAnEndInColumnZero", {"1", "2", "3", "4", "5"}, {1, 2}, {0, 5}, false, cmIndent,
         {"1", " 2", " 3", " 4", "5"}},
        {"IndentEndsReversedColumnMode", {"ab", "cd", ""}, {0, 3}, {1, 1}, true, cmIndent, {" ab", " cd", ""}},
        {"UnindentSkipsEmptyLines", {"", "xy"}, {0, 1}, {1, 2}, false, cmUnindent, {"", "y"}},
    };
    for (const TBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c, {1, 2});
        Command(cmUndo);
        EXPECT_EQ(Text(), c.lines);
        // The cursor returns to where it was before the command.
        EXPECT_EQ(Cursor(), (TPoint{1, 2}));
    }
}

// The shift moves the characters earlier records point at, so Undo must
// take it back first to remove exactly what was typed.
TEST_F(Transforms, TypingBeforeAnIndentIsUndoneExactly) {
    // The typed text is recorded at columns 0 to 2. If Undo took it out of " abc" without removing
    // the indent first, it would delete " ab" and leave the "c".
    Load({"", "z"}, 0, 1);
    Type("abc");
    Mark({0, 1}, {1, 2});
    Command(cmIndent);
    ASSERT_EQ(RTrim(Cp866Line(Lines, 1)), " abc");  // typing leaves its trailing blank
    // The first undo takes back the shift of both lines, the second the typing.
    Command(cmUndo);
    Command(cmUndo);
    EXPECT_EQ(RTrim(Cp866Line(Lines, 1)), "");
    EXPECT_EQ(Cp866Line(Lines, 2), "z");
}

// The first line has room for the blank and the second has none. All lines must be checked before
// one is changed, or "a" would stay shifted after the refusal.
TEST_F(Transforms, IndentOfAFullLineIsRefusedWhole) {
    const std::string full(TLineStore::MaxLineLength, 'x');
    Load({"a", full}, 0, 1);
    Mark({0, 1}, {1, 2});
    // The bells are counted relative to this value, so earlier ones don't matter.
    const int bells = terminal.BellCount();
    Command(cmIndent);
    EXPECT_EQ(terminal.BellCount(), bells + 1);
    EXPECT_EQ(Text(), (TLines{"a", full}));
    EXPECT_EQ(UndoLog.Count(), 0);
}

struct TLayoutCase {
    const char* name;
    std::string line;
    int cursor;
    std::uint8_t scan;  // E: to Latin, R: to Cyrillic
    std::string expected;
};

// Conversion runs back from the cursor to a letter already in the target alphabet or to a comma,
// and goes over blanks, as "'nj cjr" shows. With the cursor in column 3 of "ghbdtn" the first
// three letters change and "dtn" stays. The key of "Y" would give the letter whose CP866 byte is
// the soft line break, so the text gets a Latin H, which converts back to "Y".
TEST_F(Transforms, LayoutConversionOfTheWordBeforeTheCursor) {
    constexpr std::uint8_t E = 0x12, R = 0x13;
    const TLayoutCase cases[] = {
        {"StopsAtTheLastCyrillicLetter", "\x8F\xE0\xA8\xA2\xA5\xE2 ghbdtn", 13, R,
         "\x8F\xE0\xA8\xA2\xA5\xE2 \xAF\xE0\xA8\xA2\xA5\xE2"},  // Привет привет
        {"YGivesTheEditorsH", "Y", 1, R, "H"},
        {"HGoesBackToY", "H", 1, E, "Y"},
        {"StopsAtTheLastLatinLetter", "hello \xE0\xE3\xA4\xA4\xE9", 11, E, "hello hello"},
        {"StartsAfterAComma", "ok,ghbdtn", 9, R, "ok,\xAF\xE0\xA8\xA2\xA5\xE2"},
        {"OnlyBeforeTheCursor", "ghbdtn", 3, R, "\xAF\xE0\xA8" "dtn"},
        {"CursorPastTheEnd", "ghbdtn", 10, R, "\xAF\xE0\xA8\xA2\xA5\xE2"},
        {"CursorInColumnZero", "ghbdtn", 0, R, "ghbdtn"},
        {"CKeyAndApostrophe", "'nj cjr", 7, R, "\xED\xE2\xAE \xE1\xAE\xAA"},  // это сок
        {"SemicolonAndColon", ";:", 2, R, "\xA6\x86"},                       // жЖ
        {"BackToTheKeys", "\xED\xE2\xAE \xE1\xAE\xAA", 7, E, "'nj cjr"},
    };
    for (const TLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load({c.line}, c.cursor, 1);
        CtrlQ(c.scan);
        EXPECT_EQ(Cp866Line(Lines, 1), c.expected);
        // This holds with the cursor in column 0 as well, where the text stays the same.
        EXPECT_TRUE(editor->Doc.Modified);
        // The range that was converted must not remain marked as a block.
        EXPECT_FALSE(editor->Doc.BlockMarked());
        Command(cmUndo);
        EXPECT_EQ(Cp866Line(Lines, 1), c.line);
        EXPECT_EQ(Cursor(), (TPoint{c.cursor, 1}));
    }
}

TEST_F(Transforms, LayoutConversionOfABlockKeepsTheBlock) {
    Load({"ghbdtn vbh", "ghbdtn"}, 0, 2);
    // The ends are reversed on purpose. Columns 4 to 9 are converted, which starts in the middle
    // of a word: the block's bounds count, not the word's.
    Mark({10, 1}, {4, 1}, false);
    CtrlQ(0x13);
    EXPECT_EQ(Text(), (TLines{"ghbd\xA5\xE2 \xAC\xA8\xE0", "ghbdtn"}));  // tn vbh -> ет мир
    EXPECT_EQ(editor->Doc.Block, TRect(10, 1, 4, 1));
}

// Day, month and the parts of the time are padded to two digits. The year is written in full, with
// five digits if it has them.
TEST(DateTimeText, TwoDigitPartsAndTheWholeYear) {
    TDateTime t;
    t.year = 1999, t.month = 3, t.day = 7, t.hour = 9, t.minute = 5, t.second = 0;
    EXPECT_EQ(DateText(t), "07-03-1999");
    EXPECT_EQ(TimeText(t), "09:05:00");
    t.year = 12345, t.month = 12, t.day = 31, t.hour = 23, t.minute = 59, t.second = 58;
    EXPECT_EQ(DateText(t), "31-12-12345");
    EXPECT_EQ(TimeText(t), "23:59:58");
}

struct TInsertCase {
    const char* name;
    std::uint8_t scan;  // D date, T time
    std::string line;
    int cursor;
    std::string expected;
};

// A cursor in column 10 of a four-letter line inserts at column 4, with no blanks put in to reach
// the cursor.
TEST_F(Transforms, DateAndTimeGoInAtTheCursorAndUndoTakesThemOut) {
    constexpr std::uint8_t D = 0x20, T = 0x14;
    const TInsertCase cases[] = {
        {"DateInsideTheLine", D, "abcd", 2, "ab07-03-1999cd"},
        {"TimeAtTheStart", T, "abcd", 0, "09:05:00abcd"},
        {"PastTheEndAppendsUnpadded", T, "abcd", 10, "abcd09:05:00"},
    };
    for (const TInsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load({c.line, "next"}, c.cursor, 1);
        CtrlQ(c.scan);
        EXPECT_EQ(Cp866Line(Lines, 1), c.expected);
        // The cursor does not move behind the inserted text, and it keeps its column past the
        // line's end too.
        EXPECT_EQ(Cursor(), (TPoint{c.cursor, 1}));
        EXPECT_TRUE(editor->Doc.Modified);
        Command(cmUndo);
        EXPECT_EQ(Text(), (TLines{c.line, "next"}));
    }
}

TEST_F(Transforms, DateThatWouldNotFitIsRefused) {
    // There is room for 4 more characters and the date has 10, so the line would be 6 too long. It
    // must not be inserted in part.
    const std::string line(TLineStore::MaxLineLength - 4, 'x');
    Load({line}, 3, 1);
    const int bells = terminal.BellCount();
    Command(cmInsertDate);
    EXPECT_EQ(terminal.BellCount(), bells + 1);
    EXPECT_EQ(Text(), (TLines{line}));
    EXPECT_FALSE(editor->Doc.Modified);
    EXPECT_EQ(UndoLog.Count(), 0);
}

// The copy goes in below the line, and the cursor stays on the original.
TEST_F(Transforms, DuplicateLineAndItsUndo) {
    struct TCase {
        const char* name;
        int y;
        TLines expected;
    };
    const TCase cases[] = {
        {"MiddleLine", 2, {"one", "two", "two", "three"}},
        {"LastLine", 3, {"one", "two", "three", "three"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load({"one", "two", "three"}, 2, c.y);
        Mark({0, 3}, {2, 3});
        Command(cmDuplicateLine);
        EXPECT_EQ(Text(), c.expected);
        EXPECT_EQ(Cursor(), (TPoint{2, c.y}));
        EXPECT_EQ(editor->Doc.Block, TRect(0, 3, 2, 3));  // by line number, not adjusted
        Command(cmUndo);
        EXPECT_EQ(Text(), (TLines{"one", "two", "three"}));
        EXPECT_EQ(Cursor(), (TPoint{2, c.y}));
    }
}

// The store is filled to its capacity, so one more line has no place. The refusal must come before
// the text or the undo log is touched, with one bell to tell the user.
TEST_F(Transforms, DuplicateInAFullTextIsRefused) {
    Load(TLines(static_cast<std::size_t>(Lines.Capacity()), "a"), 0, 5);
    const int bells = terminal.BellCount();
    Command(cmDuplicateLine);
    EXPECT_EQ(terminal.BellCount(), bells + 1);
    EXPECT_EQ(Lines.Count(), Lines.Capacity());
    EXPECT_EQ(UndoLog.Count(), 0);
}

}  // namespace
