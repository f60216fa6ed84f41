// Spell checking through the real binary in a pseudo-terminal, with the
// Debian dictionaries the test set-up installs and the languages named on
// the command line (the machine's locale does not matter): misspelt words
// of the writer's own lines are underlined once the cursor leaves them,
// F9 corrects one as one undo step or adds it to the private word list,
// and the messages of every set are checked alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/support/palvorpty.h"
#include "tests/support/iconvtext.h"
#include "text/unicode.h"

namespace {

const std::string Languages = "-spell:ru_RU,en_US";

class SpellPty : public TPalvorPtyTest {
protected:
    std::filesystem::path Message() const { return dir / "m.msg"; }

    void Open(std::vector<std::string> args) {
        args.insert(args.begin(), Message().string());
        ASSERT_TRUE(Start(args));
        ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
    }
    // The screen columns of the nth `word` on row y as a whole word, -1 when
    // it is not there.
    int ColumnOf(int y, const std::string& word, int nth = 0) const {
        const TText row = TextFromUtf8(pty.RowUtf8(y));
        const TText w = TextFromUtf8(word);
        for (std::size_t at = row.find(w); at != TText::npos; at = row.find(w, at + 1)) {
            const bool starts = at == 0 || !IsUnicodeLetter(row[at - 1]);
            const bool ends = at + w.size() >= row.size() || !IsUnicodeLetter(row[at + w.size()]);
            if (starts && ends && nth-- == 0) return static_cast<int>(at);
        }
        return -1;
    }
    // Every cell of the word underlined (true) or none (false); the word
    // must be there.
    bool Marked(int y, const std::string& word, int nth = 0) const {
        const int x = ColumnOf(y, word, nth);
        if (x < 0) return false;
        for (int i = 0; i < static_cast<int>(TextFromUtf8(word).size()); ++i)
            if (!pty.Underlined(x + i, y)) return false;
        return true;
    }
    bool Plain(int y, const std::string& word, int nth = 0) const {
        const int x = ColumnOf(y, word, nth);
        if (x < 0) return false;
        for (int i = 0; i < static_cast<int>(TextFromUtf8(word).size()); ++i)
            if (pty.Underlined(x + i, y)) return false;
        return true;
    }
    std::string UnderlineMap() const {
        std::string out;
        for (int y = 0; y < pty.Height(); ++y) {
            for (int x = 0; x < pty.Width(); ++x) out += pty.Underlined(x, y) ? '_' : '.';
            out += '\n';
        }
        return out;
    }
    bool AnyUnderline() const {
        for (int y = 0; y < pty.Height(); ++y)
            for (int x = 0; x < pty.Width(); ++x)
                if (pty.Underlined(x, y)) return true;
        return false;
    }
    // Waits for the dictionaries: a word known to be misspelt gets its mark.
    bool WaitMarked(int y, const std::string& word, int nth = 0) {
        return pty.WaitFor([&] { return Marked(y, word, nth); });
    }
};

// Rows of the text: the frame's title row and the menu bar come first.
constexpr int Row1 = 2;

TEST_F(SpellPty, OwnWordsAreMarkedOnceTheCursorLeavesThemAndNothingElse) {
    WriteFile(Message(), Join({"Hello,", " VP> превед recieve", "", "... recieve превед", "--- GoldED+",
                               " * Origin: Somewhere recieve (2:5020/1)"},
                              "\n"));
    ASSERT_NO_FATAL_FAILURE(Open({"-N3", Languages}));
    Press("превед recieve привет receive 2:5020/1 http://example.org/превед ");
    const int own = Row1 + 2;
    ASSERT_TRUE(WaitMarked(own, "превед")) << pty.ScreenUtf8() << UnderlineMap();
    EXPECT_TRUE(Marked(own, "recieve"));
    EXPECT_TRUE(Plain(own, "привет"));
    EXPECT_TRUE(Plain(own, "receive"));
    EXPECT_TRUE(Plain(own, "2:5020/1"));
    EXPECT_TRUE(Plain(own, "превед", 1)) << "in the URL";
    EXPECT_TRUE(Plain(own, "example"));
    EXPECT_TRUE(Plain(Row1 + 1, "превед")) << "quote";
    EXPECT_TRUE(Plain(Row1 + 1, "recieve")) << "quote";
    EXPECT_TRUE(Plain(Row1 + 3, "recieve")) << "tagline";
    EXPECT_TRUE(Plain(Row1 + 3, "превед")) << "tagline";
    // The program's own tearline names it.
    EXPECT_TRUE(Plain(Row1 + 4, "Palvor")) << "tearline";
    EXPECT_TRUE(Plain(Row1 + 5, "recieve")) << "origin";

    // The word being typed is judged when the cursor leaves it.
    Press("recieve");
    EXPECT_TRUE(Plain(own, "recieve", 1)) << pty.ScreenUtf8();
    Press(" ");
    EXPECT_TRUE(pty.WaitFor([&] { return Marked(own, "recieve", 1); })) << pty.ScreenUtf8();
    // Going back into a word leaves it unmarked while the cursor is there.
    Press(e2ekeys::Left);
    EXPECT_TRUE(Plain(own, "recieve", 1));
    Press(e2ekeys::Home);
    EXPECT_TRUE(Marked(own, "recieve", 1));
    EXPECT_TRUE(Quit());
}

TEST_F(SpellPty, F9ReplacesTheWordAsOneUndoStep) {
    WriteFile(Message(), Join({"We recieve mail."}, "\n"));
    ASSERT_NO_FATAL_FAILURE(Open({Languages}));
    ASSERT_TRUE(WaitMarked(Row1, "recieve")) << pty.ScreenUtf8();
    // From the start of the text, Shift-F9 goes to the misspelt word.
    Press(e2ekeys::F(9, 2));
    EXPECT_TRUE(pty.ScreenContains(" 1:4 ")) << pty.ScreenUtf8();
    Press(e2ekeys::F(9));
    ASSERT_TRUE(pty.WaitForText("Add to dictionary")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("Ignore"));
    // The list opens on its first suggestion, two rows below the title.
    int titleRow = -1, addRow = -1;
    for (int y = 0; y < pty.Height(); ++y) {
        if (titleRow < 0 && pty.RowUtf8(y).find("Spell check") != std::string::npos) titleRow = y;
        if (pty.RowUtf8(y).find("Add to dictionary") != std::string::npos) addRow = y;
    }
    ASSERT_GE(titleRow, 0) << pty.ScreenUtf8();
    int receiveRow = -1;
    for (int y = titleRow + 2; y < addRow && receiveRow < 0; ++y)
        if (ColumnOf(y, "receive") >= 0) receiveRow = y;
    ASSERT_GE(receiveRow, 0) << pty.ScreenUtf8();
    for (int y = titleRow + 2; y < receiveRow; ++y) Press(e2ekeys::Down);
    Press(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitForText("We receive mail.")) << pty.ScreenUtf8();
    EXPECT_FALSE(AnyUnderline());
    Press(e2ekeys::Alt("\x7f"));
    ASSERT_TRUE(pty.WaitForText("We recieve mail.")) << pty.ScreenUtf8();
    EXPECT_TRUE(WaitMarked(Row1, "recieve"));
    EXPECT_TRUE(Quit());
}

TEST_F(SpellPty, AddedWordIsKnownAtOnceAndInTheNextRun) {
    WriteFile(Message(), Join({"Palvor recieve"}, "\n"));
    ASSERT_NO_FATAL_FAILURE(Open({Languages}));
    ASSERT_TRUE(WaitMarked(Row1, "Palvor")) << pty.ScreenUtf8();
    Press(e2ekeys::F(9));
    ASSERT_TRUE(pty.WaitForText("Add to dictionary")) << pty.ScreenUtf8();
    // The last line is "Ignore", the one above it "Add to dictionary".
    Press("\x1b[6;5~");  // Ctrl-PgDn
    Press(e2ekeys::Up);
    Press(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitForNoText("Add to dictionary")) << pty.ScreenUtf8();
    EXPECT_TRUE(Plain(Row1, "Palvor")) << pty.ScreenUtf8();
    EXPECT_TRUE(Marked(Row1, "recieve"));
    EXPECT_EQ(ReadFile(dir / "words"), "Palvor\n");
    EXPECT_TRUE(Quit());

    ASSERT_NO_FATAL_FAILURE(Open({Languages}));
    ASSERT_TRUE(WaitMarked(Row1, "recieve")) << pty.ScreenUtf8();
    EXPECT_TRUE(Plain(Row1, "Palvor"));
    EXPECT_TRUE(Quit());
}

TEST_F(SpellPty, SingleByteMessagesAreCheckedAlike) {
    for (const char* charset : {"CP866", "KOI8-R"}) {
        SCOPED_TRACE(charset);
        WriteFile(Message(), ConvertText(charset, "UTF-8", "Привет, превед.\n"));
        ASSERT_NO_FATAL_FAILURE(Open({std::string("-cs:") + charset, Languages}));
        EXPECT_TRUE(WaitMarked(Row1, "превед")) << pty.ScreenUtf8();
        EXPECT_TRUE(Plain(Row1, "Привет"));
        EXPECT_TRUE(Quit());
    }
}

// A language without a dictionary is named once on the prompt line, not in
// a box; the next key gives the prompt back.
TEST_F(SpellPty, AMissingDictionaryIsNamedOnThePromptLine) {
    WriteFile(Message(), Join({"We recieve mail."}, "\n"));
    ASSERT_NO_FATAL_FAILURE(Open({"-spell:xx_XX,en_US"}));
    ASSERT_TRUE(pty.WaitForText("No spelling dictionary for xx_XX.")) << pty.ScreenUtf8();
    EXPECT_NE(pty.RowUtf8(pty.Height() - 2).find("No spelling dictionary for xx_XX."), std::string::npos);
    EXPECT_TRUE(WaitMarked(Row1, "recieve"));
    Press(e2ekeys::End);
    EXPECT_TRUE(pty.WaitForNoText("No spelling dictionary")) << pty.ScreenUtf8();
    EXPECT_TRUE(Quit());
}

TEST_F(SpellPty, CheckingTurnedOffMarksNothing) {
    WriteFile(Message(), Join({"We recieve превед."}, "\n"));
    std::filesystem::create_directories(dir / "golded");
    WriteFile(dir / "golded" / "golded.cfg", "SCHECKERENABLED No\nSCHECKERDEFLANG ru_RU en_US\n");
    env["GOLDED"] = (dir / "golded").string();
    ASSERT_NO_FATAL_FAILURE(Open({}));
    pty.WaitSettled();
    EXPECT_FALSE(AnyUnderline());
    // The Options menu says so; turning it on there marks the words.
    Press(e2ekeys::Alt("o"));
    ASSERT_TRUE(pty.WaitForText("Spell check")) << pty.ScreenUtf8();
    EXPECT_NE(pty.ScreenUtf8().find("Spell check"), std::string::npos);
    int menuRow = -1;
    for (int y = 0; y < pty.Height(); ++y)
        if (pty.RowUtf8(y).find("Spell check") != std::string::npos) menuRow = y;
    EXPECT_NE(pty.RowUtf8(menuRow).find("Off"), std::string::npos) << pty.RowUtf8(menuRow);
    Press("s");
    EXPECT_TRUE(WaitMarked(Row1, "recieve")) << pty.ScreenUtf8();
    EXPECT_TRUE(Quit());

    env.erase("GOLDED");
    ASSERT_NO_FATAL_FAILURE(Open({"-spell:off"}));
    pty.WaitSettled();
    EXPECT_FALSE(AnyUnderline());
    EXPECT_TRUE(Quit());
}

}  // namespace
