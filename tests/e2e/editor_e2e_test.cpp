// The real palvor binary in a pseudo-terminal: the screen at two sizes, the
// menus by F10 and Alt-letters, a message box driven by Tab/Enter/Esc, and
// a resize while it runs.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/support/palvorpty.h"

namespace {

using namespace std::chrono_literals;

class PalvorPty : public TPalvorPtyTest {
protected:
    // The layout rows of a W x H screen: frame, menu bar, clock, prompt
    // line, status line.
    void ExpectLayout(int w, int h) {
        // Drawn in full once the status line and the frame's bottom-right corner are there.
        pty.WaitFor([&] {
            const std::string bottom = pty.RowUtf8(h - 3);
            return pty.RowUtf8(h - 1).substr(0, 9) == " F1 Help " && bottom.size() >= 3 &&
                   bottom.substr(bottom.size() - 3) == "┘";
        });
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + "\n" + pty.ScreenUtf8());
        const std::string top = pty.RowUtf8(0);
        EXPECT_EQ(top.substr(0, 3), "╔") << "window's top-left corner";
        EXPECT_EQ(top.substr(top.size() - 10, 1), " ") << "clock in the last ten columns";
        EXPECT_EQ(top[top.size() - 4], ':') << "clock";
        EXPECT_NE(pty.RowUtf8(1).find("File  Edit  Search  Paragraph  Block  Misc  Options  Help"), std::string::npos);
        const std::string bottom = pty.RowUtf8(h - 3);
        EXPECT_EQ(bottom.substr(0, 3), "╚") << "bottom frame line";
        EXPECT_EQ(bottom.substr(bottom.size() - 3), "┘") << "bottom-right corner in the last column";
        EXPECT_EQ(pty.RowUtf8(h - 2).substr(0, dir.string().size() + 1), dir.string() + ">") << "prompt line";
        EXPECT_EQ(pty.RowUtf8(h - 1).substr(0, 9), " F1 Help ") << "status line";
    }
};

}  // namespace

TEST_F(PalvorPty, VersionThroughTheTerminal) {
    ASSERT_TRUE(Start({"--version"}));
    EXPECT_TRUE(pty.WaitForText("Palvor 1.60")) << pty.ScreenUtf8();
    EXPECT_TRUE(ExitedCleanly());
}

// The screen at both sizes, a typed character, then Esc and the save
// question answered No with Tab and Enter.
TEST_F(PalvorPty, EditorScreenAt80x25And132x43) {
    for (auto [w, h] : {std::pair{80, 25}, std::pair{132, 43}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        std::ofstream(dir / "msg.txt", std::ios::binary) << "Hello\r\n";
        ASSERT_TRUE(Start({(dir / "msg.txt").string()}, w, h));
        ASSERT_TRUE(pty.WaitForText("Hello")) << pty.ScreenUtf8();
        pty.WaitSettled();
        ExpectLayout(w, h);
        pty.Send("x");
        EXPECT_TRUE(pty.WaitForText("xHello")) << pty.ScreenUtf8();
        pty.Send(e2ekeys::Esc);
        ASSERT_TRUE(pty.WaitForText("File Was Modified.")) << pty.ScreenUtf8();
        pty.Send(e2ekeys::Tab);   // Yes -> No
        pty.WaitSettled();
        pty.Send(e2ekeys::Enter);
        EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
        EXPECT_EQ(ReadFile(dir / "msg.txt"), "Hello\r\n") << "No leaves the file as it was";
        pty.Kill();
    }
}

// F10 selects the bar and Enter opens the first menu; Alt-S opens Search;
// Esc closes step by step.
TEST_F(PalvorPty, MenusOpenWithF10AndAltLetters) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(pty.WaitForText("F10 Menu"));
    pty.WaitSettled();
    pty.Send(e2ekeys::F(10));
    pty.WaitSettled();
    pty.Send(e2ekeys::Enter);
    EXPECT_TRUE(pty.WaitForText("Save as...")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Esc + e2ekeys::Esc);
    EXPECT_TRUE(pty.WaitForNoText("Save as...")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Alt("s"));
    EXPECT_TRUE(pty.WaitForText("Go to line number...")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Esc);
    EXPECT_TRUE(pty.WaitForNoText("Go to line number...")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Esc);   // back out of the bar
    pty.WaitSettled();
    pty.Send(e2ekeys::Alt("x"));
    EXPECT_TRUE(ExitedCleanly());
}

// A resized terminal is followed at once, the window filling the new size;
// below the smallest size a notice shows instead.
TEST_F(PalvorPty, ResizeWhileRunningKeepsTheLayout) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(pty.WaitForText("F10 Menu"));
    pty.WaitSettled();
    pty.Resize(132, 43);
    pty.WaitSettled();
    ExpectLayout(132, 43);
    pty.Resize(20, 6);
    EXPECT_TRUE(pty.WaitForText("Terminal too")) << pty.ScreenUtf8();
    pty.Resize(100, 30);
    pty.WaitSettled();
    ExpectLayout(100, 30);
    pty.Send(e2ekeys::Alt("x"));
    EXPECT_TRUE(ExitedCleanly());
}

// Ctrl-End and Ctrl-Home as xterm sends them, in a 900-line LF message the
// way the mail reader starts the editor; F1 shows the key help over it.
TEST_F(PalvorPty, CtrlEndAndCtrlHomeGoToTheEndsOfALongText) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 900; ++i) lines.push_back("line " + std::to_string(i));
    lines.back() = "the last line of all";
    WriteFile(dir / "msg.txt", Join(lines, "\n"));
    ASSERT_TRUE(Start({(dir / "msg.txt").string(), "-N1", "/n"}));
    ASSERT_TRUE(pty.WaitForText(" 1:1 ")) << pty.ScreenUtf8();
    Press("\x1b[1;5F");
    EXPECT_TRUE(pty.WaitForText(" 900:21 ")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("the last line of all")) << pty.ScreenUtf8();
    Press("\x1b[1;5H");
    EXPECT_TRUE(pty.WaitForText(" 1:1 ")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("line 1 ")) << pty.ScreenUtf8();
    Press(e2ekeys::F(1));
    EXPECT_TRUE(pty.WaitForText("Ctrl-Home      Start of the text")) << pty.ScreenUtf8();
    Press(e2ekeys::Esc);
    EXPECT_TRUE(pty.WaitForNoText("Ctrl-Home")) << pty.ScreenUtf8();
    EXPECT_TRUE(Quit());
}

// A burst of size changes, and the continue that comes with them, is drawn
// once, at the last size. The burst is sent while the program is stopped,
// so that all of it is there when it goes on.
TEST_F(PalvorPty, ABurstOfResizesIsOneRepaintAtTheLastSize) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(pty.WaitForText("F10 Menu"));
    pty.WaitSettled();
    std::size_t before = pty.BytesReceived();
    pty.Resize(132, 43);
    pty.WaitSettled();
    ExpectLayout(132, 43);
    const std::size_t oneRepaint = pty.BytesReceived() - before;
    pty.Resize(100, 30);
    pty.WaitSettled();

    pty.Signal(SIGSTOP);
    ASSERT_TRUE(pty.WaitStopped());
    for (auto [w, h] : {std::pair{90, 28}, std::pair{120, 40}, std::pair{60, 20}, std::pair{132, 43}}) pty.Resize(w, h);
    before = pty.BytesReceived();
    pty.Signal(SIGCONT);
    pty.WaitSettled();
    ExpectLayout(132, 43);
    EXPECT_LT(pty.BytesReceived() - before, oneRepaint * 3 / 2) << "one repaint, not one per signal";
    pty.Send(e2ekeys::Alt("x"));
    EXPECT_TRUE(ExitedCleanly());
}
