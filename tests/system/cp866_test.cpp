/*
 * Checks the conversion between CP866 bytes and Unicode in both directions, first for single
 * characters and then for strings. Towards Unicode, control bytes become the printable glyphs of
 * the old character set. The way back accepts those glyphs and ASCII controls alike, so two
 * characters may lead to the same byte. Single characters without a CP866 form give -1, and the
 * string conversion drops them.
 */
#include "system/cp866.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Cp866, ControlRangeHasClassicGlyphs) {
    struct { std::uint8_t byte; char32_t glyph; } cases[] = {
        {0x01, U'☺'}, {0x02, U'☻'}, {0x07, U'•'}, {0x0F, U'☼'}, {0x10, U'►'},
        {0x11, U'◄'}, {0x12, U'↕'}, {0x14, U'¶'}, {0x18, U'↑'}, {0x19, U'↓'},
        {0x1A, U'→'}, {0x1B, U'←'}, {0x1D, U'↔'}, {0x1E, U'▲'}, {0x1F, U'▼'},
        {0x7F, U'⌂'}, {0x00, U' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << std::hex << int(c.byte));
        EXPECT_EQ(Cp866ToUnicode(c.byte), c.glyph);
        // Byte 0 is shown as a space, but a space belongs to byte 0x20, so zero cannot make the
        // round trip.
        if (c.byte != 0) { EXPECT_EQ(UnicodeToCp866(c.glyph), c.byte); }
    }
}

TEST(Cp866, LettersBoxesAndExtras) {
    // The small letters lie in two runs with the box characters between them: а to п from 0xA0, р
    // to я from 0xE0. So л, the twelfth without ё, is 0xA0 + 11 = 0xAB.
    struct { std::uint8_t byte; char32_t glyph; } cases[] = {
        {0x80, U'А'}, {0x9F, U'Я'}, {0xA0, U'а'}, {0xAB, U'л'}, {0xAF, U'п'},
        {0xE0, U'р'}, {0xEF, U'я'}, {0xF0, U'Ё'}, {0xF1, U'ё'}, {0xB0, U'░'},
        {0xB3, U'│'}, {0xC4, U'─'}, {0xC9, U'╔'}, {0xCD, U'═'}, {0xDB, U'█'},
        {0xDF, U'▀'}, {0xF8, U'°'}, {0xFC, U'№'}, {0xFE, U'■'}, {0xFF, 0x00A0},
        {'A', U'A'}, {'~', U'~'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << std::hex << int(c.byte));
        EXPECT_EQ(Cp866ToUnicode(c.byte), c.glyph);
        EXPECT_EQ(UnicodeToCp866(c.glyph), c.byte);
    }
}

TEST(Cp866, EveryByteHasItsOwnGlyphAndRoundTrips) {
    std::set<char32_t> seen;
    // Starts at 1 because byte 0 shares the space with 0x20 and would be reported as a duplicate.
    for (int b = 1; b < 256; ++b) {
        char32_t g = Cp866ToUnicode(static_cast<std::uint8_t>(b));
        EXPECT_TRUE(seen.insert(g).second) << "duplicate glyph for " << b;
        EXPECT_TRUE(g >= 0x20 && !(g >= 0x7F && g < 0xA0)) << "control character for " << b;
        if (b >= 0x20) { EXPECT_EQ(UnicodeToCp866(g), b); }
    }
}

TEST(Cp866, AsciiControlsMapToThemselvesFromUnicode) {
    // A tab or a carriage return keeps its own code in this direction, although the bytes 0x09 and
    // 0x0D read as glyphs in the other.
    EXPECT_EQ(UnicodeToCp866(U'\t'), 0x09);
    EXPECT_EQ(UnicodeToCp866(U'\r'), 0x0D);
    // Zero is a valid result, so a caller has to test for -1, not for zero, to see that a
    // character has no byte.
    EXPECT_EQ(UnicodeToCp866(0), 0);
    EXPECT_EQ(UnicodeToCp866(U'€'), -1);
    EXPECT_EQ(UnicodeToCp866(U'ä'), -1);
    EXPECT_EQ(UnicodeToCp866(0x110000), -1);
}

TEST(Cp866, StringConversion) {
    EXPECT_EQ(Cp866ToUtf8("\x8F\xE0\xA8\xA2\xA5\xE2, world \x01"), "Привет, world ☺");
    EXPECT_EQ(Utf8ToCp866("Привет, world ☺"), "\x8F\xE0\xA8\xA2\xA5\xE2, world \x01");
    // Control bytes never reach the terminal as controls.
    EXPECT_EQ(Cp866ToUtf8("\x1B]0;x\x07"), "←]0;x•");
}

TEST(Cp866, Utf8ToCp866DropsUnmappableAndMalformed) {
    // Nothing marks a dropped character, so different inputs can give the same output. Reading
    // resumes at the byte that broke a sequence: in D0 D0 9F the first D0 goes, and D0 9F is then
    // read as П, byte 8F.
    struct { std::string in, out; } cases[] = {
        {"a€b", "ab"},
        {"a\xE2\x82" "b", "ab"},          // sequence cut short: b survives
        {"a\x80\xBF" "b", "ab"},          // stray continuation bytes
        {"\xC0\xAF", ""},                 // overlong slash
        {"\xE0\x80\xAF", ""},             // overlong, three bytes
        {"\xED\xA0\x80x", "x"},           // surrogate
        {"\xF4\x90\x80\x80", ""},         // past U+10FFFF
        {"\xD0", ""},                     // truncated at the end
        {"\xD0\xD0\x9F", "\x8F"},         // a cut lead byte, then П
        {"tab\there", "tab\there"},
        {"\xF0\x9F\x98\x80!", "!"},       // emoji: no CP866 form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Utf8ToCp866(c.in), c.out);
    }
}
