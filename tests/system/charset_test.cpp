#include "system/charset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every CP866 byte, in order.
std::string AllCp866Bytes() {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    return all;
}

}  // namespace

TEST(CharsetName, NamesAsUsersGoldedAndTheLocaleWriteThem) {
    const struct {
        const char* given;
        const char* name;
    } cases[] = {
        {"utf-8", "UTF-8"}, {"UTF8", "UTF-8"},   {"koi8-r", "KOI8-R"},    {"Koi8-U", "KOI8-U"},
        {"cp1251", "CP1251"}, {"CP1125", "CP1125"}, {"cp866", "CP866"},   {"IBM866", "CP866"},
        {"LATIN-1", "LATIN1"}, {"IBMPC", "CP437"},  {"ANSI_X3.4-1968", "CP866"}, {"ascii", "CP866"},
        {"utf-16", ""},      // no ASCII line ends
        {"UCS-4", ""},       {"no-such-set", ""}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CharsetName(c.given), c.name) << c.given;
}

TEST(CharsetConverter, CyrillicSetsGoBackByteForByte) {
    const std::string all = AllCp866Bytes();
    std::size_t replaced = 99;
    const std::string utf8 = EncodeFromCp866(all, Utf8Charset);
    EXPECT_EQ(DecodeToCp866(utf8, Utf8Charset, replaced), all) << "every CP866 byte has a Unicode form";
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(utf8.substr(0x80 * 2 - 0x80, 4), "\xD0\x90\xD0\x91") << "80h 81h are А Б";
    EXPECT_EQ(EncodeFromCp866(all, Cp866Charset), all);

    // The letters of KOI8-R and CP1251 come back as they went.
    const std::string letters = "\x80\x8F\x9F\xA0\xAF\xE0\xEF\xF0\xF1 Hello";
    for (const char* set : {"KOI8-R", "KOI8-U", "CP1251"}) {
        const std::string bytes = EncodeFromCp866(letters, set);
        EXPECT_NE(bytes, letters) << set;
        EXPECT_EQ(DecodeToCp866(bytes, set, replaced), letters) << set;
        EXPECT_EQ(replaced, 0u) << set;
    }
    EXPECT_EQ(EncodeFromCp866("\x8F\xE0\xA8", "KOI8-R"), "\xF0\xD2\xC9") << "При";
}

TEST(CharsetConverter, CharactersCp866LacksAreTransliteratedAndCounted) {
    const struct {
        const char* what;
        std::string bytes;
        std::string charset;
        std::string cp866;
        std::size_t replaced;
    } cases[] = {
        {"guillemets and ellipsis", "\xC2\xAB\xD0\x94\xC2\xBB\xE2\x80\xA6", Utf8Charset, "<<\x84>>...", 3},
        {"no closest form", "a\xE4\xB8\xAD" "b", Utf8Charset, "a?b", 1},
        {"malformed UTF-8: one ? a sequence", "a\xFF\x80\x80" "b\xC3", Utf8Charset, "a?b?", 2},
        {"undefined byte of a set", "a\x98" "b", "CP1251", "a?b", 1},
        {"KOI8-R symbol", "\x9C", "KOI8-R", "\xF8", 0},  // the degree sign exists in both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t replaced = 0;
        EXPECT_EQ(DecodeToCp866(c.bytes, c.charset, replaced), c.cp866);
        EXPECT_EQ(replaced, c.replaced);
    }
}

TEST(CharsetConverter, APieceCutShortDropsItsIncompleteLastCharacter) {
    TCharsetConverter converter(Cp866Charset, Utf8Charset);
    std::string out;
    EXPECT_EQ(converter.Convert("\xD0\x90\xD0", out, true), 0u);
    EXPECT_EQ(out, "\x80");
    out.clear();
    EXPECT_EQ(converter.Convert("\xD0\x90\xD0", out, false), 1u);
    EXPECT_EQ(out, "\x80?");
}

TEST(ContentCharset, ValidUtf8WithLettersIsUtf8UnlessForced) {
    const struct {
        const char* what;
        std::string bytes;
        std::string chosen;
        bool forced;
        const char* result;
    } cases[] = {
        {"UTF-8 letters, CP866 chosen", "\xD0\x9F\xD1\x80\xD0\xB8", Cp866Charset, false, "UTF-8"},
        {"UTF-8 letters, KOI8-R chosen", "\xD0\x9F", "KOI8-R", false, "UTF-8"},
        {"ASCII only keeps the choice", "plain", "KOI8-R", false, "KOI8-R"},
        {"CP866 bytes, UTF-8 chosen", "\x8F\xE0\xA8", Utf8Charset, false, "CP866"},
        {"CP866 bytes, KOI8-R chosen", "\xF0\xD2\xC9", "KOI8-R", false, "KOI8-R"},
        {"-cs: is never overruled", "\xD0\x9F", "KOI8-R", true, "KOI8-R"},
        {"-cs:utf-8 on bad bytes", "\x8F", Utf8Charset, true, "UTF-8"},
        {"a sequence cut at the end", "\xD0\x9F\xD0", Cp866Charset, false, "CP866"},
    };
    for (const auto& c : cases) {
        TUtf8Scan scan;
        scan.Feed(c.bytes);
        EXPECT_EQ(ContentCharset(c.chosen, c.forced, scan), c.result) << c.what;
    }
    // Fed in pieces, a sequence split between them still counts.
    TUtf8Scan pieces;
    pieces.Feed("a\xD0");
    pieces.Feed("\x9F");
    EXPECT_TRUE(pieces.Valid());
    EXPECT_TRUE(pieces.MultiByte());
}
