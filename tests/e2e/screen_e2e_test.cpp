// The screen against the text through the real palvor binary in a
// pseudo-terminal: after edits that move rows and repaint parts of the
// window, what the terminal shows is what a full repaint (a resize) shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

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
    // The same with the looks: after each row of text a row of letters,
    // one for each colour pair and underline in the order they come in (a
    // blank has no foreground to show).
    std::string ShownWithLooks() const {
        std::vector<std::tuple<TPtyRgb, TPtyRgb, bool>> looks;
        std::string out;
        for (int y = 1; y < pty.Height(); ++y) {
            out += pty.RowUtf8(y) + "\n";
            const std::string glyphs = pty.RowCp866(y);
            for (int x = 0; x < pty.Width(); ++x) {
                const TPtyRgb fg = glyphs[static_cast<std::size_t>(x)] == ' ' ? TPtyRgb{} : pty.Foreground(x, y);
                const auto look = std::make_tuple(fg, pty.Background(x, y), pty.Underlined(x, y));
                auto at = std::find(looks.begin(), looks.end(), look);
                if (at == looks.end()) at = looks.insert(at, look);
                out += static_cast<char>('A' + (at - looks.begin()) % 58);
            }
            out += "\n";
        }
        return out;
    }
    // A full repaint: a resize and back redraws every cell.
    void Repaint() {
        pty.Resize(pty.Width() + 1, pty.Height());
        pty.WaitSettled();
        pty.Resize(pty.Width() - 1, pty.Height());
        pty.WaitSettled();
    }
    std::string Repainted() {
        Repaint();
        return Shown();
    }
    std::string RepaintedWithLooks() {
        Repaint();
        return ShownWithLooks();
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

// Scrolling line by line moves the rows that stay on the terminal and
// draws the ones coming in: with the highlights of the cursor's line and
// column, a marked block, misspelt words, wide characters, lines wider than
// the window and scrolled sideways, and a resize between the keys, every
// cell shows as a repaint shows it.
TEST_F(ScreenPty, ScrollingShowsAsARepaintDoes) {
    std::vector<std::string> lines = {"Hello Bob!", ""};
    for (int i = 0; i < 70; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 6) {
        case 0: lines.push_back("Line " + n + " says teh word we recieve too often."); break;
        case 1: lines.push_back(" AB> quoted line " + n); break;
        case 2: lines.push_back("Wide 漢字 and 😀 on line " + n + " " + std::string(static_cast<std::size_t>(i % 11), '.') + "漢字漢字漢字"); break;
        case 3: lines.push_back(""); break;
        case 4: {
            std::string longLine = "Long " + n + ":";
            while (longLine.size() < 130) longLine += " Ответ слово 字 word";
            lines.push_back(longLine);
            break;
        }
        default: lines.push_back("Plain text of line " + n); break;
        }
    }
    lines.insert(lines.end(), {"", "--- ", " * Origin: Scroll test (2:5020/4)"});
    WriteFile(dir / "scroll.msg", Join(lines, "\n"));
    // The highlights of the cursor's line and column on, through the
    // configuration file a first run writes.
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Alt("x"));
    ASSERT_TRUE(ExitedCleanly());
    std::string cfg = ReadFile(dir / "Palvor.cfg");
    ASSERT_GT(cfg.size(), 2u + 132u);
    cfg[2 + 131] = 1;   // LineHighlight
    cfg[2 + 132] = 1;   // ColumnHighlight
    WriteFile(dir / "Palvor.cfg", cfg);

    ASSERT_TRUE(Start({"scroll.msg", "-spell:en_US"}));
    ASSERT_TRUE(pty.WaitForText("Hello Bob!")) << pty.ScreenUtf8();
    // The dictionary is in once a misspelt word is marked.
    ASSERT_TRUE(pty.WaitFor([&] {
        for (int y = 0; y < pty.Height(); ++y)
            for (int x = 0; x < pty.Width(); ++x)
                if (pty.Underlined(x, y)) return true;
        return false;
    })) << pty.ScreenUtf8();
    const std::string shiftDown = "\x1b[1;2B";
    const auto times = [](const std::string& key, int n) { return std::vector<std::string>(static_cast<std::size_t>(n), key); };
    const auto check = [&](const std::string& step) {
        const std::string shown = ShownWithLooks();
        EXPECT_EQ(shown, RepaintedWithLooks()) << step;
    };
    Keys(times(e2ekeys::Right, 6));
    Keys(times(e2ekeys::Down, 16));
    Keys(times(shiftDown, 3));
    Keys(times(e2ekeys::Down, 12));
    check("down with a block");
    // A resize while keys are waiting: no settling in between.
    pty.Send(e2ekeys::Down + e2ekeys::Down);
    pty.Resize(73, 22);
    pty.Send(e2ekeys::Down + e2ekeys::Down + e2ekeys::Down);
    pty.WaitSettled();
    Keys(times(e2ekeys::Down, 4));
    check("down after a resize");
    // Scrolled sideways: the rows cut the long lines and the wide
    // characters at the window's edges.
    Keys({e2ekeys::End});
    Keys(times(e2ekeys::Down, 9));
    check("down scrolled sideways");
    Keys(times(e2ekeys::Up, 40));
    check("up");
    EXPECT_TRUE(Quit());
}
