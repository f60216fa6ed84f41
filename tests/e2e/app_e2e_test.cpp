// The real palvor binary in a pseudo-terminal: the screen layout, quitting,
// the saved options, editing a reply and the rescue on SIGHUP.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/e2e/support/palvorpty.h"

namespace {

using namespace std::chrono_literals;

// Within a distance per channel: the 256-colour mode draws the nearest
// colour, not the exact one.
bool Near(TPtyRgb got, TPtyRgb want) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 48; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

class AppPty : public TPalvorPtyTest {};

}  // namespace

TEST_F(AppPty, LayoutRowsThenAltXQuitsAndSavesTheOptions) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
    pty.WaitSettled();
    EXPECT_EQ(pty.RowUtf8(0).substr(0, 3), "╔");
    EXPECT_NE(pty.RowUtf8(1).find("File  Edit  Search  Paragraph  Block  Misc  Options  Help"), std::string::npos);
    EXPECT_EQ(pty.RowUtf8(22).substr(0, 3), "╚");
    EXPECT_EQ(pty.RowUtf8(23).substr(0, dir.string().size() + 1), dir.string() + ">");
    EXPECT_EQ(pty.RowUtf8(24).substr(0, 9), " F1 Help ");
    EXPECT_TRUE(pty.WaitFor([&] { return pty.Title() == "Palvor 1.60"; })) << pty.Title();
    pty.Send(e2ekeys::Alt("x"));
    EXPECT_TRUE(ExitedCleanly());
    EXPECT_EQ(std::filesystem::file_size(dir / "Palvor.cfg"), 306u);
    EXPECT_FALSE(std::filesystem::exists(dir / "Block.tmp"));
}

TEST_F(AppPty, ClockTurnedOffInTheMenuStaysOff) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(pty.WaitForText("F10 Menu"));
    pty.Send(e2ekeys::Alt("o"));
    ASSERT_TRUE(pty.WaitForText("Column highlight")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Up);  // from the first item round to the last: Clock
    pty.WaitSettled();
    pty.Send(e2ekeys::Enter);
    pty.WaitSettled();
    pty.Send(e2ekeys::Alt("x"));
    ASSERT_TRUE(ExitedCleanly());
    const std::string cfg = ReadFile(dir / "Palvor.cfg");
    ASSERT_EQ(cfg.size(), 306u);
    EXPECT_EQ(cfg[2 + 134], 0) << "ShowClock";
}

// A reply as the mail reader writes it: quotes, a tearline, an origin.
TEST_F(AppPty, ReplyIsColouredEditedAndSavedByteForByte) {
    const std::string reply =
        "Hello All!\r\n"
        " VP> quoted text\r\n"
        "\r\n"
        "--- GoldED+/LNX 1.1.5\r\n"
        " * Origin: Somewhere (2:5020/1)\r\n";
    std::ofstream(dir / "reply.msg", std::ios::binary) << reply;
    ASSERT_TRUE(Start({(dir / "reply.msg").string()}));
    ASSERT_TRUE(pty.WaitForText("Origin")) << pty.ScreenUtf8();
    pty.WaitSettled();
    // Rows 2.. hold the text: quote light green, tearline light red, origin
    // light cyan, all on blue.
    EXPECT_TRUE(Near(pty.Foreground(5, 3), {0x55, 0xFF, 0x55})) << "quote";
    EXPECT_TRUE(Near(pty.Foreground(3, 5), {0xFF, 0x55, 0x55})) << "tearline";
    EXPECT_TRUE(Near(pty.Foreground(5, 6), {0x55, 0xFF, 0xFF})) << "origin";
    // The built-in VGA register 1 is a dark blue (20 on the 0..63 scale).
    EXPECT_TRUE(Near(pty.Background(5, 3), {0x00, 0x00, 0x51})) << "blue";
    EXPECT_NE(pty.RowUtf8(5).find("--- Palvor v1.60"), std::string::npos) << "tearline replaced";
    pty.Send("Hi! ");
    ASSERT_TRUE(pty.WaitForText("Hi! Hello All!"));
    pty.Send(e2ekeys::F(2));
    pty.WaitSettled();
    pty.Send(e2ekeys::Esc);
    ASSERT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(dir / "reply.msg"),
              "Hi! Hello All!\r\n"
              " VP> quoted text\r\n"
              "\r\n"
              "--- Palvor v1.60\r\n"
              " * Origin: Somewhere (2:5020/1)\r\n");
}

TEST_F(AppPty, SighupRescuesAModifiedText) {
    std::ofstream(dir / "msg.txt", std::ios::binary) << "Line\r\n";
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
    ASSERT_TRUE(pty.WaitForText("Line"));
    pty.Send("New ");
    ASSERT_TRUE(pty.WaitForText("New Line"));
    pty.Signal(SIGHUP);
    int status = 0;
    ASSERT_TRUE(pty.WaitExit(TPtyHarness::kLongWait, &status));
    EXPECT_EQ(ReadFile(dir / "msg.txt"), "Line\r\n") << "the file itself is untouched";
    EXPECT_EQ(ReadFile(dir / "msg.txt.save").substr(0, 8), "New Line");
}
