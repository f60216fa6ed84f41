// The message file through the real binary in a pseudo-terminal, as the
// mail reader uses it: line ends kept, the tearline and identification
// rules, the header block with "-N", the message colours on the screen
// (also scrolled right) and saves that fail without losing the old file.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include "tests/e2e/support/palvorpty.h"

namespace {

// The 256-colour fallback draws the nearest colour, not the exact one.
bool Near(TPtyRgb got, TPtyRgb want) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 48; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

// The default palette's colours as the terminal shows them.
const TPtyRgb Blue{0x00, 0x00, 0x51}, Green{0x00, 0xAA, 0x00}, Cyan{0x00, 0xAA, 0xAA}, Black{0, 0, 0},
    DarkGray{0x55, 0x55, 0x55}, LightBlue{0x55, 0x55, 0xFF}, LightGreen{0x55, 0xFF, 0x55},
    LightCyan{0x55, 0xFF, 0xFF}, LightRed{0xFF, 0x55, 0x55}, LightMagenta{0xFF, 0x55, 0xFF},
    Yellow{0xFF, 0xFF, 0x55}, White{0xFF, 0xFF, 0xFF}, Red{0xAA, 0x00, 0x00};

// First text row of the editor at 80x25, and the frame row with the
// position indicator and the modified mark.
constexpr int TextRow = 2;
constexpr int BottomRow = 22;

// A reply as GoldED on Unix writes it: LF line ends, CP866 text, the header
// block, kludges, quotes, a tagline, its tearline and an origin.
const std::vector<std::string> HeaderBlock = {
    "\xFE",
    "\x88\xA2\xA0\xAD \x8F\xA5\xE2\xE0\xAE\xA2",  // Иван Петров
    "2:5020/1042.7",
    "\x91\xA5\xE0\xA3\xA5\xA9",  // Сергей
    "2:5030/77@fidonet",
    "Re: GoldED \xAF\xAE\xA4 Linux",  // под
    "RU.GOLDED",
};
const std::vector<std::string> ReplyBody = {
    "\x01MSGID: 2:5020/1042.7 5f3a2b1c",
    "\x01REPLY: 2:5030/77 1a2b3c4d",
    "\x8F\xE0\xA8\xA2\xA5\xE2, \x91\xA5\xE0\xA3\xA5\xA9!",  // Привет, Сергей!
    "",
    "15 Mar 24 12:34, Sergey -> Ivan:",
    "",
    "\x91\x91> \x8A\xA0\xAA *GoldED*?",  // СС> Как
    "\x91\x91>> nested quote",
    "> plain quote",
    "",
    "... Better late than never",
    "--- GoldED+/LNX 1.1.5",
    " * Origin: Test station (2:5020/1042.7)",
};

class MessageFilePty : public TPalvorPtyTest {
protected:
    // Starts the editor on args and waits for its first full screen.
    void Run(const std::vector<std::string>& args) {
        ASSERT_TRUE(Start(args));
        ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
        pty.WaitSettled();
    }
    bool Indicator(const std::string& position) const {
        return pty.RowUtf8(BottomRow).find(" " + position + " ") != std::string::npos;
    }
    // The message box names the file; a long name is broken over its rows.
    bool MessageNames(const std::filesystem::path& name) const {
        std::string text;
        for (int y = 0; y < pty.Height(); ++y) {
            const std::string row = pty.RowUtf8(y);
            const std::size_t left = row.find("║", row.find("║") + 1), right = row.rfind("║");
            if (left != std::string::npos && right > left) text += row.substr(left + 3, right - left - 3);
        }
        std::erase(text, ' ');
        return text.find(name.string() + ".") != std::string::npos;
    }
    bool ModifiedMark() const { return pty.RowUtf8(BottomRow).find("☼") != std::string::npos; }

};

}  // namespace

TEST_F(MessageFilePty, LfReplyWithSlashNKeepsItsLinesAndGetsTheKludgeOnce) {
    std::vector<std::string> file = HeaderBlock;
    file.insert(file.end(), ReplyBody.begin(), ReplyBody.end());
    WriteFile(dir / "reply.msg", Join(file, "\n"));
    // File line 12 is text line 5 once the header block is taken out.
    ASSERT_NO_FATAL_FAILURE(Run({(dir / "reply.msg").string(), "-N12", "/n"}));
    EXPECT_TRUE(Indicator("5:1")) << pty.RowUtf8(BottomRow);
    EXPECT_EQ(pty.RowCp866(TextRow + 4).substr(1, 8), "15 Mar 2");
    EXPECT_NE(pty.RowUtf8(TextRow + 11).find("--- GoldED+/LNX 1.1.5"), std::string::npos) << "tearline kept";

    Press(e2ekeys::Ctrl('h'));
    EXPECT_EQ(pty.RowCp866(2).substr(0, 18), "\xBA Area : RU.GOLDED");
    EXPECT_EQ(pty.RowCp866(3).substr(0, 20), "\xBA From : \x88\xA2\xA0\xAD \x8F\xA5\xE2\xE0\xAE\xA2");
    EXPECT_EQ(pty.RowCp866(3).substr(49, 14), "2:5020/1042.7 ");
    EXPECT_EQ(pty.RowCp866(4).substr(0, 15), "\xBA To   : \x91\xA5\xE0\xA3\xA5\xA9");
    EXPECT_EQ(pty.RowCp866(4).substr(49, 10), "2:5030/77 ") << "the domain is dropped";
    EXPECT_EQ(pty.RowCp866(5).substr(0, 29), "\xBA Subj : Re: GoldED \xAF\xAE\xA4 Linux");
    EXPECT_TRUE(Near(pty.Foreground(3, 2), Cyan) && Near(pty.Background(3, 2), Black)) << "header colour";
    Press(e2ekeys::Ctrl('h'));

    Press("Ok, ");
    ASSERT_TRUE(ModifiedMark());
    Press(e2ekeys::F(2));
    EXPECT_FALSE(ModifiedMark());
    Press(e2ekeys::F(2));
    ASSERT_TRUE(Quit()) << pty.ScreenUtf8();

    std::vector<std::string> saved = ReplyBody;
    saved[4] = "Ok, " + saved[4];
    saved.insert(saved.begin(), "\x01MSGPID: Palvor v1.60");
    EXPECT_EQ(ReadFile(dir / "reply.msg"), Join(saved, "\n"));
}

// GoldED's "Continue writing" starts the editor again on the file it saved
// with /n, with the same -N: the kludge put in front is not counted.
TEST_F(MessageFilePty, ContinueWritingStartsOnTheSameLine) {
    WriteFile(dir / "again.msg", "one\ntwo\nthree\nfour\nfive\nsix\n");
    ASSERT_NO_FATAL_FAILURE(Run({(dir / "again.msg").string(), "-N5", "/n"}));
    EXPECT_TRUE(Indicator("5:1")) << pty.RowUtf8(BottomRow);
    Press("x");
    Press(e2ekeys::F(2));
    ASSERT_TRUE(Quit()) << pty.ScreenUtf8();
    pty.Kill();
    ASSERT_EQ(ReadFile(dir / "again.msg").rfind("\x01MSGPID: Palvor v1.60\none\n", 0), 0u);

    ASSERT_NO_FATAL_FAILURE(Run({(dir / "again.msg").string(), "-N5", "/n"}));
    EXPECT_TRUE(Indicator("6:1")) << "line 6 of the file is line 5 of the message: " << pty.RowUtf8(BottomRow);
    EXPECT_TRUE(pty.RowUtf8(BottomRow).find("6:1") != std::string::npos);
    ASSERT_TRUE(Quit());
}

TEST_F(MessageFilePty, DosLineEndsComeBackAsCrLfWithThePalvorTearline) {
    for (const std::string eol : {"\r\n", "\r"}) {
        SCOPED_TRACE(eol.size());
        WriteFile(dir / "dos.msg", Join(ReplyBody, eol));
        ASSERT_NO_FATAL_FAILURE(Run({(dir / "dos.msg").string(), "-n3"}));
        EXPECT_TRUE(Indicator("3:1")) << "no header block: the line as given";
        EXPECT_NE(pty.RowUtf8(TextRow + 11).find("--- Palvor v1.60"), std::string::npos) << pty.ScreenUtf8();
        Press("Ok, ");
        Press(e2ekeys::F(2));
        ASSERT_TRUE(Quit()) << pty.ScreenUtf8();
        pty.Kill();

        std::vector<std::string> saved = ReplyBody;
        saved[2] = "Ok, " + saved[2];
        saved[11] = "--- Palvor v1.60";
        EXPECT_EQ(ReadFile(dir / "dos.msg"), Join(saved, "\r\n"));
    }
}

// Foreground (and where it differs from blue, background) of one cell per
// line, in the default palette; the cursor stays on line 1, which is no
// quote, so no current-line colour gets in the way.
TEST_F(MessageFilePty, MessageColoursOnTheScreen) {
    const std::vector<std::string> lines = {
        "plain *bold* /italic/ /*both*/ _under_ _*uo*_ /_ui_/ _/*all*/_ a*b*c **no**",
        "\x01KLUDGE > 1",
        "> one",
        "AB>> two",
        "       > not a quote",
        "---",
        "... tagline",
        "--- tearline",
        " * Origin: here",
        "> last",
    };
    WriteFile(dir / "colours.msg", Join(lines, "\n"));
    ASSERT_NO_FATAL_FAILURE(Run({(dir / "colours.msg").string(), "/n"}));
    struct TCell {
        int column, line;  // column of the text (0-based), line of the text
        TPtyRgb fg, bg;
        const char* what;
    } cells[] = {
        {0, 1, White, Blue, "normal text"},
        {6, 1, LightBlue, Blue, "*bold* opener"},
        {11, 1, LightBlue, Blue, "*bold* closer"},
        {14, 1, LightGreen, Blue, "/italic/"},
        {23, 1, LightCyan, Blue, "/*both*/"},
        {32, 1, LightRed, Blue, "_under_"},
        {40, 1, LightMagenta, Blue, "_*uo*_"},
        {47, 1, Yellow, Blue, "/_ui_/"},
        {54, 1, White, Red, "_/*all*/_"},
        {65, 1, White, Blue, "a*b*c"},
        {72, 1, White, Blue, "**no**"},
        {1, 2, DarkGray, Blue, "kludge"},
        {2, 3, LightGreen, Blue, "odd quote"},
        {5, 4, Green, Blue, "even quote"},
        {9, 5, White, Blue, "'>' in column 8"},
        {0, 6, White, Blue, "'---' above the last four lines"},
        {4, 7, Yellow, Blue, "tagline"},
        {4, 8, LightRed, Blue, "tearline"},
        {3, 9, LightCyan, Blue, "origin"},
        {2, 10, LightGreen, Blue, "a quote among the last four lines"},
    };
    for (const TCell& c : cells) {
        const int x = 1 + c.column, y = TextRow + c.line - 1;
        EXPECT_TRUE(Near(pty.Foreground(x, y), c.fg) && Near(pty.Background(x, y), c.bg))
            << c.what << " at " << x << "," << y << ": " << pty.RowUtf8(y);
    }
    EXPECT_TRUE(Quit());
}

// Styles are found on the visible part of a line only: scrolled right, an
// opener left of the window no longer counts, and a marker at the window's
// left edge opens a style though a letter stands before it in the line.
TEST_F(MessageFilePty, StylesFollowTheVisibleSliceWhenScrolledRight) {
    const std::string pad = std::string(59, 'x') + " ";
    const std::vector<std::string> lines = {
        pad + "*bold* tail" + std::string(60, 'y'),
        pad + "a*b* tail" + std::string(62, 'y'),
    };
    WriteFile(dir / "wide.msg", Join(lines, "\n"));
    ASSERT_NO_FATAL_FAILURE(Run({(dir / "wide.msg").string(), "/n"}));
    EXPECT_TRUE(Near(pty.Foreground(1 + 61, TextRow), LightBlue)) << "unscrolled: *bold* coloured";
    EXPECT_TRUE(Near(pty.Foreground(1 + 62, TextRow + 1), White)) << "unscrolled: a*b* plain";
    Press(e2ekeys::End);
    ASSERT_EQ(pty.RowUtf8(TextRow).substr(3, 5), "bold*") << "scrolled by 61: " << pty.RowUtf8(TextRow);
    EXPECT_TRUE(Near(pty.Foreground(2, TextRow), White)) << "closer without its opener";
    EXPECT_EQ(pty.RowUtf8(TextRow + 1).substr(3, 3), "*b*");
    EXPECT_TRUE(Near(pty.Foreground(1, TextRow + 1), LightBlue)) << "opener at the window's edge";
    EXPECT_TRUE(Near(pty.Foreground(3, TextRow + 1), LightBlue));
    EXPECT_TRUE(Quit());
}

// The directory of the message is gone when it is saved: nothing can be
// created, the text stays modified, and Save As can still put it elsewhere.
TEST_F(MessageFilePty, SaveIntoAVanishedDirectoryIsReported) {
    std::filesystem::create_directories(dir / "gone");
    WriteFile(dir / "gone" / "m.msg", "text\n");
    ASSERT_NO_FATAL_FAILURE(Run({(dir / "gone" / "m.msg").string()}));
    std::filesystem::remove_all(dir / "gone");
    Press("new ");
    pty.Send(e2ekeys::F(2));
    EXPECT_TRUE(pty.WaitForText("Error creating file")) << pty.ScreenUtf8();
    pty.WaitSettled();
    EXPECT_TRUE(MessageNames(dir / "gone" / "m.msg")) << pty.ScreenUtf8();
    Press(e2ekeys::Enter);
    EXPECT_TRUE(ModifiedMark()) << "the text is still unsaved";
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
    pty.Send(e2ekeys::Esc);
    ASSERT_TRUE(pty.WaitForText("Save?"));
    pty.Send("y");
    ASSERT_TRUE(pty.WaitForText("Error creating file")) << "a failed save does not quit";
    Press(e2ekeys::Enter);
    EXPECT_TRUE(pty.Running());
    EXPECT_TRUE(ModifiedMark());
    EXPECT_TRUE(Quit());
}

// A disk that fills up during the save (a file-size limit makes every write
// past it fail as a full disk does): the old file keeps every byte, and no
// temporary file is left beside it.
TEST_F(MessageFilePty, SaveOntoAFullDiskKeepsTheOldFile) {
    std::vector<std::string> lines = ReplyBody;
    lines.insert(lines.begin() + 3, 40, std::string(70, 'w'));
    const std::string old = Join(lines, "\n");
    ASSERT_GT(old.size(), 2048u);
    WriteFile(dir / "full.msg", old);

    // The limit and the ignored signal pass on to the editor only.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = 2048;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool started = Start({(dir / "full.msg").string()});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(started);
    ASSERT_TRUE(pty.WaitForText("F10 Menu"));
    pty.WaitSettled();

    Press("new ");
    pty.Send(e2ekeys::F(2));
    EXPECT_TRUE(pty.WaitForText("Error writing file")) << pty.ScreenUtf8();
    pty.WaitSettled();
    EXPECT_TRUE(MessageNames(dir / "full.msg")) << pty.ScreenUtf8();
    Press(e2ekeys::Enter);
    EXPECT_TRUE(ModifiedMark());
    EXPECT_TRUE(Quit());
    EXPECT_EQ(ReadFile(dir / "full.msg"), old);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().rfind(".full.msg", 0), std::string::npos) << "temporary left";
}
