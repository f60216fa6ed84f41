/*
 * Checks the helpers for single-byte CP866 strings: case mapping, trimming and padding, numbers,
 * file names, searching and words. Most tests run a table of inputs and expected results through
 * one or two functions and name the failing input in the message. Letters outside ASCII are
 * written as hex escapes, since the functions work on bytes and not on UTF-8.
 */
#include "text/strutil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TStringCase {
    std::string In, Expected;
};

// Every CP866 byte, in order.
std::string AllBytes() {
    // The index of each character equals its byte value, which the case test relies on. The
    // counter is an int because an 8-bit one would never reach 256.
    std::string s;
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

TEST(StrUtil, CaseRulesOfCp866) {
    // The small Russian letters lie in two blocks: A0-AF is 0x20 above its capitals, E0-EF is 0x50
    // above them, and ё at F1 is one above Ё.
    const TStringCase upper[] = {
        {"abc xyz", "ABC XYZ"},
        {"\xA0\xAF\xE0\xEF", "\x80\x8F\x90\x9F"},  // а п р я -> А П Р Я
        {"\xF1\xAB\xAA\xA0", "\xF0\x8B\x8A\x80"},  // ёлка -> ЁЛКА
        {"{}@[`", "{}@[`"},
    };
    for (const auto& c : upper) EXPECT_EQ(UpperCase(c.In), c.Expected) << c.In;
    const TStringCase lower[] = {
        {"ABC XYZ", "abc xyz"},
        {"\x80\x8F\x90\x9F", "\xA0\xAF\xE0\xEF"},
        {"\xF0\x85", "\xF1\xA5"},  // Ёе -> ёе
    };
    for (const auto& c : lower) EXPECT_EQ(LowerCase(c.In), c.Expected) << c.In;
}

TEST(StrUtil, CaseMappingTouchesOnlyLetters) {
    const std::string all = AllBytes();
    const std::string up = UpperCase(all), low = LowerCase(all);
    for (int b = 0; b < 256; ++b) {
        // The bytes between the two small blocks, B0 to DF, are not letters, so neither mapping
        // may change them.
        const bool small = (b >= 0x61 && b <= 0x7A) || (b >= 0xA0 && b <= 0xAF) || (b >= 0xE0 && b <= 0xEF) || b == 0xF1;
        const bool capital = (b >= 0x41 && b <= 0x5A) || (b >= 0x80 && b <= 0x9F) || b == 0xF0;
        EXPECT_EQ(up[b] != all[b], small) << b;
        EXPECT_EQ(low[b] != all[b], capital) << b;
        if (small) {
            EXPECT_EQ(LowerCase(std::string(1, up[b])), std::string(1, all[b])) << b;
        }
    }
}

TEST(StrUtil, TrimAndPad) {
    EXPECT_EQ(RTrim("ab  "), "ab");
    // Only blanks are trimmed, so the tab stays and also protects what stands before it.
    EXPECT_EQ(RTrim("ab\t "), "ab\t");
    EXPECT_EQ(RTrim("   "), "");
    EXPECT_EQ(RTrim(" a"), " a");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
    // A width below the length, even a negative one, leaves the text whole; padding does not cut.
    EXPECT_EQ(PadRight("ab", -1), "ab");
    EXPECT_EQ(PadLeft("7", 3), "  7");
    EXPECT_EQ(PadLeft("1234", 2), "1234");
}

TEST(StrUtil, NumbersToAndFromText) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(59), "59");
    EXPECT_EQ(TwoDigits(2024), "2024");
    // Leading blanks and one sign are accepted, but anything after the digits, even a blank, makes
    // the result 0. So does a value outside -32768 to 32767; a caller cannot tell such a failure
    // from a real zero.
    const struct {
        const char* In;
        int Expected;
    } cases[] = {
        {"15", 15},   {"  15", 15}, {"-7", -7},    {"+3", 3},         {"", 0},
        {"   ", 0},   {"15 ", 0},   {"1a", 0},     {"-", 0},          {"32767", 32767},
        {"-32768", -32768}, {"32768", 0}, {"99999999999", 0}, {"0x10", 0}, {"--1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.In), c.Expected) << '"' << c.In << '"';
}

TEST(StrUtil, SubstFileNameUsesTheBareName) {
    EXPECT_EQ(SubstFileName("> begin @file <", "/home/fido/in/report.txt"), "> begin report.txt <");
    // The marker is found in any letter case, but only the first one is replaced.
    EXPECT_EQ(SubstFileName("@File and @FILE", "a/b"), "b and @FILE");
    EXPECT_EQ(SubstFileName("KeepCase no marker", "x"), "KeepCase no marker");
    EXPECT_EQ(SubstFileName("\xAD\xA0\xE7\xA0\xAB\xAE @fIlE", "plain"), "\xAD\xA0\xE7\xA0\xAB\xAE plain");
    EXPECT_EQ(BaseName("dir/"), "");
    EXPECT_EQ(WithSlash("/home/point"), "/home/point/");
    EXPECT_EQ(WithSlash("/home/point/"), "/home/point/");
    EXPECT_EQ(WithSlash(""), "/");
}

TEST(StrUtil, PositionsAfterAndBefore) {
    // Positions count from 1 and 0 means not found. PosAfter wants a start greater than C;
    // LastPosBefore wants start plus length to be at most C, so "ab" at 3 needs C = 5.
    const struct {
        const char *Pattern, *S;
        int C, After, Before;
    } cases[] = {
        {"aa", "aaaa", 1, 2, 0},  // overlapping occurrences count
        {"ab", "abab", 4, 0, 1},  // the one at 3 ends at 5 > 4
        {"ab", "abab", 5, 0, 3},
        {"ab", "abab", 0, 1, 0},
        {"x", "abab", 0, 0, 0},
        {"", "abab", 0, 0, 0},
        {"abc", "ab", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Pattern) + " in " + c.S + " at " + std::to_string(c.C));
        EXPECT_EQ(PosAfter(c.Pattern, c.S, c.C), c.After);
        EXPECT_EQ(LastPosBefore(c.Pattern, c.S, c.C), c.Before);
    }
}

TEST(StrUtil, WordCharacters) {
    for (char c : std::string("09AZaz\x80\xAF\xE0\xEF")) EXPECT_TRUE(IsWordChar(c)) << int(c);
    // Ё and ё (F0, F1) are no word characters here, though WordAt below accepts ё, so the two do
    // not follow quite the same rule.
    for (char c : std::string(" _-.\xB0\xDF\xF0\xF1\xFF")) EXPECT_FALSE(IsWordChar(c)) << int(c);
}

TEST(StrUtil, WordAtCursor) {
    // X counts from 0, unlike the positions above. On a blank the word right after it is taken, on
    // a comma nothing, and at or past the end the result is empty.
    const struct {
        const char* S;
        int X;
        const char* Expected;
    } cases[] = {
        {"hello world", 0, "hello"},   {"hello world", 3, "hello"}, {"hello world", 4, "hello"},
        {"hello world", 5, "world"},  // a blank in front of a word
        {"hello world", 10, "world"}, {"hello world", 11, ""},     {"hello world", 40, ""},
        {"a, b", 1, ""},               {"\xF1\xA6", 1, "\xF1\xA6"},  // ё counts here
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WordAt(c.S, c.X), c.Expected) << c.S << " @" << c.X;
}

TEST(StrUtil, SameLettersIgnoresOrder) {
    EXPECT_TRUE(SameLetters("listen", "silent"));
    EXPECT_TRUE(SameLetters("", ""));
    // 0xFF is negative where char is signed, so this pair covers bytes from both ends of the
    // range.
    EXPECT_TRUE(SameLetters("\xFF\x01", "\x01\xFF"));
    // Equal length and the same set of letters are not enough: a occurs twice in one and once in
    // the other.
    EXPECT_FALSE(SameLetters("aab", "abb"));
    EXPECT_FALSE(SameLetters("ab", "abc"));
}

}  // namespace
