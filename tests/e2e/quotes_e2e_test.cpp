// Writing inside quotes through the real binary in a pseudo-terminal,
// started as GoldED starts it (SIGINT ignored, another current directory,
// an LF file in UTF-8 with golded.cfg in $GOLDED): the wrap keeps the quote
// prefix, the paragraph commands reflow the paragraph at the cursor without
// a block, and no edited line is saved with blanks at its end.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/e2e/support/palvorpty.h"

namespace {

const std::string ShiftDown = "\x1b[1;2B", AltBackspace = "\x1b\x7f";

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        for (std::string word; in >> word;) words.push_back(word);
    }
    return words;
}

// Columns of a UTF-8 line of narrow characters: its code points.
std::size_t Columns(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class QuotesPty : public TPalvorPtyTest {
protected:
    void SetUp() override {
        TPalvorPtyTest::SetUp();
        std::filesystem::create_directories(dir / "reader");
        std::filesystem::create_directories(dir / "golded");
        // No XLATLOCALSET: the message is in the locale's UTF-8.
        WriteFile(dir / "golded" / "golded.cfg", "Editor palvor @file\n");
    }
    std::filesystem::path Message() const { return dir / "golded.msg"; }

    // Writes the message, starts the editor on it as the mail reader does
    // with `args` after the file's name, and waits for its screen.
    void Run(const std::vector<std::string>& lines, const std::vector<std::string>& args) {
        WriteFile(Message(), Join(lines, "\n"));
        TPtyOptions options = Options();
        options.env["GOLDED"] = (dir / "golded").string();
        options.workDir = (dir / "reader").string();
        std::vector<std::string> all = {Message().string()};
        all.insert(all.end(), args.begin(), args.end());
        ASSERT_TRUE(StartAsMailReader(all, options));
        ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
        pty.WaitSettled();
    }
    // F2, then Esc: the saved file's lines.
    std::vector<std::string> SaveAndQuit() {
        Press(e2ekeys::F(2));
        EXPECT_TRUE(Quit()) << pty.ScreenUtf8();
        pty.Kill();
        return SplitLines(ReadFile(Message()));
    }
    static void ExpectNoTrailingBlank(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) EXPECT_TRUE(line.empty() || line.back() != ' ') << "'" << line << "'";
    }
};

}  // namespace

// The blank typing leaves behind the cursor stays in the editor; a line
// nobody touched keeps its blanks.
TEST_F(QuotesPty, TypingAtALinesEndSavesNoBlank) {
    ASSERT_NO_FATAL_FAILURE(Run({"old", "kept  "}, {}));
    Press(e2ekeys::End);
    Press("X");
    EXPECT_EQ(ReadFile(Message()), "old\nkept  \n");
    ASSERT_TRUE(pty.ScreenContains("oldX"));
    EXPECT_EQ(SaveAndQuit(), (std::vector<std::string>{"oldX", "kept  "}));
    EXPECT_EQ(ReadFile(Message()), "oldX\nkept  \n");
}

// 30 characters typed into the middle of a 75-column quote line: the words
// pushed past the margin go on in the same quote, behind its prefix.
TEST_F(QuotesPty, TheWrapInsideAQuoteKeepsItsPrefix) {
    const std::string quote = " SI> Это длинный абзац цитаты который редактор должен разбить на строки при";
    ASSERT_EQ(Columns(quote), 75u);
    const std::vector<std::string> lines = {"Привет!", "", quote, " SI> наборе текста в середине.", "", "Ответ."};
    ASSERT_NO_FATAL_FAILURE(Run(lines, {"-N3"}));
    const std::string typed = "раз два три четыре пять шесть ";
    ASSERT_EQ(Columns(typed), 30u);
    pty.Send(Repeat(e2ekeys::Right, 38));  // before "редактор"
    Press(typed);
    ASSERT_TRUE(pty.ScreenContains("шесть редактор")) << pty.ScreenUtf8();

    const std::vector<std::string> saved = SaveAndQuit();
    ASSERT_GE(saved.size(), lines.size());
    const std::vector<std::string> paragraph(saved.begin() + 2, saved.end() - 2);
    ASSERT_GE(paragraph.size(), 2u);
    std::vector<std::string> bodies;
    for (const std::string& line : paragraph) {
        EXPECT_EQ(line.rfind(" SI> ", 0), 0u) << line;
        EXPECT_LE(Columns(line), 77u) << line;
        bodies.push_back(line.substr(5));
    }
    const std::size_t at = quote.find("редактор");
    EXPECT_EQ(Words(bodies), Words({quote.substr(5, at - 5), typed, quote.substr(at), lines[3].substr(5)}));
    EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + 2),
              std::vector<std::string>(lines.begin(), lines.begin() + 2));
    EXPECT_EQ(std::vector<std::string>(saved.end() - 2, saved.end()),
              std::vector<std::string>(lines.end() - 2, lines.end()));
    ExpectNoTrailingBlank(saved);
}

// Alt-J on the second line of a ragged paragraph, no block: the lines of
// marking the paragraph and pressing Alt-J; the lines around it untouched;
// one Undo gives the three lines back.
TEST_F(QuotesPty, JustifyWithoutABlockTakesTheParagraphAtTheCursor) {
    const struct {
        const char* what;
        std::vector<std::string> lines;
        int first;  // the paragraph's first line; it has three
    } cases[] = {
        {"a quote",
         {"Привет!", "", " SI> Короткая строка.",
          " SI> Эта строка цитаты гораздо длиннее, чем две другие строки этого абзаца,", " SI> и третья.", "",
          "Ответ."},
         3},
        {"the reply",
         {"> цитата", "Короткая строка.", "Эта строка ответа гораздо длиннее, чем две другие строки этого абзаца,",
          "и третья.", "", "Ответ."},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string first = "-N" + std::to_string(c.first), second = "-N" + std::to_string(c.first + 1);
        ASSERT_NO_FATAL_FAILURE(Run(c.lines, {first}));
        SendKeysSettled({ShiftDown, ShiftDown, ShiftDown, e2ekeys::Alt("j")});
        const std::vector<std::string> marked = SaveAndQuit();

        ASSERT_NO_FATAL_FAILURE(Run(c.lines, {second}));
        SendKeysSettled({e2ekeys::Alt("j")});
        const std::vector<std::string> atCursor = SaveAndQuit();
        EXPECT_EQ(atCursor, marked);
        EXPECT_NE(atCursor, c.lines);
        ExpectNoTrailingBlank(atCursor);
        const std::size_t above = static_cast<std::size_t>(c.first - 1), below = c.lines.size() - above - 3;
        ASSERT_GE(atCursor.size(), above + below);
        EXPECT_EQ(std::vector<std::string>(atCursor.begin(), atCursor.begin() + above),
                  std::vector<std::string>(c.lines.begin(), c.lines.begin() + above));
        EXPECT_EQ(std::vector<std::string>(atCursor.end() - below, atCursor.end()),
                  std::vector<std::string>(c.lines.end() - below, c.lines.end()));

        ASSERT_NO_FATAL_FAILURE(Run(c.lines, {second}));
        SendKeysSettled({e2ekeys::Alt("j"), AltBackspace});
        EXPECT_EQ(SaveAndQuit(), c.lines) << "one undo";
    }
}
