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
    const std::string coveredRow = "\xBA\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xF9\xDB\xBA";
    const std::string statusRow = "\xC8\xCD Min Time = 99 \xCD\xBC";
    int top = -1, left = -1;
    const auto row = [&](int y) { return pty.RowCp866(y).substr(static_cast<std::size_t>(left), 19); };
    // The whole window drawn: its frame, the covered first row, the status
    // line and the cursor on the first cell.
    EXPECT_TRUE(pty.WaitFor([&] {
        top = RowOf(" Saper ");
        if (top < 0 || top + 9 >= pty.Height()) return false;
        const std::size_t corner = pty.RowCp866(top).find('\xC9');
        left = corner == std::string::npos ? -1 : static_cast<int>(corner);
        return left >= 0 && row(top + 1) == coveredRow && row(top + 9) == statusRow && pty.CursorX() == left + 2 &&
               pty.CursorY() == top + 1;
    })) << pty.ScreenUtf8();
    ASSERT_GE(top, 0) << pty.ScreenUtf8();
    ASSERT_GE(left, 0) << pty.ScreenUtf8();
    ASSERT_LT(top + 9, pty.Height()) << pty.ScreenUtf8();
    EXPECT_EQ(row(top + 1), coveredRow) << pty.ScreenUtf8();
    EXPECT_EQ(row(top + 9), statusRow) << pty.ScreenUtf8();
    EXPECT_EQ(pty.CursorX(), left + 2);
    EXPECT_EQ(pty.CursorY(), top + 1);

    pty.Send(e2ekeys::Enter);
    const auto firstCell = [&] { return pty.RowCp866(top + 1)[static_cast<std::size_t>(left + 2)]; };
    EXPECT_TRUE(pty.WaitFor([&] { return firstCell() != '\xF9'; })) << pty.ScreenUtf8();
    EXPECT_NE(firstCell(), '\xF9') << "the first cell is uncovered";
    // The mines lie at random: one lucky move can open every safe cell and
    // win, so the best time to expect is the one the status line shows.
    const std::string status = pty.RowCp866(top + 9);
    const std::size_t digits = status.find("Min Time = ");
    const unsigned expectedBest =
        digits == std::string::npos ? 99u : static_cast<unsigned>(std::stoi(status.substr(digits + 11, 2)));

    pty.Send(e2ekeys::Esc);
    EXPECT_TRUE(pty.WaitFor([&] { return !pty.ScreenContains("Saper") && pty.ScreenContains("Hello mines"); }))
        << pty.ScreenUtf8();
    EXPECT_FALSE(pty.ScreenContains("Saper")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("Hello mines"));

    pty.Send(e2ekeys::Alt("x"));
    ASSERT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
    const std::string cfg = ReadFile(dir / "Palvor.cfg");
    ASSERT_EQ(cfg.size(), 306u);
    EXPECT_EQ(static_cast<unsigned char>(cfg[2 + 128]), expectedBest) << "BestTime";
}
