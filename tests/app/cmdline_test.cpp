#include "app/cmdline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TArgs = std::vector<std::string>;

TEST(CommandLine, UsageRequestsAreExact) {
    for (const char* a : {"/?", "/h", "?", "--help"}) EXPECT_TRUE(IsUsageRequest(a)) << a;
    for (const char* a : {"/H", "-h", "-?", "??", "/? ", "", "--HELP"}) EXPECT_FALSE(IsUsageRequest(a)) << a;
    EXPECT_TRUE(IsVersionRequest("--version"));
    EXPECT_FALSE(IsVersionRequest("-v"));
}

TEST(CommandLine, FileNameCheck) {
    const struct {
        std::string Arg;
        bool Taken;
    } cases[] = {
        {"golded.msg", true},
        {"/tmp/golded/msg.txt", true},  // an absolute path
        {"../in/MSG_01.TXT", true},
        {"\xAF\xA8\xE1\xEC\xAC\xAE.txt", true},  // Cyrillic CP866 letters
        {"~/mail/x'y", true},
        {"", false},
        {"/H", false},  // neither usage nor a name
        {"/n", false},
        {"-N5", false},
        {"-file", false},
        {"a b", false},
        {"a@b", false},
        {"a$b", false},
        {"a\"b", false},
        {"a!b", false},
        {"a#b", false},
        {"a%b", false},
        {"a&b", false},
        {"a;b", false},
        {"a<b", false},
        {"a=b", false},
        {"a>b", false},
        {"a?b", false},
        {"a\tb", false},
        {"a\xB3" "b", false},  // box drawing
        {"a\xF1" "b", false},  // ё is outside the ranges
    };
    for (const auto& c : cases) EXPECT_EQ(CheckedFileName(c.Arg), c.Taken ? c.Arg : "") << c.Arg;
}

TEST(CommandLine, PaletteArguments) {
    const struct {
        TArgs Args;
        TArgs Names;
    } cases[] = {
        {{"msg", "-pal:bw"}, {"bw.PAL"}},
        {{"msg", "-PAL:/usr/share/dn/colors/bw.pal"}, {"/usr/share/dn/colors/bw.pal"}},
        {{"msg", "-pal:../colors/bw"}, {"../colors/bw.PAL"}},  // the dot of ".." is no extension
        {{"msg", "-palbw"}, {"w.PAL"}},  // the fifth character is always skipped
        {{"msg", "-Pal:"}, {".PAL"}},
        {{"-pal:a", "x", "-pAl:b.x"}, {"a.PAL", "b.x"}},
        {{"msg", "-pa"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PaletteArguments(c.Args), c.Names) << ::testing::PrintToString(c.Args);
}

TEST(CommandLine, UsageTextIsTheEightLines) {
    const std::vector<TConsoleLine> lines = UsageLines("/usr/local/bin/palvor");
    const std::vector<std::pair<int, std::string>> expected = {
        {0x0B, ""},
        {0x0F, "Usage:    Palvor <File_Name> [-N@line] [/n] [-pal:Pal_name]"},
        {0x0F, "Examples: Palvor Golded.msg -N2 -pal:dn/colors/bw"},
        {0x0E, ""},
        {0x0E, "To Run With Golded:"},
        {0x0E, "Editinternal No"},
        {0x0E, "Editor /usr/local/bin/palvor @File -N@Line /n"},
        {0x0E, "Edithardlines No"},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Attr, expected[i].first) << i;
        EXPECT_EQ(lines[i].Text, expected[i].second) << i;
    }
}

}  // namespace
