#include "state/cmdargs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TArgs = std::vector<std::string>;

}  // namespace

TEST(CommandArgs, StartLine) {
    const struct {
        TArgs Args;
        int Line;
    } cases[] = {
        {{}, 1},
        {{"msg"}, 1},
        {{"msg", "-N15"}, 15},
        {{"msg", "-n7", "/n"}, 7},
        {{"msg", "-N3", "-N9"}, 9},  // the last one wins
        {{"msg", "-Nx"}, 0},
        {{"msg", "-N"}, 0},
        {{"msg", "-N-4"}, -4},
        {{"-N2"}, 2},  // any position, the first too
        {{"+12", "msg"}, 12},  // the Unix form
        {{"msg", "+x"}, 1},    // a file name, not a line
        {{"msg", "-N4", "--", "-N9"}, 4},  // a name after "--"
    };
    for (const auto& c : cases) EXPECT_EQ(StartLineArgument(c.Args), c.Line) << ::testing::PrintToString(c.Args);
}

TEST(CommandArgs, NoTearlineOnlyForLowerCaseN) {
    EXPECT_TRUE(NoTearlineArgument({"msg", "-N3", "/n"}));
    EXPECT_TRUE(NoTearlineArgument({"/n"}));
    EXPECT_FALSE(NoTearlineArgument({"msg", "/N"}));
    EXPECT_FALSE(NoTearlineArgument({"msg", "/n "}));
    EXPECT_FALSE(NoTearlineArgument({"--", "/n"})) << "a file named /n";
}
