// A user's tour of the real palvor binary in a pseudo-terminal: the faults
// found by using it as a FidoNet user would.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

#include "tests/e2e/support/palvorpty.h"

namespace {

class TourPty : public TPalvorPtyTest {};

}  // namespace

// The error box of the start-up load is a modal loop of its own: a hang-up
// there ends the program instead of leaving it spinning on a dead terminal.
TEST_F(TourPty, HangupWhileTheStartUpErrorBoxIsShownEndsTheProgram) {
    const std::string fifo = (dir / "reply.msg").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(Start({fifo}));
    ASSERT_TRUE(pty.WaitForText("Error reading file")) << pty.ScreenUtf8();
    pty.Signal(SIGHUP);
    EXPECT_TRUE(pty.WaitExit(TPtyHarness::kLongWait)) << "still running after the hang-up";
}
