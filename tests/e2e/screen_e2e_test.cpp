// The screen against the text through the real palvor binary in a
// pseudo-terminal: after edits that move rows and repaint parts of the
// window, what the terminal shows is what a full repaint (a resize) shows.

#include <gtest/gtest.h>

#include "tests/e2e/support/palvorpty.h"

namespace {

using TMs = std::chrono::milliseconds;

const std::string AltBackspace = "\x1b\x7f";

class ScreenPty : public TPalvorPtyTest {
protected:
    void Keys(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) {
            pty.Send(k);
            pty.WaitSettled(TMs(30));
        }
    }
    // The screen below the title row (which holds the clock).
    std::string Shown() const {
        const std::string all = pty.ScreenUtf8();
        return all.substr(all.find('\n') + 1);
    }
    // The same after a full repaint: a resize and back redraws every cell.
    std::string Repainted() {
        pty.Resize(pty.Width() + 1, pty.Height());
        pty.WaitSettled();
        pty.Resize(pty.Width() - 1, pty.Height());
        pty.WaitSettled();
        return Shown();
    }
};

}  // namespace

// Lines inserted and deleted near the end of a short text move the rows
// below them with a scroll region; the cursor moves that follow must not
// stop at its margin.
TEST_F(ScreenPty, QuotesDeletedUndoneAndALineSplitShowAsARepaintDoes) {
    WriteFile(dir / "peer.msg", Join({"Hello All!", "",
                                      " AB> This is a long quoted paragraph that was",
                                      " AB> wrapped badly by some",
                                      " AB> other editor and now it has ragged lines that should be joined again.",
                                      "", "Ответ: ёжик и Ёлка, «кавычки» — і ґ € 😀", "", "--- ",
                                      " * Origin: Test (2:5020/1.1)"},
                                     "\n"));
    ASSERT_TRUE(Start({"peer.msg", "-N3"}, 100, 30));
    ASSERT_TRUE(pty.WaitForText("Hello All!")) << pty.ScreenUtf8();
    pty.WaitSettled();
    Keys({e2ekeys::Enter, e2ekeys::Alt("z"), AltBackspace, e2ekeys::Alt("g")});
    ASSERT_TRUE(pty.WaitForText("Line Number")) << pty.ScreenUtf8();
    Keys({"3", e2ekeys::Enter, e2ekeys::Home});
    for (int i = 0; i < 24; ++i) Keys({e2ekeys::Right});
    Keys({e2ekeys::Enter, AltBackspace, AltBackspace, AltBackspace, AltBackspace});
    const std::string shown = Shown();
    EXPECT_EQ(shown, Repainted());
    EXPECT_LT(shown.find("--- "), shown.find(" * Origin:")) << shown;
}
