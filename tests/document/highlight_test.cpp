#include "document/highlight.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "system/cp866.h"

namespace {

// The tests' lines are CP866 bytes, as a CP866 message holds them.
void HighlightRow(const std::string& line, int deltaX, int lineNumber, int lineCount, std::span<std::uint8_t> cells) {
    ::HighlightRow(TextFromCp866(line), deltaX, lineNumber, lineCount, cells);
}
std::uint8_t StyleEntry(const std::string& markers) { return ::StyleEntry(TextFromCp866(markers)); }

// Cell entries written one character per cell: '.' Normal Text, 'q' Quoting,
// 'Q' Quoting2, 't' Tagline, '-' Tearline, 'o' Origin, 'k' Kludhid, and the
// digits 1..7 for the text styles 87..93.
char EntryLetter(std::uint8_t entry) {
    switch (entry) {
    case NormalTextEntry: return '.';
    case QuotingEntry: return 'q';
    case Quoting2Entry: return 'Q';
    case TaglineEntry: return 't';
    case TearlineEntry: return '-';
    case OriginEntry: return 'o';
    case KludgeEntry: return 'k';
    default:
        if (entry > StyleEntryBase && entry <= StyleEntryBase + 7) return static_cast<char>('0' + entry - StyleEntryBase);
        return '?';
    }
}

std::string RowEntries(const std::string& line, int deltaX, int width, int lineNumber = 1, int lineCount = 100) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(width), NormalTextEntry);
    HighlightRow(line, deltaX, lineNumber, lineCount, cells);
    std::string out;
    for (std::uint8_t e : cells) out += EntryLetter(e);
    return out;
}

struct TStyleCase {
    std::string line;
    int deltaX;
    std::string expected;  // one letter per cell; its length is the view width
};

TEST(Highlight, TextStylesOnTheVisibleSlice) {
    const TStyleCase cases[] = {
        {"*bold*", 0, "111111.."},
        {"**bold**", 0, ".........."},
        {"a*b*c", 0, "......"},
        {"* bold*", 0, "........"},
        {"*bold *", 0, "........"},
        {"*one* and *two*", 0, "11111.....11111."},
        {"_some_words_", 0, "444444444444."},
        {"/*both*/", 0, "33333333"},
        {"/*both/*", 0, "33333333"},
        {"_*both*_", 0, "55555555"},
        {"/_x_/ _/*y*/_", 0, "66666.7777777"},
        {"say *it*, now", 0, "....1111....."},
        {"*it*s", 0, "....."},           // a word character after the closer
        {"x *bold*", 1, ".111111."},      // still fully visible after scrolling by one
        {"*bold*", 1, "......"},          // its first asterisk scrolled out
        {"see *bold* here", 0, "...."},   // the closer lies beyond the window
        {"", 0, "...."},
        {"*bold*", 8, "...."},            // line shorter than the scroll offset
        {"*a* *", 0, "111..."},           // a lone opener at the end colours nothing
        {"*a /b/ c*", 0, "...222..."},    // a new opener abandons the open style
    };
    for (const TStyleCase& c : cases) {
        SCOPED_TRACE("line '" + c.line + "' deltaX " + std::to_string(c.deltaX));
        EXPECT_EQ(RowEntries(c.line, c.deltaX, static_cast<int>(c.expected.size())), c.expected);
    }
}

struct TClassCase {
    std::string line;
    int lineNumber;
    int lineCount;
    char expected;  // the letter of the whole row's entry, '.' for none
};

TEST(Highlight, LineClasses) {
    const TClassCase cases[] = {
        {">", 1, 100, 'q'},
        {"> text", 1, 100, 'q'},
        {">> text", 1, 100, 'Q'},
        {">>> text", 1, 100, 'q'},
        {" AB> text", 1, 100, 'q'},
        {"AB>> text", 1, 100, 'Q'},
        {"      > text", 1, 100, 'q'},   // ">" at position 7
        {"       > text", 1, 100, '.'},  // ">" at position 8
        {"---", 6, 10, '.'},
        {"---", 7, 10, '-'},
        {"--- x", 10, 10, '-'},
        {"... tagline", 9, 10, 't'},
        {" * Origin: here", 10, 10, 'o'},
        {"-- x", 10, 10, '.'},
        {"--->", 10, 10, '-'},           // a tearline that is also a quote
        {"\x01" "a>b", 1, 100, 'k'},     // a kludge that also looks like a quote
        {"\x01MSGID: 1", 10, 10, 'k'},
        {"plain text", 10, 10, '.'},
        {"", 10, 10, '.'},
    };
    for (const TClassCase& c : cases) {
        SCOPED_TRACE("line '" + c.line + "' " + std::to_string(c.lineNumber) + "/" + std::to_string(c.lineCount));
        EXPECT_EQ(RowEntries(c.line, 0, 20, c.lineNumber, c.lineCount), std::string(20, c.expected));
    }
}

TEST(Highlight, LineClassCoversTheRowEvenWhenScrolledOut) {
    EXPECT_EQ(RowEntries(">> quoted", 40, 6), "QQQQQQ");
}

TEST(Highlight, StylesLieOverTheLineClass) {
    EXPECT_EQ(RowEntries("> *hi* there", 0, 14), "qq1111qqqqqqqq");
}

TEST(Highlight, StyleEntriesByMarkerSet) {
    EXPECT_EQ(StyleEntry("*"), 87);
    EXPECT_EQ(StyleEntry("/"), 88);
    EXPECT_EQ(StyleEntry("*/"), 89);
    EXPECT_EQ(StyleEntry("_"), 90);
    EXPECT_EQ(StyleEntry("_*"), 91);
    EXPECT_EQ(StyleEntry("/_"), 92);
    EXPECT_EQ(StyleEntry("_/*"), 93);
    EXPECT_EQ(StyleEntry("**"), 0);
    EXPECT_EQ(StyleEntry("*/*"), 0);
}

}  // namespace
