// Message files in the mail reader's character set, through the real binary
// in a pseudo-terminal started as GoldED starts it (SIGINT ignored, another
// current directory, LF line ends, golded.cfg in $GOLDED): the text shows as
// written, typed Cyrillic is saved in the file's set, a file that was not
// loaded whole asks before it is replaced, and memory stays bounded.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "system/charset.h"
#include "tests/e2e/support/palvorpty.h"
#include "tests/support/iconvtext.h"

namespace {

// UTF-8 text in another set, as a file in it holds it (by iconv itself,
// not the program's own conversion).
std::string Encode(const std::string& utf8, const std::string& charset) {
    return ConvertText(charset.c_str(), "UTF-8", utf8);
}

// The lines of a file as the mail reader reads them back: fgets, LF
// removed, nothing else.
std::vector<std::string> FgetsLines(const std::filesystem::path& name) {
    std::vector<std::string> lines;
    FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return lines;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, f)) {
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    std::fclose(f);
    return lines;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

constexpr int TextRow = 2;
constexpr int BottomRow = 22;

// A UTF-8 reply as GoldED writes it, with a quote line of 150 Cyrillic
// letters (300 bytes).
const std::vector<std::string> Reply = {
    "\x01MSGID: 2:5020/1042.7 5f3a2b1c",
    "Привет, Сергей!",
    "",
    " СС> " + Repeat("ж", 150),
    " СС> Как дела с GoldED под Linux?",
    "--- GoldED+/LNX 1.1.5",
    " * Origin: Станция (2:5020/1042.7)",
};

class CsPty : public TPalvorPtyTest {
protected:
    void SetUp() override {
        TPalvorPtyTest::SetUp();
        std::filesystem::create_directories(dir / "reader");
        std::filesystem::create_directories(dir / "golded");
    }
    // Starts the editor as the mail reader does: SIGINT ignored, in the
    // mail reader's directory, the configuration found through $GOLDED.
    void RunAsMailReader(const std::vector<std::string>& args, bool withGoldedCfg) {
        TPtyOptions options;
        options.env["PALVOR_DIR"] = dir.string();
        options.env["HOME"] = dir.string();
        options.env["GED"] = options.env["XDG_CONFIG_HOME"] = "";
        options.env["GOLDED"] = withGoldedCfg ? (dir / "golded").string() : "";
        options.workDir = (dir / "reader").string();
        ASSERT_TRUE(StartAsMailReader(args, options));
        ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
        pty.WaitSettled();
    }
    // Text line n (1-based) as the screen shows it, without the frame.
    std::string ShownLine(int n) const {
        std::string row = pty.RowUtf8(TextRow + n - 1);
        row = row.substr(row.find("║") + std::string("║").size());
        return row.substr(0, row.find("  "));
    }
    // Beside the configuration's directory, at a path short enough for the
    // frame to show the title whole.
    std::filesystem::path Message() const { return dir / "golded.msg"; }
};

// The round trip in each setup: the set comes from golded.cfg's absence of
// XLATLOCALSET (the locale's UTF-8), from XLATLOCALSET, from "-cs:", or
// there is no configuration at all (CP866, as always).
TEST_F(CsPty, RoundTrip) {
    const struct {
        const char* what;
        const char* goldedCfg;  // null: none
        std::vector<std::string> extraArgs;
        std::string charset;
        const char* title;
    } cases[] = {
        {"UTF-8 locale, no XLATLOCALSET", "; XLATLOCALSET KOI8-R\nEditor palvor @file\n", {}, "UTF-8", " [UTF-8]"},
        {"XLATLOCALSET KOI8-R", "XLATLOCALSET CP866\n  xlatlocalset \"KOI8-R\"\n", {}, "KOI8-R", " [KOI8-R]"},
        {"-cs:cp1251 over XLATLOCALSET", "XLATLOCALSET KOI8-R\n", {"-cs:cp1251"}, "CP1251", " [CP1251]"},
        {"no golded.cfg: CP866", nullptr, {}, "CP866", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "golded" / "golded.cfg");
        if (c.goldedCfg) WriteFile(dir / "golded" / "golded.cfg", c.goldedCfg);
        WriteFile(Message(), Encode(Join(Reply, "\n"), c.charset));
        std::vector<std::string> args = {Message().string(), "-N3", "/n"};
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        ASSERT_NO_FATAL_FAILURE(RunAsMailReader(args, c.goldedCfg != nullptr));

        EXPECT_NE(pty.RowUtf8(0).find("golded.msg" + std::string(c.title) + " "), std::string::npos)
            << pty.RowUtf8(0);
        EXPECT_FALSE(pty.ScreenContains("replaced")) << "every character has its CP866 form";
        EXPECT_EQ(ShownLine(2), "Привет, Сергей!");
        EXPECT_EQ(ShownLine(4).rfind(" СС> " + Repeat("ж", 70), 0), 0u) << ShownLine(4);
        EXPECT_EQ(ShownLine(7), " * Origin: Станция (2:5020/1042.7)");
        Press("Ответ Сергею");
        EXPECT_EQ(ShownLine(3), "Ответ Сергею");
        Press(e2ekeys::F(2));
        ASSERT_TRUE(Quit()) << pty.ScreenUtf8();
        pty.Kill();

        std::vector<std::string> saved = Reply;
        saved[2] = "Ответ Сергею";  // no blank after the typed text
        saved.insert(saved.begin(), "\x01MSGPID: Palvor v1.60");
        const std::string bytes = ReadFile(Message());
        EXPECT_EQ(bytes, Encode(Join(saved, "\n"), c.charset));
        if (c.charset == Utf8Charset) {
            TUtf8Scan scan;
            scan.Feed(bytes);
            EXPECT_TRUE(scan.Valid());
            EXPECT_EQ(FgetsLines(Message()), saved) << "read back line by line, every line as shown";
        }
    }
}

// A UTF-8 file left by a mail reader in a CP866 setup: the content has the
// last word, every character stays as it was, nothing is reported, and the
// save gives back every line byte for byte (with the first line's end).
TEST_F(CsPty, AUtf8FileKeepsItsTypographyInACp866Setup) {
    const std::string text = "\x01MSGID: 1\n> «Цитата» — и всё…\nТекст\r\n--- tear\n";
    WriteFile(Message(), text);
    ASSERT_TRUE(Start({Message().string(), "/n"}));
    ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
    pty.WaitSettled();
    EXPECT_FALSE(pty.ScreenContains("replaced")) << pty.ScreenUtf8();
    EXPECT_EQ(ShownLine(2), "> «Цитата» — и всё…");
    Press(e2ekeys::F(2));
    EXPECT_FALSE(pty.ScreenContains("Save anyway?")) << pty.ScreenUtf8();
    ASSERT_TRUE(Quit());
    EXPECT_EQ(ReadFile(Message()), "\x01MSGPID: Palvor v1.60\n\x01MSGID: 1\n> «Цитата» — и всё…\nТекст\n--- tear\n")
        << "every character kept, the line ends of the first line's kind";
}

TEST_F(CsPty, CutTextAsksOnce) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 100500; ++i) lines.push_back("line " + std::to_string(i));
    const std::string old = Join(lines, "\n");
    WriteFile(Message(), old);
    ASSERT_TRUE(Start({Message().string()}));
    ASSERT_TRUE(pty.WaitForText("Only the first 100000 lines were loaded; 500 more lines were left out."))
        << pty.ScreenUtf8();
    pty.WaitSettled();
    // The box stands over the complete screen, not a bare background.
    EXPECT_TRUE(pty.ScreenContains("F10 Menu")) << pty.ScreenUtf8();
    EXPECT_EQ(ShownLine(1), "line 1");
    EXPECT_NE(pty.RowUtf8(0).find("golded.msg"), std::string::npos);
    Press(e2ekeys::Enter);

    Press(e2ekeys::F(2));
    ASSERT_TRUE(pty.ScreenContains("This text was not loaded completely.")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("Saving replaces the file and loses the rest."));
    EXPECT_TRUE(pty.ScreenContains("Save anyway?"));
    Press("n");
    EXPECT_EQ(ReadFile(Message()), old) << "No abandons the save";
    Press("x");
    Press(e2ekeys::F(2));
    ASSERT_TRUE(pty.ScreenContains("This text was not loaded completely."));
    Press("y");
    EXPECT_EQ(ReadFile(Message()).substr(0, 8), "xline 1\n");
    Press("y");
    Press(e2ekeys::F(2));
    EXPECT_FALSE(pty.ScreenContains("not loaded completely")) << "asked once for the text";
    ASSERT_TRUE(Quit());
    lines.resize(100000);
    lines[0] = "xyline 1";
    EXPECT_EQ(ReadFile(Message()), Join(lines, "\n"));
}

TEST_F(CsPty, EndOfFileMarkIsReportedWithItsLine) {
    WriteFile(Message(), "one\ntwo\nthr\x1A" "ee\nfour\n");
    ASSERT_TRUE(Start({Message().string()}));
    ASSERT_TRUE(pty.WaitForText("Text after an end-of-file mark (1Ah) in line 3 was left out."))
        << pty.ScreenUtf8();
    Press(e2ekeys::Enter);
    Press(e2ekeys::F(2));
    EXPECT_TRUE(pty.ScreenContains("This text was not loaded completely."));
    Press("n");
    ASSERT_TRUE(Quit());
}

// A name the text could not be read from is not replaced unasked: an
// unreadable file (not for root, who reads every file) or a directory.
TEST_F(CsPty, AnUnreadableFileAsksBeforeItIsReplaced) {
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "directory" : "unreadable file");
        const std::filesystem::path name = dir / (directory ? "dir.msg" : "golded.msg");
        if (directory) {
            std::filesystem::create_directory(name);
        } else {
            if (geteuid() == 0) continue;
            WriteFile(name, "secret\n");
            ::chmod(name.c_str(), 0200);
        }
        ASSERT_TRUE(Start({name.string()}));
        ASSERT_TRUE(pty.WaitForText("Error reading file")) << pty.ScreenUtf8();
        Press(e2ekeys::Enter);
        Press("new");
        Press(e2ekeys::F(2));
        EXPECT_TRUE(pty.ScreenContains("This text was not loaded completely.")) << pty.ScreenUtf8();
        Press("n");
        ASSERT_TRUE(Quit());
        pty.Kill();
        if (!directory) {
            ::chmod(name.c_str(), 0600);
            EXPECT_EQ(ReadFile(name), "secret\n");
        }
    }
}

// A text whose file gave no line end is written with LF; one that had a
// line end keeps it.
TEST_F(CsPty, TextWithoutLineEndIsSavedWithLf) {
    const struct {
        const char* old;
        const char* saved;
    } cases[] = {
        {"one line", "xone line\n"},
        {"", "x\n"},  // the padding blank after the cursor is not saved
        {"dos\r\n", "xdos\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        WriteFile(Message(), c.old);
        ASSERT_TRUE(Start({Message().string()}));
        ASSERT_TRUE(pty.WaitForText("F10 Menu"));
        pty.WaitSettled();
        Press("x");
        Press(e2ekeys::F(2));
        ASSERT_TRUE(Quit());
        pty.Kill();
        EXPECT_EQ(ReadFile(Message()), c.saved);
    }
}

// A file of any size is read only as far as the text can hold it: the
// whole run of the editor on a 200 MB file stays under 100 MB (under
// AddressSanitizer, whose shadow memory takes more, still below the file's
// size).
#if defined(__SANITIZE_ADDRESS__)
constexpr long MaxRssKiB = 180 * 1024;
#else
constexpr long MaxRssKiB = 100 * 1024;
#endif

TEST_F(CsPty, AHugeFileLoadsInBoundedMemory) {
    {
        std::ofstream out(Message(), std::ios::binary);
        const std::string block = Repeat("a line of the huge file that nobody wants to read\n", 20000);
        for (std::size_t written = 0; written < 200u << 20; written += block.size()) out << block;
    }
    ASSERT_TRUE(Start({Message().string()}));
    ASSERT_TRUE(pty.WaitForText("Only the first 100000 lines were loaded; at least")) << pty.ScreenUtf8();
    Press(e2ekeys::Enter);
    ASSERT_TRUE(Quit());
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, MaxRssKiB) << "peak resident set in KiB";
    std::filesystem::remove(Message());
}

}  // namespace
