// Lines for the console outside the full-screen mode: plain, or in their
// attribute's colours.

#include <gtest/gtest.h>

#include <vector>

#include "terminal/consoletext.h"

namespace {

TEST(ConsoleText, PlainOrColouredLines) {
    const std::vector<TConsoleLine> lines = {{0x0E, "To Run"}, {0x1F, ""}};
    EXPECT_EQ(FormatConsoleLines(lines, false), "To Run\n\n");
    EXPECT_EQ(FormatConsoleLines(lines, true), "\x1b[0;93;40mTo Run\x1b[0m\n\x1b[0;97;44m\x1b[0m\n");
    EXPECT_EQ(FormatConsoleLines({{0x07, "\xAF\xE0\xA8"}}, false), "при\n");
}

}  // namespace
