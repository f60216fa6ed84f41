// The gap rule, the two formatting phases and the file round trip.

#include "document/formatblock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/editordialog.h"
#include "document/textrules.h"
#include "system/cp866.h"
#include "system/files.h"

namespace {

// The tests' texts are CP866 bytes, as a CP866 message holds them.
std::string JustifyLine(const std::string& s, int width) { return Cp866FromText(::JustifyLine(TextFromCp866(s), width)); }
// The byte goes through uint8_t because char may be signed: '\x80' then stands for code 128 and
// not for a negative number.
bool IsGapSeparator(char c) { return ::IsGapSeparator(Cp866TextChar(static_cast<std::uint8_t>(c))); }
// In these wrappers the leading :: picks the tested function, because the bare name would find the
// wrapper itself first.
std::string BreakIntoLines(const std::string& text, int p, int l, int m) {
    return Cp866FromText(::BreakIntoLines(TextFromCp866(text), p, l, m));
}
// With endWithBreak the result closes with a line break after the last line; without it the last
// line stays open.
std::string AlignLines(const std::string& broken, int p, int l, int m, TAlignKind kind, bool endWithBreak) {
    return Cp866FromText(::AlignLines(TextFromCp866(broken), p, l, m, kind, endWithBreak));
}
std::string FormatBlockText(const std::string& text, int p, int l, int m, TAlignKind kind) {
    return Cp866FromText(::FormatBlockText(TextFromCp866(text), p, l, m, kind));
}
std::string QuotePrefix(const std::string& line) { return Cp866FromText(::QuotePrefix(TextFromCp866(line))); }

// Missing blanks are dealt one at a time: to each gap from the left, then once more to the first
// gap, and the next turn starts over. "a b c" at width 9 lacks 4, dealt to gaps 1, 2, 1 and 1
// again, so the gaps grow by 3 and 1.
TEST(JustifyLine, GapsTakeBlanksInTurn) {
    struct Case {
        std::string in;
        int width;
        std::string out;
    } cases[] = {
        {"a b c", 8, "a   b  c"},
        {"a b c", 9, "a    b  c"},
        {"a b c d", 15, "a     b   c   d"},  // two whole turns: the first gap takes 2 of each
        {"abc", 5, "abc  "},
        {"", 3, "   "},
        {"  a b", 7, "  a   b"},   // indentation is not a gap
        {"x,y", 4, "x ,y"},       // the comma is a separator
        {"abc def", 5, "abc def"},  // already wide enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in + " / " + std::to_string(c.width));
        EXPECT_EQ(JustifyLine(c.in, c.width), c.out);
    }
}

// The probes sit on the edges of the ranges: code 0 and '1' (49) are out while 1 and '0' (48) are
// in, and '[' (91) and '`' (96) are in while 'a' (97) is out.
TEST(IsGapSeparator, CodesOneToFortyEightAndBrackets) {
    EXPECT_FALSE(IsGapSeparator('\0'));
    EXPECT_TRUE(IsGapSeparator('\x01'));
    EXPECT_TRUE(IsGapSeparator('0'));
    EXPECT_FALSE(IsGapSeparator('1'));
    EXPECT_TRUE(IsGapSeparator('['));
    EXPECT_TRUE(IsGapSeparator('`'));
    EXPECT_FALSE(IsGapSeparator('a'));
    EXPECT_FALSE(IsGapSeparator('\x80'));
}

// p indents the first line, l the following ones, and m is the last usable column. With p 2, l 1,
// m 8 the first line has room for 6, so "aaa bbb" (7) breaks after "aaa", while the second has
// room for 7 and takes "bbb ccc" whole. The blank put after every word is not counted against that
// room.
TEST(BreakIntoLines, WordRules) {
    struct Case {
        std::string in;
        int p, l, m;
        std::string out;
    } cases[] = {
        {"e-mail", 0, 0, 77, "e-mail "},
        {"\xAA\xE2\xAE-\xAD\xA8\xA1\xE3\xA4\xEC", 0, 0, 77, "\xAA\xE2\xAE-\xAD\xA8\xA1\xE3\xA4\xEC "},
        {"yes - no -- maybe-", 0, 0, 77, "yes - no -- maybe- "},
        {"aaa-bbb ccc", 0, 0, 5, "aaa-bbb \r\nccc "},  // no break inside the word
        {"wow!yes", 0, 0, 77, "wow! yes "},
        {"one\r\ntwo\nthree\rfour\x1a", 0, 0, 77, "one two three four "},
        {"aaa bbb ccc", 0, 0, 8, "aaa bbb \r\nccc "},
        {"aaa bbb ccc", 2, 1, 8, "aaa \r\nbbb ccc "},
        // An overlong word stands on a line of its own; no line is empty.
        {"abcdefghijk xy", 2, 0, 5, "abcdefghijk \r\nxy "},
        {"", 0, 0, 10, ""},
    };
    // PrintToString shows line breaks and bytes above 7Fh escaped, which keeps the failure message
    // readable.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(BreakIntoLines(c.in, c.p, c.l, c.m), c.out);
    }
}

// All kinds but Left drop the blank that the breaking phase left at a line's end before they
// measure it. "abc " centered in 11 gets (11 - 3) / 2 = 4 blanks, and right-aligned in 6 gets 3.
// Justify leaves the last line unstretched, and a line wider than m gets no indentation.
TEST(AlignLines, EachKind) {
    struct Case {
        TAlignKind kind;
        std::string broken;
        int p, l, m;
        std::string out;
    } cases[] = {
        {TAlignKind::Center, "abc ", 0, 0, 11, "    abc"},
        {TAlignKind::Right, "abc ", 0, 0, 6, "   abc"},
        {TAlignKind::Left, "ab cd \r\nef ", 0, 2, 10, "  ab cd \r\n  ef "},
        {TAlignKind::Justify, "aa bb cc \r\ndd ee ", 2, 0, 12, "  aa  bb  cc\r\ndd ee"},
        {TAlignKind::Center, "a very long line ", 0, 0, 5, "a very long line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.broken));
        EXPECT_EQ(AlignLines(c.broken, c.p, c.l, c.m, c.kind, false), c.out);
    }
    EXPECT_EQ(AlignLines("abc ", 0, 0, 6, TAlignKind::Right, true), "   abc\r\n");
}

// Behind the indentation of 2 there is room for 20. "one two three four" is 18 long, so the first
// two gaps get one blank each. The second line is the paragraph's last and keeps its single
// blanks.
TEST(AlignLines, JustifyJoinsThreeLinesIntoOneParagraph) {
    const std::string in = "one two three\r\nfour five six\r\nseven eight";
    const std::string out = AlignLines(BreakIntoLines(in, 2, 0, 22), 2, 0, 22, TAlignKind::Justify, false);
    EXPECT_EQ(out, "  one  two  three four\r\nfive six seven eight");
}

TEST(FormatBlockText, KeepsTheTextsLastLineBreak) {
    EXPECT_EQ(FormatBlockText("abc\r\n", 0, 0, 6, TAlignKind::Right), "   abc\r\n");
    EXPECT_EQ(FormatBlockText("abc", 0, 0, 6, TAlignKind::Right), "   abc");
}

// The runs of a block by quote prefix, each reflowed on its own.
TEST(FormatBlockText, QuoteRunsKeepTheirPrefixOnEveryLine) {
    // A line with another prefix, or with no text after it, ends the run. The prefix's length
    // comes off p, l and m: for "> " the margins 4, 3, 13 become 2, 1, 11, which leaves 9 columns
    // for "aa bb cc" and so one extra blank in its first gap. p and l do not go below what the
    // text needs only because the cases keep them larger than the prefix or zero.
    struct Case {
        const char* name;
        TAlignKind kind;
        int p, l, m;
        std::string in, out;
    } cases[] = {
        {"TwoQuotesAndTheReply", TAlignKind::Left, 0, 0, 14,
         " AB> one two three\r\n AB> four\r\n>> five six\r\nmine seven\r\n",
         " AB> one two \r\n AB> three \r\n AB> four \r\n>> five six \r\nmine seven \r\n"},
        {"EmptyLinesEndARunAndStay", TAlignKind::Left, 0, 0, 77,
         "> a\r\n> b\r\n\r\n> c\r\n>\r\n> d\r\nx\r\n\r\ny",
         "> a b \r\n\r\n> c \r\n>\r\n> d \r\nx \r\n\r\ny "},
        {"MarginsReducedByThePrefix", TAlignKind::Justify, 4, 3, 13, "> aa bb cc dd\r\n",
         ">   aa  bb cc\r\n>  dd\r\n"},
        {"RightAlignsWithinTheRest", TAlignKind::Right, 0, 0, 8, "> ab\r\n", ">     ab\r\n"},
        {"APrefixWithoutBlankIsAnotherRun", TAlignKind::Left, 0, 0, 77, ">a\r\n> b\r\n", ">a \r\n> b \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatBlockText(c.in, c.p, c.l, c.m, c.kind), c.out);
    }
}

// The prefix runs from the line's start through the first mark and takes at most one blank after
// it, so the second blank of ">>  text" belongs to the text. A mark behind seven blanks stands too
// far right to count as a quote.
TEST(QuotePrefix, MarkAndOneBlank) {
    EXPECT_EQ(QuotePrefix(" AB> text"), " AB> ");
    EXPECT_EQ(QuotePrefix(">>  text"), ">> ");
    EXPECT_EQ(QuotePrefix(">text > more"), ">");
    EXPECT_EQ(QuotePrefix("       > text"), "");
    EXPECT_EQ(QuotePrefix("plain"), "");
}

}  // namespace
