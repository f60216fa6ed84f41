// Inserting a file and importing a DN palette in the real program in a
// pseudo-terminal: F3 puts the chosen file between GoldED's import lines,
// Paste As UUE gives what the standard decoder reads back, and "-pal:"
// changes the colour of the text and is kept for the next run.

#include <cstdlib>

#include "tests/e2e/support/palvorpty.h"

namespace {

// Colours drawn in 24-bit or as the nearest xterm-256 entry.
bool Near(TPtyRgb got, TPtyRgb want) {
    // The channels arrive as ints, so the differences can go negative and both directions are
    // tested. A channel may be off by at most 24: white (0xFF) where light gray (0xAA) is wanted
    // is 85 away and fails, so the old text colour can't pass for the new one.
    const auto close = [](int a, int b) { return a - b <= 24 && b - a <= 24; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

std::string SamplePalette(const std::string& name) {
    // Without the variable the path is taken from the current directory. A file that can't be
    // opened yields an empty string, not an error here.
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
    // The two lines spell the placeholder differently, @file and @File; both are expected to come
    // out as ins.txt, in the name's own case.
    std::ofstream(dir / "golded.cfg", std::ios::binary) << "IMPORTBEGIN === Cut: @file ===\r\n"
                                                           "IMPORTEND === End: @File ===\r\n";
    // The last line has no line end, yet the END line must still start on a row of its own.
    std::ofstream(dir / "ins.txt", std::ios::binary) << "line one\r\nline two";
    ASSERT_TRUE(Start({(dir / "msg.txt").string()}) && pty.WaitForText("Hello") && pty.WaitSettled())
        << pty.ScreenUtf8();

    pty.Send(e2ekeys::F(3));
    ASSERT_TRUE(pty.WaitForText("Paste From File")) << pty.ScreenUtf8();
    ASSERT_TRUE(pty.WaitForText("ins.txt")) << pty.ScreenUtf8();
    pty.Send("ins.txt");
    pty.Send(e2ekeys::Enter);
    int top = -1;
    // The height is checked first because callers ask for rows up to top + 4, which can lie below
    // the screen.
    const auto holds = [&](int y, const std::string& text) {
        return y < pty.Height() && pty.RowUtf8(y).find(text) != std::string::npos;
    };
    const auto inserted = [&] {
        // WaitFor calls this again as the screen changes, so a row found in an earlier picture
        // must be forgotten. The value left by the last call is what the checks below use.
        top = -1;
        for (int y = 0; y < pty.Height() && top < 0; ++y)
            if (holds(y, "=== Cut: ins.txt ===")) top = y;
        return !pty.ScreenContains("Paste From File") && top >= 0 && holds(top + 1, "line one") &&
               holds(top + 2, "line two") && holds(top + 3, "=== End: ins.txt ===") && holds(top + 4, "Hello");
    };
    EXPECT_TRUE(pty.WaitFor(inserted)) << pty.ScreenUtf8();
    EXPECT_FALSE(pty.ScreenContains("Paste From File")) << pty.ScreenUtf8();
    ASSERT_GE(top, 0) << pty.ScreenUtf8();
    EXPECT_TRUE(holds(top + 1, "line one")) << pty.ScreenUtf8();
    EXPECT_TRUE(holds(top + 2, "line two"));
    EXPECT_TRUE(holds(top + 3, "=== End: ins.txt ==="));
    EXPECT_TRUE(holds(top + 4, "Hello")) << "the cursor's line follows";

    pty.Send(e2ekeys::F(2));
    const std::string saved = "=== Cut: ins.txt ===\r\nline one\r\nline two\r\n=== End: ins.txt ===\r\nHello\r\n";
    // Only as many bytes as expected are compared; what follows the Hello line in the saved file
    // is left open.
    const auto savedStart = [&] { return ReadFile(dir / "msg.txt").substr(0, saved.size()); };
    EXPECT_TRUE(pty.WaitFor([&] { return savedStart() == saved; }));
    EXPECT_EQ(savedStart(), saved);
    pty.Send(e2ekeys::Esc);
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
}

// Paste As UUE, saved with the message, decodes with the standard
// decoder back to the file, for sizes that end on a full data line (0, 45,
// 90) and one past it.
TEST_F(PalFilesPty, PasteAsUueGivesWhatTheStandardDecoderReadsBack) {
    ASSERT_EQ(std::system("command -v uudecode >/dev/null"), 0) << "sharutils' uudecode is needed";
    for (const int size : {0, 45, 90, 46}) {
        SCOPED_TRACE(size);
        const std::string name = "size" + std::to_string(size);
        std::string bytes;
        // The step 73 is odd, so no value repeats within 256 bytes: 5, 78, 151, 224, 41 and so on.
        // From size 45 up the data includes a zero byte (i = 35: 2560 % 256) and bytes above 127.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((i * 73 + 5) % 256);
        std::ofstream(dir / name, std::ios::binary) << bytes;
        // Written anew in each round, since the previous round saved its encoded block into it.
        std::ofstream(dir / "msg.txt", std::ios::binary) << "Hello\r\n";
        ASSERT_TRUE(Start({(dir / "msg.txt").string()}) && pty.WaitForText("Hello") && pty.WaitSettled())
            << pty.ScreenUtf8();
        // The command is picked by its position in the menu, so these keys depend on the order of
        // the items.
        SendKeysSettled({e2ekeys::Alt("e"), e2ekeys::Up, e2ekeys::Up, e2ekeys::Enter});
        ASSERT_TRUE(pty.WaitForText("Directories")) << pty.ScreenUtf8();
        pty.Send(name + e2ekeys::Enter);
        ASSERT_TRUE(pty.WaitForText("begin 644 " + name)) << pty.ScreenUtf8();
        pty.Send(e2ekeys::F(2));
        // The end line directly before the old text shows that the whole block has reached the
        // disk, so the decoder won't read a partial file.
        ASSERT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "msg.txt").find("end\r\nHello") != std::string::npos; }))
            << ReadFile(dir / "msg.txt");
        pty.Send(e2ekeys::Esc);
        ASSERT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
        pty.Kill();

        const std::filesystem::path decoded = dir / (name + ".out");
        // The decoder gets the whole message and looks for the begin line itself; -o replaces the
        // file name given there, so the source file isn't the target.
        const std::string command = "uudecode -o '" + decoded.string() + "' '" + (dir / "msg.txt").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(dir / "msg.txt");
        EXPECT_EQ(ReadFile(decoded), bytes);
    }
}

TEST_F(PalFilesPty, PalOptionChangesTheTextColourAndIsSaved) {
    std::ofstream(dir / "Default.pal", std::ios::binary) << SamplePalette("Default.pal");
    ASSERT_TRUE(Start({(dir / "msg.txt").string(), "-pal:Default"}) && pty.WaitForText("Hello")) << pty.ScreenUtf8();
    // DN's entry 76 is 87h: light gray on dark gray instead of white on blue.
    const int x = 2, y = 3;
    EXPECT_TRUE(pty.WaitFor([&] {
        return Near(pty.Background(x, y), {0x55, 0x55, 0x55}) && Near(pty.Foreground(x, y), {0xAA, 0xAA, 0xAA});
    })) << pty.ScreenUtf8();
    EXPECT_TRUE(Near(pty.Background(x, y), {0x55, 0x55, 0x55})) << pty.ScreenUtf8();
    EXPECT_TRUE(Near(pty.Foreground(x, y), {0xAA, 0xAA, 0xAA}));
    pty.Send(e2ekeys::Alt("x"));
    ASSERT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
    const std::string cfg = ReadFile(dir / "Palvor.cfg");
    // Guards the index below, which reads byte 78.
    ASSERT_GE(cfg.size(), 2u + 101u);
    // The colours start after two bytes. The cast matters where char is signed: 0x87 would compare
    // as -121. Its high digit 8 is the dark gray background and its low digit 7 the light gray
    // text checked on the screen above.
    EXPECT_EQ(static_cast<std::uint8_t>(cfg[2 + 76]), 0x87) << "the imported colours stay for the next run";
}
