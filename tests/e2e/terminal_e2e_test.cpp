// The terminal backend on a real pseudo-terminal: what the user would see
// (through libvterm) and the keys as a terminal sends them.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

#include "tests/e2e/support/ptyharness.h"

namespace {

using namespace std::chrono_literals;

class TerminalProbe : public testing::Test {
protected:
    void Start(int width = 80, int height = 25, std::map<std::string, std::string> env = {}) {
        TPtyOptions options;
        options.width = width;
        options.height = height;
        options.env = std::move(env);
        ASSERT_TRUE(pty.Start(PALVOR_TERMINAL_PROBE, {PALVOR_TERMINAL_PROBE}, options));
        ASSERT_TRUE(pty.WaitForText("Palvor probe")) << pty.ScreenUtf8();
        pty.WaitSettled(50ms);
    }
    // Sends a key and returns the probe's "key CODE MODS SCAN" line once it
    // reads `line` (a row half redrawn is no answer), or as it stands when
    // it does not within a while.
    std::string KeyLine(const std::string& bytes, const std::string& line) {
        pty.Send(bytes);
        pty.WaitFor([&] { return KeyRow() == line; }, std::chrono::seconds(10));
        return KeyRow();
    }
    std::string KeyRow() const {
        std::string row = pty.RowUtf8(3);
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }
    TPtyHarness pty;
};

}  // namespace

TEST_F(TerminalProbe, DrawsCp866GlyphsInVgaColours) {
    Start();
    EXPECT_EQ(pty.RowUtf8(1).rfind("Привет ☺ ─│╔═╗ ", 0), 0u) << pty.ScreenUtf8();
    // 1Eh: yellow on blue; 4Fh: white on red, as RGB near the VGA values.
    const TPtyRgb blue = pty.Background(0, 0), yellow = pty.Foreground(0, 0), red = pty.Background(0, 1);
    EXPECT_TRUE(blue.b > 150 && blue.r < 30 && blue.g < 30) << int(blue.r) << "," << int(blue.g) << "," << int(blue.b);
    EXPECT_TRUE(yellow.r > 200 && yellow.g > 200 && yellow.b < 120);
    EXPECT_TRUE(red.r > 150 && red.g < 30 && red.b < 30);
    EXPECT_EQ(pty.CursorY(), 2);
    EXPECT_EQ(pty.CursorX(), 0);
}

TEST_F(TerminalProbe, KeysArriveAsPcCodes) {
    Start();
    using namespace e2ekeys;
    struct { std::string bytes, line; } cases[] = {
        {"a", "key 1E61 00 1E"}, {"л", "key 25AB 00 25"}, {Up, "key 4800 00 48"},
        {"\x1b[1;2A", "key 4800 02 48"}, {"\x1b[1;5D", "key 7300 04 4B"}, {F(2), "key 3C00 00 3C"},
        {F(5, 5), "key 6200 04 3F"}, {F(12), "key 8600 00 58"}, {Del, "key 5300 00 53"},
        {"\x1b[2;2~", "key 0500 02 52"}, {Alt("a"), "key 1E00 08 1E"}, {Alt("л"), "key 2500 08 25"},
        {Enter, "key 1C0D 00 1C"}, {Tab, "key 0F09 00 0F"}, {ShiftTab, "key 0F00 02 0F"},
        {Backspace, "key 0E08 00 0E"},
        // Raw mode: flow control and signal keys reach the program as keys.
        {Ctrl('s'), "key 1F13 04 1F"}, {Ctrl('q'), "key 1011 04 10"}, {Ctrl('c'), "key 2E03 04 2E"},
        {Ctrl('z'), "key 2C1A 04 2C"}, {"\x1c", "key 2B1C 04 2B"}, {Ctrl('k'), "key 250B 04 25"},
        {Esc, "key 011B 00 01"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyLine(c.bytes, c.line), c.line) << "for " << testing::PrintToString(c.bytes);
}

TEST_F(TerminalProbe, MouseReportsAndDoubleClick) {
    Start();
    pty.Send("\x1b[<0;10;5M");
    ASSERT_TRUE(pty.WaitForText("mouse 01 9,4 1"));
    EXPECT_FALSE(pty.ScreenContains("double"));
    pty.Send("\x1b[<0;10;5m");
    ASSERT_TRUE(pty.WaitForText("mouse 02 9,4 0"));
    // Two clicks in one go on another cell: the second press is a double
    // click however slowly the probe runs.
    pty.Send("\x1b[<0;20;5M\x1b[<0;20;5m\x1b[<0;20;5M");
    ASSERT_TRUE(pty.WaitForText("mouse 01 19,4 1 double")) << pty.ScreenUtf8();
    // Held: auto-repeat events come from the timer.
    ASSERT_TRUE(pty.WaitForText("mouse 08 19,4 1"));
    pty.Send("\x1b[<0;20;5m");
    ASSERT_TRUE(pty.WaitForText("mouse 02 19,4 0"));
}

TEST_F(TerminalProbe, FollowsResize) {
    Start();
    EXPECT_TRUE(pty.ScreenContains("size 80x25"));
    pty.Resize(132, 43);
    ASSERT_TRUE(pty.WaitForText("size 132x43")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("Palvor probe"));
}

TEST_F(TerminalProbe, TypingAtLineEndSendsOneCellAndACursorMove) {
    Start();
    pty.Send("x");
    ASSERT_TRUE(pty.WaitForText("key 2D78"));
    pty.WaitSettled(100ms);
    const std::size_t before = pty.BytesReceived();
    pty.Send("x");   // the same key again: its report line stays as it is
    ASSERT_TRUE(pty.WaitForText("xx"));
    pty.WaitSettled(100ms);
    // The character with its colours, and the cursor put back after it.
    EXPECT_LT(pty.BytesReceived() - before, 45u);
    EXPECT_EQ(pty.CursorX(), 2);
}

TEST_F(TerminalProbe, ColoursTitleAndCursorShape) {
    Start();
    pty.Send(e2ekeys::F(9));
    ASSERT_TRUE(pty.WaitForText("key 4300"));
    pty.WaitSettled(80ms);
    const TPtyRgb bg = pty.Background(0, 0);
    EXPECT_TRUE(bg.r < 40 && bg.g < 60 && bg.b < 80 && bg.b > 0) << int(bg.r) << "," << int(bg.g) << "," << int(bg.b);
    pty.Send(e2ekeys::F(8));
    ASSERT_TRUE(pty.WaitForText("key 4200"));
    EXPECT_TRUE(pty.WaitFor([&] { return pty.Title() == "Заголовок"; })) << pty.Title();
}

TEST_F(TerminalProbe, EndsCleanlyAndRestoresTheScreen) {
    Start();
    pty.Send(e2ekeys::Alt("x"));
    int status = 0;
    ASSERT_TRUE(pty.WaitExit(TPtyHarness::kLongWait, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(pty.ScreenContains("probe done"));
    EXPECT_FALSE(pty.ScreenContains("Palvor probe")) << "the full-screen picture must be gone";
    EXPECT_TRUE(pty.CursorVisible());
}

TEST_F(TerminalProbe, SigtermIsLeftToTheApplication) {
    Start();
    // The probe's loop notices the request and ends on its own.
    ASSERT_TRUE(pty.Running());
    pty.Send("a");
    ASSERT_TRUE(pty.WaitForText("key 1E61"));
    pty.Signal(SIGTERM);
    int status = 0;
    ASSERT_TRUE(pty.WaitExit(TPtyHarness::kLongWait, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(pty.ScreenContains("probe terminated"));
}

TEST_F(TerminalProbe, CrashRestoresTheTerminal) {
    Start();
    pty.Send(e2ekeys::F(6));
    int status = 0;
    ASSERT_TRUE(pty.WaitExit(TPtyHarness::kLongWait, &status));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    EXPECT_FALSE(pty.ScreenContains("Palvor probe")) << "the alternate screen must be left";
    EXPECT_TRUE(pty.CursorVisible());
}
