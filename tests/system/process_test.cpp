// RunPiped: a helper program fed on standard input and read from standard
// output, bounded in time and output, killed with what it started.

#include "system/process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <unistd.h>

#include "tests/support/tempdir.h"

namespace {

using TKind = TPipedResult::TKind;
constexpr std::chrono::milliseconds kLimit{5000};
constexpr std::chrono::milliseconds kShort{200};

TPipedResult Shell(const std::string& script, const std::optional<std::string>& input = std::nullopt,
                   std::size_t maxOutput = 1000, std::chrono::milliseconds limit = kLimit) {
    return RunPiped("/bin/sh", {"-c", script}, input, true, maxOutput, limit);
}

}  // namespace

TEST(RunPiped, FeedsTheInputAndKeepsTheOutputAndStatus) {
    const TPipedResult r = Shell("cat; echo; exit 3", std::string("a\0b", 3));
    EXPECT_EQ(r.Kind, TKind::Exited);
    EXPECT_EQ(r.Code, 3);
    EXPECT_EQ(r.Output, std::string("a\0b\n", 4));
    EXPECT_EQ(Shell("cat", std::nullopt).Output, "") << "no input: /dev/null";
    EXPECT_EQ(Shell("echo err >&2").Output, "") << "standard error goes nowhere";
}

TEST(RunPiped, AHelperThatStopsReadingDoesNotHurtTheCaller) {
    const TPipedResult r = Shell("exit 0", std::string(1 << 20, 'x'));
    EXPECT_EQ(r.Kind, TKind::Exited);
    EXPECT_EQ(r.Code, 0);
}

TEST(RunPiped, WaitsForTheHelperNotForWhatItLeavesInTheBackground) {
    TTestDir dir;
    // The background child keeps nothing of ours open, like a clipboard owner.
    const std::string pidFile = dir / "pid";
    const TPipedResult r = RunPiped("/bin/sh", {"-c", "sleep 30 </dev/null >/dev/null 2>&1 & echo $! > " + pidFile},
                                    std::string("text"), false, 0, kLimit);
    EXPECT_EQ(r.Kind, TKind::Exited);
    const pid_t background = std::stoi(TTestDir::Read(pidFile));
    EXPECT_EQ(::kill(background, 0), 0) << "still running";
    ::kill(background, SIGKILL);
}

TEST(RunPiped, AHangingHelperIsKilledWithItsGroup) {
    // The helper and its background child inherit the write end of this
    // pipe; it reports its end once both are gone.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const TPipedResult r = Shell("sleep 30 & wait", std::nullopt, 1000, kShort);
    ::close(fds[1]);
    EXPECT_EQ(r.Kind, TKind::TimedOut);
    pollfd end{fds[0], POLLIN, 0};
    EXPECT_EQ(::poll(&end, 1, static_cast<int>(kLimit.count())), 1) << "the background child still runs";
    char c;
    EXPECT_EQ(::read(fds[0], &c, 1), 0);
    ::close(fds[0]);
}

TEST(RunPiped, TooMuchOutputStopsTheHelper) {
    const TPipedResult r = Shell("while :; do echo xxxxxxxx; done", std::nullopt, 100);
    EXPECT_EQ(r.Kind, TKind::TooLarge);
    EXPECT_GT(r.Output.size(), 100u);
}

TEST(RunPiped, AProgramThatCannotRunIsNotStarted) {
    EXPECT_EQ(RunPiped("/nonexistent/tool", {}, std::nullopt, true, 10, kLimit).Kind, TKind::NotStarted);
}
