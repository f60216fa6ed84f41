/*
 * Checks how text passes between CP866, UTF-8 and other character sets, through two layers. The
 * converter functions turn bytes into bytes and count what CP866 could not hold, while the codec
 * turns bytes into TText elements and back, counting bad bytes on the way in and unwritable
 * characters on the way out. CharsetName supplies the canonical names both layers are given, and
 * ContentCharset picks a set from the user's choice and a TUtf8Scan of the bytes. Expected bytes
 * are mostly spelled as hex escapes, so a mapping wrong in both directions still shows.
 */
#include "system/charset.h"

#include <gtest/gtest.h>

#include <string>

#include "text/unicode.h"

namespace {

// Every CP866 byte, in order.
std::string AllCp866Bytes() {
    // Each byte's position equals its value, so later tests can index the decoded text by byte.
    // Byte 0 is included, which is why the string is built by appending and not from a literal.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    return all;
}

}  // namespace

// Spelling and case vary on the way in, but one canonical name comes out. ASCII names give CP866,
// whose lower half is ASCII, and a set that cannot be used gives an empty name.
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
    // Starts nonzero, so the zero expected below has to be written by the call.
    std::size_t replaced = 99;
    const std::string utf8 = EncodeFromCp866(all, Utf8Charset);
    EXPECT_EQ(DecodeToCp866(utf8, Utf8Charset, replaced), all) << "every CP866 byte has a Unicode form";
    EXPECT_EQ(replaced, 0u);
    // The 128 bytes below 80h take one UTF-8 byte each, so 80h starts at offset 256 - 128 = 128.
    // The offset holds only if control bytes are encoded as themselves and not as three-byte
    // glyphs.
    EXPECT_EQ(utf8.substr(0x80 * 2 - 0x80, 4), "\xD0\x90\xD0\x91") << "80h 81h are А Б";
    EXPECT_EQ(EncodeFromCp866(all, Cp866Charset), all);

    // The letters of KOI8-R and CP1251 come back as they went.
    const std::string letters = "\x80\x8F\x9F\xA0\xAF\xE0\xEF\xF0\xF1 Hello";
    for (const char* set : {"KOI8-R", "KOI8-U", "CP1251"}) {
        const std::string bytes = EncodeFromCp866(letters, set);
        // Rules out a conversion that merely copies its input, which would pass the round trip
        // below.
        EXPECT_NE(bytes, letters) << set;
        EXPECT_EQ(DecodeToCp866(bytes, set, replaced), letters) << set;
        EXPECT_EQ(replaced, 0u) << set;
    }
    EXPECT_EQ(EncodeFromCp866("\x8F\xE0\xA8", "KOI8-R"), "\xF0\xD2\xC9") << "При";
}

TEST(CharsetConverter, CharactersCp866LacksAreTransliteratedAndCounted) {
    // The count is of source characters or bad sequences, not of output bytes: « becomes two bytes
    // and … three, yet « » … count 3. Literals such as "a\x98" "b" are split because a hex escape
    // would otherwise swallow the b as another digit.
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
    // The target set comes first and the source second: D0 90 in UTF-8 becomes 80h in CP866. The
    // last argument of Convert says whether the input was cut short.
    TCharsetConverter converter(Cp866Charset, Utf8Charset);
    std::string out;
    EXPECT_EQ(converter.Convert("\xD0\x90\xD0", out, true), 0u);
    EXPECT_EQ(out, "\x80");
    out.clear();
    // The same converter is used again, so the D0 dropped by the first call must not linger. Left
    // pending, it would stand before this input and spoil its first letter.
    EXPECT_EQ(converter.Convert("\xD0\x90\xD0", out, false), 1u);
    EXPECT_EQ(out, "\x80?");
}

TEST(ContentCharset, ValidUtf8WithLettersIsUtf8UnlessForced) {
    // An unforced choice gives way in two cases: valid UTF-8 with multi-byte characters wins over
    // any other set, and a choice of UTF-8 falls back to CP866 when the bytes are not valid UTF-8.
    // Plain ASCII proves nothing, so the choice stands.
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
    // D0 alone is an unfinished sequence, so the scan must carry its state over to the next Feed,
    // where 9F completes П.
    pieces.Feed("a\xD0");
    pieces.Feed("\x9F");
    EXPECT_TRUE(pieces.Valid());
    EXPECT_TRUE(pieces.MultiByte());
}

namespace {

// Uses a fresh codec for each call, so no conversion state passes between cases. The count of bad
// sequences is handed out only when asked for.
TText Decoded(const std::string& bytes, const std::string& charset, std::size_t* bad = nullptr) {
    TTextCodec codec(charset);
    TText text;
    const std::size_t n = codec.Decode(bytes, text);
    if (bad) *bad = n;
    return text;
}

std::string Encoded(const TText& text, const std::string& charset, std::size_t* unwritable = nullptr) {
    TTextCodec codec(charset);
    std::string bytes;
    const std::size_t n = codec.Encode(text, bytes);
    if (unwritable) *unwritable = n;
    return bytes;
}

}  // namespace

// Each byte one character: the control bytes stay control characters, and
// every byte comes back as it went.
TEST(TextCodec, Cp866IsOneToOneForEveryByte) {
    const std::string all = AllCp866Bytes();
    std::size_t bad = 9, unwritable = 9;
    const TText text = Decoded(all, Cp866Charset, &bad);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(bad, 0u);
    // Decoding keeps 01h as U+0001; turning it into its CP866 picture would lose the mark that
    // starts a kludge line.
    EXPECT_EQ(text[0x01], U'\x01') << "the kludge mark is no smiling face";
    EXPECT_EQ(text[0x8D], U'Н');
    EXPECT_EQ(text[0xC4], U'─');
    EXPECT_EQ(text[0xFC], U'№');
    EXPECT_EQ(Encoded(text, Cp866Charset, &unwritable), all);
    EXPECT_EQ(unwritable, 0u);
    // Unwritable counts without producing bytes and must agree with what Encode returns.
    EXPECT_EQ(TTextCodec(Cp866Charset).Unwritable(text), 0u);
}

// Text from other sets arrives whole and goes back byte for byte.
TEST(TextCodec, OtherSetsLoseNothing) {
    const struct {
        const char* charset;
        const char* utf8;  // the text, as UTF-8 source
    } cases[] = {
        {"UTF-8", "«Ура» — … € ’ é і ґ 张 😀 e\u0301 \x01MSGID"},
        {"KOI8-U", "Київ: і ї є ґ І Ї Є Ґ"},
        {"CP1251", "«Ёлка» — № 5"},
        {"CP1125", "Україна: і ї є ґ"},
        {"ISO-8859-1", "Sébastien façade"},
        {"EUC-JP", "日本語のテキスト"},
        {"GB18030", "张三 😀 €"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        const std::string name = CharsetName(c.charset);
        // The table already uses canonical names, so a set the system's conversion lacks stops the
        // test here instead of failing obscurely below.
        ASSERT_EQ(name, c.charset);
        const TText expected = TextFromUtf8(c.utf8);
        // For UTF-8 the source literal itself is the reference. For the other sets the codec makes
        // the bytes, so the loop shows the round trip, and the fixed values after it pin the
        // actual codes for KOI8-U and CP1251.
        const std::string bytes = name == Utf8Charset ? std::string(c.utf8) : Encoded(expected, name);
        std::size_t bad = 9, unwritable = 9;
        EXPECT_EQ(Decoded(bytes, name, &bad), expected);
        EXPECT_EQ(bad, 0u);
        EXPECT_EQ(Encoded(expected, name, &unwritable), bytes);
        EXPECT_EQ(unwritable, 0u);
    }
    EXPECT_EQ(Encoded(TextFromUtf8("і ї є ґ"), "KOI8-U"), "\xA6 \xA7 \xA4 \xAD");
    EXPECT_EQ(Encoded(TextFromUtf8("« » — №"), "CP1251"), "\xAB \xBB \x97 \xB9");
    EXPECT_EQ(Decoded("e\xCC\x81", Utf8Charset).size(), 1u) << "a combining accent joins its letter";
    // A wide character takes two elements, itself and WideTail, so that element positions match
    // screen columns.
    EXPECT_EQ(Decoded("\xE5\xBC\xA0", Utf8Charset), (TText{U'张', WideTail}));
}

// What a file holds that is no character of its set is read as U+FFFD and
// counted, so the load can say so.
TEST(TextCodec, BytesThatAreNoCharactersAreCounted) {
    // Only the offending bytes are replaced: after the lone A1 in EUC-JP the b survives as a
    // letter.
    const struct {
        const char* what;
        std::string bytes;
        std::string charset;
        TText text;
        std::size_t bad;
    } cases[] = {
        {"undefined byte of a single-byte set", "a\x98" "b", "CP1251", U"a\uFFFDb", 1},
        {"malformed UTF-8", "a\xFF" "b\xC3", Utf8Charset, U"a\uFFFDb\uFFFD", 2},
        {"a multi-byte set's lead byte without its second", "a\xA1" "b", "EUC-JP", U"a\uFFFDb", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t bad = 0;
        EXPECT_EQ(Decoded(c.bytes, c.charset, &bad), c.text);
        EXPECT_EQ(bad, c.bad);
    }
    // Cut from a longer line: the character the cut halved is dropped.
    TTextCodec codec(Utf8Charset);
    TText text;
    // With the last argument true the trailing D0 is dropped uncounted, whereas the table's
    // trailing C3, decoded without it, counts as bad.
    EXPECT_EQ(codec.Decode("\xD0\x90\xD0", text, true), 0u);
    EXPECT_EQ(text, U"А");
}

// A character the set lacks is counted and written in its closest form.
TEST(TextCodec, CharactersASetLacksAreCountedAndWrittenClosest) {
    // A character counts once however many elements or bytes it takes: 张 has a WideTail but adds
    // one, and € adds one though written as EUR. In the cluster case the base letter is kept and
    // the accent becomes ?, while the single character é fits as E9.
    const struct {
        const char* charset;
        const char* utf8;
        std::size_t unwritable;
        std::string bytes;
    } cases[] = {
        {"KOI8-R", "€ і 张", 3, "EUR i ?"},
        {"CP866", "«張» x", 3, "<<?>> x"},
        {"CP1251", "€ і", 0, "\x88 \xB3"},
        {"ISO-8859-1", "e\u0301 é", 1, "e? \xE9"},  // the cluster counts once
        {"EUC-JP", "日€", 1, "\xC6\xFC" "EUR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        const TText text = TextFromUtf8(c.utf8);
        TTextCodec codec(c.charset);
        // The count taken beforehand must equal the one from encoding.
        EXPECT_EQ(codec.Unwritable(text), c.unwritable);
        std::size_t unwritable = 99;
        EXPECT_EQ(Encoded(text, c.charset, &unwritable), c.bytes);
        EXPECT_EQ(unwritable, c.unwritable);
    }
    EXPECT_EQ(TTextCodec(Utf8Charset).Unwritable(TextFromUtf8("😀 张")), 0u);
}
