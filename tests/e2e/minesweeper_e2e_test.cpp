// The minesweeper game in the real program: Alt-F9 opens it over the
// message, Enter uncovers the first cell, Esc closes it, and the best time
// (99 for a new configuration) is saved at the end.

#include <fstream>
#include <string>

#include "tests/e2e/support/palvorpty.h"

namespace {

class MinesweeperPty : public TPalvorPtyTest {
protected:
    // The screen row holding `cp866`, -1 for none.
    int RowOf(const std::string& cp866) const {
        for (int y = 0; y < pty.Height(); ++y)
            if (pty.RowCp866(y).find(cp866) != std::string::npos) return y;
        return -1;
    }
};

}  // namespace

TEST_F(MinesweeperPty, AltF9OpensTheGameAndEscClosesIt) {
    std::ofstream(dir / "msg.txt", std::ios::binary) << "Hello mines\r\n";
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
    ASSERT_TRUE(pty.WaitForText("Hello mines") && pty.WaitSettled()) << pty.ScreenUtf8();

    pty.Send(e2ekeys::F(9, 3));
    ASSERT_TRUE(pty.WaitForText("Saper")) << pty.ScreenUtf8();
    ASSERT_TRUE(pty.WaitSettled());
    const int top = RowOf(" Saper ");
    ASSERT_GE(top, 0);
    const std::string titleRow = pty.RowCp866(top);
    const int left = static_cast<int>(titleRow.find('\xC9'));
    ASSERT_GE(left, 0) << pty.ScreenUtf8();
    EXPECT_EQ(pty.RowCp866(top + 1).substr(static_cast<std::size_t>(left), 19),
              "\xBA\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xBA")
        << pty.ScreenUtf8();
    EXPECT_EQ(pty.RowCp866(top + 9).substr(static_cast<std::size_t>(left), 19), "\xC8\xCD Min Time = 99 \xCD\xBC")
        << pty.ScreenUtf8();
    EXPECT_EQ(pty.CursorX(), left + 2);
    EXPECT_EQ(pty.CursorY(), top + 1);

    pty.Send(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitSettled());
    EXPECT_NE(pty.RowCp866(top + 1)[static_cast<std::size_t>(left + 2)], '\xF9') << "the first cell is uncovered";
    // The mines lie at random: one lucky move can open every safe cell and
    // win, so the best time to expect is the one the status line shows.
    const std::string status = pty.RowCp866(top + 9);
    const std::size_t digits = status.find("Min Time = ");
    const unsigned expectedBest =
        digits == std::string::npos ? 99u : static_cast<unsigned>(std::stoi(status.substr(digits + 11, 2)));

    pty.Send(e2ekeys::Esc);
    ASSERT_TRUE(pty.WaitSettled());
    EXPECT_FALSE(pty.ScreenContains("Saper")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("Hello mines"));

    pty.Send(e2ekeys::Alt("x"));
    ASSERT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
    const std::string cfg = ReadFile(dir / "Palvor.cfg");
    ASSERT_EQ(cfg.size(), 306u);
    EXPECT_EQ(static_cast<unsigned char>(cfg[2 + 128]), expectedBest) << "BestTime";
}
