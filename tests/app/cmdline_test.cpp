/*
 * Feeds argument lists to the command line functions and compares the results with tables, without
 * starting the program or a terminal. ParseCommandLine turns a list into an action, with a file
 * name to edit or an error text; PaletteArguments goes through the same kind of list on its own
 * and returns the palette files it names. UsageLines is checked for both the text and the colour
 * of its lines. Arguments stand in the tables as a shell would hand them over, with the quotes
 * already removed.
 */
#include "app/cmdline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TArgs = std::vector<std::string>;
using namespace std::string_literals;

TEST(CommandLine, ArgumentTable) {
    using A = TCommandAction;
    // FileName counts for Edit rows alone; the others leave it empty. The row with zero bytes
    // needs the s suffix, since a plain literal would end after "caf".
    const struct {
        TArgs Args;
        A Action;
        std::string FileName;
    } cases[] = {
        {{}, A::Edit, ""},
        {{"golded.msg"}, A::Edit, "golded.msg"},
        {{"-N5", "golded.msg", "/n"}, A::Edit, "golded.msg"},  // an option first
        {{"+5", "file"}, A::Edit, "file"},
        {{"a b.msg"}, A::Edit, "a b.msg"},  // any name is a file name on Unix
        {{"\xF1.msg", "x#y@z"}, A::Error, ""},  // a second name
        {{"\xF1.msg"}, A::Edit, "\xF1.msg"},  // CP866 yo
        {{"/tmp/msg.txt", "-pal:bw", "-cs:utf-8", "/N", "/x"}, A::Edit, "/tmp/msg.txt"},
        {{"/"}, A::Edit, "/"},  // the root is a name, not a slash option
        {{"+x"}, A::Edit, "+x"},
        {{"--", "-N5"}, A::Edit, "-N5"},  // after "--" only names
        {{"--bogus"}, A::Error, ""},
        {{"msg", "-"}, A::Error, ""},
        {{"msg", "-cs"}, A::Error, ""},
        {{"/?"}, A::Usage, ""},
        {{"msg", "/h"}, A::Usage, ""},
        {{"?"}, A::Usage, ""},
        {{"-h"}, A::LongUsage, ""},
        {{"msg", "--help", "--bogus"}, A::LongUsage, ""},  // the first request decides
        {{"--bogus", "--help"}, A::Error, ""},
        {{"--version"}, A::Version, ""},
        {{"/H"}, A::Edit, ""},  // a slash with a letter does nothing
        {{"caf\0\xC3\0\xA9.txt"s}, A::Error, ""},  // kept bytes: no CP866 form
        {{"msg", "-spell:off", "-SPELL:ru_RU,en_US", "-Spell:On"}, A::Edit, "msg"},
        {{"msg", "-spell:"}, A::Error, ""},
        {{"msg", "-spell:ru/RU"}, A::Error, ""},
        {{"msg", "-spell"}, A::Error, ""},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.Args);
        EXPECT_EQ(line.Action, c.Action) << ::testing::PrintToString(c.Args);
        if (c.Action == A::Edit) {
            EXPECT_EQ(line.FileName, c.FileName) << ::testing::PrintToString(c.Args);
        }
        // Checks both directions: an Error row must come with a text, and any other row without
        // one.
        EXPECT_EQ(line.Error.empty(), c.Action != A::Error) << ::testing::PrintToString(c.Args);
    }
}

TEST(CommandLine, ErrorNamesTheArgument) {
    // The text has neither the program's name in front nor the line end, which the program prints
    // around it.
    EXPECT_EQ(ParseCommandLine({"a.msg", "--bogus"}).Error, "unknown option \"--bogus\"");
    EXPECT_EQ(ParseCommandLine({"a.msg", "-spell:xx;yy"}).Error,
              "the option \"-spell:xx;yy\" takes off, on or languages such as ru_RU,en_US");
    EXPECT_EQ(ParseCommandLine({"a.msg", "b.msg"}).Error,
              "a second file name \"b.msg\" (the message file is \"a.msg\")");
}

TEST(CommandLine, PaletteArguments) {
    // The name is what follows the first five characters, with .PAL added if it has no extension:
    // "-palbw" loses "-palb" and gives "w.PAL", while "b.x" stays as it is. "-pa" is too short to
    // be the option.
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
    // Each pair is a text mode attribute and the line: 0x0F is white on black, 0x0E yellow on
    // black.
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
    // ASSERT, because the loop uses the index of one list for the other.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Attr, expected[i].first) << i;
        EXPECT_EQ(lines[i].Text, expected[i].second) << i;
    }
}

}  // namespace
