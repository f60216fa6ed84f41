/*
 * Runs FindOccurrence over one small sample text with a table of patterns, flags and cursor
 * positions, and compares the start of the hit. Both the sample and the patterns are CP866 bytes
 * that go through TextFromCp866, so they meet in the same form. The expected positions refer to
 * the sample's lines by number, which ties the table to the order of lines in SampleText().
 */
#include "document/search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "system/cp866.h"
#include "text/linestore.h"

namespace {

// CP866 spellings of "ПРИВЕТ привет", of "ё" and "Ё", of "ЁЛКА" and "Ёлка",
// of "ёжик" and "ЁЖИК".
const std::string CyrillicLine = "\x8F\x90\x88\x82\x85\x92 \xAF\xE0\xA8\xA2\xA5\xE2";
const std::string SmallPrivet = "\xAF\xE0\xA8\xA2\xA5\xE2";
const std::string CapitalYo = "\xF0";
const std::string SmallYo = "\xF1";
const std::string YolkaCapitals = "\xF0\x8B\x8A\x80", Yolka = "\xF0\xAB\xAA\xA0";
const std::string Yozhik = "\xF1\xA6\xA8\xAA", YozhikCapitals = "\xF0\x86\x88\x8A";

// Lines count from 1: the Cyrillic line is 5, the small yo 6, the capitals with Yo 7 and the small
// word with yo 8. A line put in between shifts the expected positions of those below it.
TLineStore SampleText() {
    TLineStore lines(100);
    for (const std::string& s : {std::string("abc abc"), std::string("this is"), std::string("there the"),
                                 std::string("aaaa"), CyrillicLine, SmallYo, YolkaCapitals, Yozhik})
        lines.SetLine(lines.Count() + 1, TextFromCp866(s));
    return lines;
}

constexpr std::uint16_t Fwd = srForward;
constexpr std::uint16_t FwdCur = srForward | srFromCursor;
// Backward has no flag of its own; it is the absence of srForward.
constexpr std::uint16_t Back = 0;
constexpr std::uint16_t BackCur = srFromCursor;

struct TFindCase {
    const char* what;
    std::string pattern;
    std::uint16_t flags;
    TPoint from;                     // cursor: x 0-based column, y line
    std::optional<TPoint> expected;  // start of the hit
};

TEST(FindOccurrence, DirectionsAndFlags) {
    const TLineStore lines = SampleText();
    const TFindCase cases[] = {
        {"from the start, whatever the cursor", "abc", Fwd, {5, 4}, TPoint{0, 1}},
        {"from the cursor", "abc", FwdCur, {1, 1}, TPoint{4, 1}},
        {"an occurrence at the cursor counts", "abc", FwdCur, {4, 1}, TPoint{4, 1}},
        {"no wrapping forward", "abc", FwdCur, {5, 1}, std::nullopt},
        {"backward from the last line", "abc", Back, {0, 1}, TPoint{4, 1}},
        {"backward skips the hit just found", "abc", BackCur, {7, 1}, TPoint{0, 1}},
        {"backward: the hit must end before the cursor column", "abc", BackCur, {8, 1}, TPoint{4, 1}},
        {"no wrapping backward", "there", BackCur, {5, 2}, std::nullopt},
        {"backward goes on to earlier lines", "is", BackCur, {0, 3}, TPoint{5, 2}},
        {"overlapping forward", "aa", FwdCur, {1, 4}, TPoint{1, 4}},
        {"overlapping backward: the last one", "aa", Back, {0, 1}, TPoint{2, 4}},
        {"case folded", "ABC", Fwd, {0, 1}, TPoint{0, 1}},
        {"case sensitive", "ABC", Fwd | srCaseSensitive, {0, 1}, std::nullopt},
        {"Cyrillic capitals find small letters", SmallPrivet, Fwd, {0, 1}, TPoint{0, 5}},
        {"Cyrillic case sensitive", SmallPrivet, Fwd | srCaseSensitive, {0, 1}, TPoint{7, 5}},
        {"Yo folds like the other letters", CapitalYo, Fwd, {0, 1}, TPoint{0, 6}},
        {"Yo case sensitive", CapitalYo, Fwd | srCaseSensitive, {0, 1}, TPoint{0, 7}},
        {"a word with Yo finds its capitals", Yolka, Fwd, {0, 1}, TPoint{0, 7}},
        {"capitals with Yo find the small word", YozhikCapitals, Fwd, {0, 1}, TPoint{0, 8}},
        {"whole word after a rejected one in the same line", "is", Fwd | srWholeWords, {0, 1}, TPoint{5, 2}},
        {"whole word: not the start of a longer word", "the", Fwd | srWholeWords, {0, 1}, TPoint{6, 3}},
        {"whole word backward", "is", Back | srWholeWords, {0, 1}, TPoint{5, 2}},
        {"whole word backward from the cursor", "is", BackCur | srWholeWords, {5, 2}, std::nullopt},
        {"empty pattern", "", Fwd, {0, 1}, std::nullopt},
        {"cursor beyond the line's end", "abc", FwdCur, {40, 1}, std::nullopt},
    };
    for (const TFindCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TPoint> hit = FindOccurrence(lines, TextFromCp866(c.pattern), c.flags, c.from);
        // A mismatch leaves the test at once, so the code below reads c.expected only when it
        // holds a value; the remaining cases are then not run.
        ASSERT_EQ(hit.has_value(), c.expected.has_value());
        if (hit) {
            EXPECT_EQ(hit->x, c.expected->x);
            EXPECT_EQ(hit->y, c.expected->y);
        }
    }
}

}  // namespace
