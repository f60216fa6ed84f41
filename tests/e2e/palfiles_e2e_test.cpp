// Inserting a file and importing a DN palette in the real program in a
// pseudo-terminal: F3 puts the chosen file between GoldED's import lines,
// and "-pal:" changes the colour of the text and is kept for the next run.

#include "tests/e2e/support/palvorpty.h"

namespace {

// Colours drawn in 24-bit or as the nearest xterm-256 entry.
bool Near(TPtyRgb got, TPtyRgb want) {
    const auto close = [](int a, int b) { return a - b <= 24 && b - a <= 24; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

std::string SamplePalette(const std::string& name) {
    const char* source = std::getenv("PALVOR_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/tests/custom/data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PalFilesPty : public TPalvorPtyTest {
protected:
    void SetUp() override {
        TPalvorPtyTest::SetUp();
        std::ofstream(dir / "msg.txt", std::ios::binary) << "Hello\r\n";
    }
};

}  // namespace

TEST_F(PalFilesPty, F3InsertsTheFileBetweenTheImportLines) {
    std::ofstream(dir / "golded.cfg", std::ios::binary) << "IMPORTBEGIN === Cut: @file ===\r\n"
                                                           "IMPORTEND === End: @File ===\r\n";
    std::ofstream(dir / "ins.txt", std::ios::binary) << "line one\r\nline two";
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}) && pty.WaitForText("Hello") && pty.WaitSettled())
        << pty.ScreenUtf8();

    pty.Send(e2ekeys::F(3));
    ASSERT_TRUE(pty.WaitForText("Paste From File")) << pty.ScreenUtf8();
    ASSERT_TRUE(pty.WaitForText("ins.txt")) << pty.ScreenUtf8();
    pty.Send("ins.txt");
    pty.Send(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitForText("=== End: ins.txt ===")) << pty.ScreenUtf8();
    ASSERT_TRUE(pty.WaitSettled());
    EXPECT_FALSE(pty.ScreenContains("Paste From File")) << pty.ScreenUtf8();
    const int top = [&] {
        for (int y = 0; y < pty.Height(); ++y)
            if (pty.RowUtf8(y).find("=== Cut: ins.txt ===") != std::string::npos) return y;
        return -1;
    }();
    ASSERT_GE(top, 0) << pty.ScreenUtf8();
    EXPECT_NE(pty.RowUtf8(top + 1).find("line one"), std::string::npos) << pty.ScreenUtf8();
    EXPECT_NE(pty.RowUtf8(top + 2).find("line two"), std::string::npos);
    EXPECT_NE(pty.RowUtf8(top + 3).find("=== End: ins.txt ==="), std::string::npos);
    EXPECT_NE(pty.RowUtf8(top + 4).find("Hello"), std::string::npos) << "the cursor's line follows";

    pty.Send(e2ekeys::F(2));
    ASSERT_TRUE(pty.WaitSettled());
    const std::string saved = "=== Cut: ins.txt ===\r\nline one\r\nline two\r\n=== End: ins.txt ===\r\nHello\r\n";
    EXPECT_EQ(ReadFile(dir / "msg.txt").substr(0, saved.size()), saved);
    pty.Send(e2ekeys::Esc);
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
}

TEST_F(PalFilesPty, PalOptionChangesTheTextColourAndIsSaved) {
    std::ofstream(dir / "Default.pal", std::ios::binary) << SamplePalette("Default.pal");
    ASSERT_TRUE(Start({(dir / "msg.txt").string(), "-pal:Default"}) && pty.WaitForText("Hello") && pty.WaitSettled())
        << pty.ScreenUtf8();
    // DN's entry 76 is 87h: light gray on dark gray instead of white on blue.
    const int x = 2, y = 3;
    EXPECT_TRUE(Near(pty.Background(x, y), {0x55, 0x55, 0x55})) << pty.ScreenUtf8();
    EXPECT_TRUE(Near(pty.Foreground(x, y), {0xAA, 0xAA, 0xAA}));
    pty.Send(e2ekeys::Alt("x"));
    ASSERT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
    const std::string cfg = ReadFile(dir / "Palvor.cfg");
    ASSERT_GE(cfg.size(), 2u + 101u);
    EXPECT_EQ(static_cast<std::uint8_t>(cfg[2 + 76]), 0x87) << "the imported colours stay for the next run";
}
