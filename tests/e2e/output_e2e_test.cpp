// What the real palvor binary shows on terminals other than the usual
// UTF-8 xterm: direct colour chosen from the terminal's description, the
// sign-off line on a terminal without an alternate screen, and the glyphs
// in locales whose character set lacks some of code page 866; and the rows
// a scroll leaves to the terminal.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/support/palvorpty.h"

namespace {

using namespace std::chrono_literals;

// "Привет, мир" in code page 866.
const std::string kGreetingCp866 = "\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0";

class PalvorOutput : public TPalvorPtyTest {
protected:
    // Starts on msg.txt (one line, `text`) and waits for the finished screen.
    void StartOn(const std::string& text, const std::string& shown) {
        std::ofstream(dir / "msg.txt", std::ios::binary) << text << "\r\n";
        ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
        ASSERT_TRUE(pty.WaitForText(shown)) << pty.ScreenUtf8();
        ASSERT_TRUE(pty.WaitForText(" F1 Help ")) << pty.ScreenUtf8();
        pty.WaitSettled();
    }
    std::string Row(int y) const {
        std::string row = pty.RowUtf8(y);
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }
};

bool HasTerminfo(const std::string& name) {
    for (const char* d : {"/usr/share/terminfo", "/lib/terminfo", "/etc/terminfo"})
        if (std::filesystem::exists(std::filesystem::path(d) / name.substr(0, 1) / name)) return true;
    return false;
}

// The KOI8-R locale, built into `dir` with localedef when the system has
// none; empty when that cannot be done.
std::string Koi8rLocale(const std::filesystem::path& dir) {
    const std::string name = "ru_RU.KOI8-R";
    const std::string out = (dir / "locale" / name).string();
    std::filesystem::create_directories(dir / "locale");
    const std::string cmd = "localedef -i ru_RU -f KOI8-R '" + out + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(out) ? name : std::string();
}

}  // namespace

// The editor's blue (register 1 of the default VGA palette, 0,0,20 in the
// DAC's six bits: 000050h) in every colour mode a terminal of
// many colours gets: from COLORTERM, or from the RGB capability of the
// xterm-direct and tmux-direct descriptions alone.
TEST_F(PalvorOutput, DirectColourFromTheTerminalDescription) {
    struct { const char* term; const char* colorterm; bool exact; } cases[] = {
        {"xterm-256color", "", false},
        {"xterm-256color", "truecolor", true},
        {"xterm-direct", "", true},
        {"tmux-direct", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " COLORTERM=" + c.colorterm);
        if (!HasTerminfo(c.term)) {
            ADD_FAILURE() << "no terminfo entry " << c.term << " (package ncurses-term)";
            continue;
        }
        env = {{"TERM", c.term}, {"COLORTERM", c.colorterm}};
        StartOn("Hello", "Hello");
        const TPtyRgb bg = pty.Background(1, 2), fg = pty.Foreground(1, 2);
        if (c.exact) {
            EXPECT_EQ(bg, (TPtyRgb{0, 0, 0x50})) << int(bg.r) << "," << int(bg.g) << "," << int(bg.b);
        } else {
            // The nearest of the 256 colours (libvterm's cube has other steps than xterm's).
            EXPECT_TRUE(bg.b > 40 && bg.r == 0 && bg.g == 0) << int(bg.r) << "," << int(bg.g) << "," << int(bg.b);
        }
        EXPECT_TRUE(fg.r > 200 && fg.g > 200 && fg.b > 200) << int(fg.r) << "," << int(fg.g) << "," << int(fg.b);
        pty.Send(e2ekeys::Esc);
        EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
        pty.Kill();
    }
}

// On the Linux console and a VT100 the editor's picture is not on an
// alternate screen: it is cleared, and the sign-off line stands alone.
TEST_F(PalvorOutput, SignOffLineStandsAloneWithoutAnAlternateScreen) {
    for (const char* term : {"linux", "vt100"}) {
        SCOPED_TRACE(term);
        env = {{"TERM", term}};
        StartOn("Hello", "Hello");
        pty.Send(e2ekeys::Esc);
        ASSERT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
        pty.WaitSettled();
        int signOff = -1;
        for (int y = 0; y < pty.Height(); ++y)
            if (Row(y).find("Good bye.") != std::string::npos) signOff = y;
        ASSERT_GE(signOff, 0) << pty.ScreenUtf8();
        EXPECT_EQ(Row(signOff).rfind("Palvor", 0), 0u) << Row(signOff);
        EXPECT_EQ(Row(signOff).substr(Row(signOff).size() - 9), "Good bye.") << Row(signOff);
        EXPECT_FALSE(pty.ScreenContains("F1 Help")) << pty.ScreenUtf8();
        EXPECT_FALSE(pty.ScreenContains("Hello")) << pty.ScreenUtf8();
        pty.Kill();
    }
}

// Under LANG=C nothing but ASCII can be sent: the frames come out in the
// terminal's line-drawing characters (the double lines as single ones),
// the rest as stand-ins.
TEST_F(PalvorOutput, LinesInTheCLocale) {
    env = {{"LANG", "C"}};
    StartOn("Hello " + kGreetingCp866, "Hello");
    const std::string top = Row(0), bottom = Row(pty.Height() - 3);
    EXPECT_EQ(top.rfind("┌─", 0), 0u) << pty.ScreenUtf8();
    EXPECT_EQ(bottom.rfind("└", 0), 0u) << pty.ScreenUtf8();
    EXPECT_EQ(bottom.substr(bottom.size() - 3), "┘") << pty.ScreenUtf8();
    EXPECT_EQ(Row(2).rfind("│Hello ??????, ???", 0), 0u) << pty.ScreenUtf8();
    EXPECT_EQ(pty.ScreenUtf8().find_first_of("+|"), std::string::npos) << pty.ScreenUtf8();
}

// A KOI8-R terminal gets the Cyrillic text and the box lines of its own
// character set, also the double ones.
TEST_F(PalvorOutput, Koi8rLocaleShowsItsOwnCharacters) {
    const std::string locale = Koi8rLocale(dir);
    if (locale.empty()) GTEST_SKIP() << "localedef could not build ru_RU.KOI8-R (package locales)";
    env = {{"LANG", locale}, {"LOCPATH", (dir / "locale").string()}};
    charset = "KOI8-R";
    StartOn("Hello " + kGreetingCp866, "Привет, мир");
    EXPECT_EQ(Row(0).rfind("╔═", 0), 0u) << pty.ScreenUtf8();
    EXPECT_EQ(Row(2).rfind("║Hello Привет, мир", 0), 0u) << pty.ScreenUtf8();
    EXPECT_EQ(pty.ScreenUtf8().find('?'), std::string::npos) << pty.ScreenUtf8();
}

// Scrolling line by line either way, where only the rows brought in are
// sent and their blank ends are left as the scroll made them: every row
// shows the right line, and every cell of the text the text's colours.
TEST_F(PalvorOutput, ScrolledRowsShowTheirLinesInTheTextColours) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 100; ++n) {
        std::string line = "line " + std::to_string(n) + " ";
        lines.push_back(line + std::string(static_cast<std::size_t>(n * 37 % 70), static_cast<char>('a' + n % 26)));
    }
    WriteFile(dir / "msg.txt", Join(lines, "\n"));
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
    ASSERT_TRUE(pty.WaitForText(" F1 Help ")) << pty.ScreenUtf8();
    pty.WaitSettled();
    // Rows 2-21, columns 1-78 hold the text; the cursor's row may be
    // highlighted, so the colours come from another one.
    const TPtyRgb textFg = pty.Foreground(1, 3), textBg = pty.Background(1, 3);
    const auto check = [&](const std::string& step) {
        SCOPED_TRACE(step + "\n" + pty.ScreenUtf8());
        const std::string top = pty.RowUtf8(2).substr(3, 78);
        const std::size_t first = static_cast<std::size_t>(std::atoi(top.c_str() + 5)) - 1;
        ASSERT_LT(first + 20, lines.size() + 1);
        for (int row = 0; row < 20; ++row) {
            std::string want = lines[first + static_cast<std::size_t>(row)];
            want.resize(78, ' ');
            ASSERT_EQ(pty.RowUtf8(2 + row).substr(3, 78), want) << "row " << 2 + row;
            if (2 + row == pty.CursorY()) continue;
            for (int x = 1; x <= 78; ++x) {
                ASSERT_EQ(pty.Background(x, 2 + row), textBg) << x << "," << 2 + row;
                if (want[static_cast<std::size_t>(x - 1)] != ' ') {
                    ASSERT_EQ(pty.Foreground(x, 2 + row), textFg) << x << "," << 2 + row;
                }
            }
        }
    };
    check("start");
    const std::pair<std::string, int> steps[] = {{e2ekeys::Down, 26}, {e2ekeys::Up, 30}, {e2ekeys::PgDn, 2}, {e2ekeys::Down, 3}, {e2ekeys::Up, 22}};
    for (const auto& [key, times] : steps) {
        for (int i = 0; i < times; ++i) {
            pty.Send(key);
            pty.WaitSettled(30ms);
            check(std::to_string(i));
        }
    }
    EXPECT_TRUE(Quit());
}
