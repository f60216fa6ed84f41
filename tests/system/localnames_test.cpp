/*
 * Checks the conversion of file names between UTF-8 on disk and CP866 in memory, in both
 * directions. A byte that has no CP866 form is kept behind a NUL mark, so that any such name
 * converts back to exactly the bytes it came from.
 */
#include "system/localnames.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(LocalNames, Cp866NamesAreUtf8OnDisk) {
    const std::string cp866 = "\xAF\xA8\xE1\xEC\xAC\xAE.txt";  // письмо.txt
    EXPECT_EQ(NameToLocale(cp866), "письмо.txt");
    EXPECT_EQ(NameFromLocale("письмо.txt"), cp866);
    std::string lossy;
    EXPECT_FALSE(NameFromLocale("日本.txt", lossy));
}

// The s suffix keeps the NULs inside the literals. Each byte gets its own mark: C3 A9 becomes 00
// C3 00 A9.
TEST(LocalNames, NamesWithoutCp866FormAreKeptAsTheyAre) {
    const struct {
        std::string Local;
        std::string Cp866;
    } cases[] = {
        {"caf\xC3\xA9.txt", "caf\0\xC3\0\xA9.txt"s},
        {"x\xF0\x9F\x98\x80", "x\0\xF0\0\x9F\0\x98\0\x80"s},
        {"bad\xFF", "bad\0\xFF"s},  // not UTF-8 at all
        {"cut\xC3", "cut\0\xC3"s},  // a sequence cut short
        {"tab\tx", "tab\0\tx"s},    // a control character
        {"\xD1\x91", "\xF1"},                          // ё has a CP866 form
    };
    for (const auto& c : cases) {
        std::string cp866;
        EXPECT_EQ(NameFromLocale(c.Local, cp866), HasCp866Form(c.Cp866)) << c.Local;
        EXPECT_EQ(cp866, c.Cp866) << c.Local;
        EXPECT_EQ(NameToLocale(cp866), c.Local) << c.Local;
    }
    EXPECT_EQ(NameToLocale("end\0"s), "") << "a mark with nothing after it names nothing";
}
