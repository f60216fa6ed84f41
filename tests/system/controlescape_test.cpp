/*
 * Checks that control characters come out as visible escapes while other text passes unchanged,
 * for UTF-8 input and for a single-byte locale.
 */
#include "system/controlescape.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(ControlEscape, ControlCharactersAreWrittenOut) {
    struct TCase {
        std::string in, out;
    };
    // ESC becomes \e, the others \x with two lower-case digits; U+009B gives \x9b whether encoded
    // as C2 9B or raw. Some literals are split because a hex escape swallows every hex digit after
    // it, such as the 31 of "31m".
    const TCase cases[] = {
        {"plain \xD1\x80\xD1\x83\xD1\x81 text", "plain \xD1\x80\xD1\x83\xD1\x81 text"},
        {"a\x1B]0;pwned\x07.msg", "a\\e]0;pwned\\x07.msg"},
        {"tab\tline\nend\r", "tab\\x09line\\x0aend\\x0d"},
        {"del\x7F", "del\\x7f"},
        {"c1 \xC2\x9B" "31m", "c1 \\x9b31m"},
        {"raw \x9B" "31m", "raw \\x9b31m"},
        {"cut \xD1", "cut \\xd1"},
        {"bad \xD1" "A", "bad \\xd1A"},
        {std::string("nul\0x", 5), "nul\\x00x"},
    };
    for (const TCase& c : cases) EXPECT_EQ(EscapeControlsUtf8(c.in), c.out) << c.in;
}

TEST(ControlEscape, ASingleByteLocaleLosesOnlyTheControlBytes) {
    // The returned string may be overwritten by the next setlocale call, so it is copied before
    // the locale changes.
    const char* saved = std::setlocale(LC_CTYPE, nullptr);
    const std::string restore = saved ? saved : "C";
    if (!std::setlocale(LC_CTYPE, "ru_RU.KOI8-R")) GTEST_SKIP() << "no KOI8-R locale";
    // The first three bytes are letters in KOI8-R and stay; 9B is escaped although KOI8-R has a
    // printable sign there.
    EXPECT_EQ(EscapeControls("\xF0\xD2\xC9 \x1B\x9B"), "\xF0\xD2\xC9 \\e\\x9b");
    std::setlocale(LC_CTYPE, restore.c_str());
}

}  // namespace
