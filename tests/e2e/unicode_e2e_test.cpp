// Every character kept, through the real binary in a pseudo-terminal: a
// UTF-8, KOI8-U or CP1251 message loads with nothing replaced, shows its
// wide characters two columns wide, and saves every line it did not change
// byte for byte; typed characters of any script are saved as themselves;
// a single-byte set that lacks a typed character asks before the save; long
// messages and long lines load whole; search and case follow Unicode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/palvorpty.h"
#include "tests/support/iconvtext.h"

namespace {

constexpr int TextRow = 2;

class UnicodePty : public TPalvorPtyTest {
protected:
    std::filesystem::path Message() const { return dir / "m.msg"; }
    // Starts on the message as the mail reader does, and waits for the screen.
    void Open(const std::vector<std::string>& args) {
        ASSERT_TRUE(Start(args, 100, 30));
        ASSERT_TRUE(pty.WaitForText("F10 Menu")) << pty.ScreenUtf8();
        pty.WaitSettled();
    }
    // The indicator's "line:column" as the frame shows it.
    bool At(int line, int column) const {
        return pty.ScreenContains(" " + std::to_string(line) + ":" + std::to_string(column) + " ");
    }
    static std::vector<std::string> Lines(const std::string& bytes) {
        std::vector<std::string> out;
        std::size_t from = 0;
        for (std::size_t at; (at = bytes.find('\n', from)) != std::string::npos; from = at + 1)
            out.push_back(bytes.substr(from, at - from));
        if (from < bytes.size()) out.push_back(bytes.substr(from));
        return out;
    }
};

TEST_F(UnicodePty, AUtf8MessageKeepsEveryCharacter) {
    const std::vector<std::string> lines = {
        "Typography: «quotes» — dash … € ’ apostrophe",
        "Names: Sébastien, e\xcc\x81 (combining), і ґ Ї є",
        "Wide: a张b 😀 end",
        "Edit here:",
        "--- ",
    };
    WriteFile(Message(), Join(lines, "\n"));
    ASSERT_NO_FATAL_FAILURE(Open({Message().string(), "-N4"}));
    EXPECT_FALSE(pty.ScreenContains("replaced")) << pty.ScreenUtf8();
    EXPECT_FALSE(pty.ScreenContains("not loaded")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("«quotes» — dash … € ’ apostrophe")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("Sébastien")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("і ґ Ї є")) << pty.ScreenUtf8();

    // The wide characters take two columns: the end of "Wide: a张b 😀 end"
    // is column 18, not 16.
    Press(e2ekeys::Up);
    Press(e2ekeys::End);
    EXPECT_TRUE(At(3, 18)) << pty.RowUtf8(29) << pty.ScreenUtf8();

    // Typed characters of any script, saved as themselves.
    Press(e2ekeys::Down);
    Press(e2ekeys::End);
    Press(" і ґ € 😀");
    Press(e2ekeys::F(2));
    ASSERT_TRUE(Quit()) << pty.ScreenUtf8();
    const std::vector<std::string> saved = Lines(ReadFile(Message()));
    ASSERT_GE(saved.size(), 5u);
    for (std::size_t i : {0u, 1u, 2u}) EXPECT_EQ(saved[i], lines[i]) << "untouched line " << i + 1;
    EXPECT_EQ(saved[3].rfind("Edit here: і ґ € 😀", 0), 0u) << saved[3];
}

TEST_F(UnicodePty, SingleByteSetsRoundTripAndAskBeforeLosingACharacter) {
    const struct {
        const char* charset;
        std::string text;  // UTF-8
    } cases[] = {
        {"KOI8-U", "Україна: і ї є ґ Ї Є Ґ\nдругий рядок\n"},
        {"CP1251", "«Цитата» — № 5\nвторая строка\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        const std::string bytes = ConvertText(c.charset, "UTF-8", c.text);
        WriteFile(Message(), bytes);
        ASSERT_NO_FATAL_FAILURE(Open({Message().string(), std::string("-cs:") + c.charset, "-N2"}));
        EXPECT_FALSE(pty.ScreenContains("replaced")) << pty.ScreenUtf8();
        EXPECT_TRUE(pty.ScreenContains(Lines(c.text)[0])) << pty.ScreenUtf8();

        // A character the set has: saved without a question.
        Press("x");
        Press(e2ekeys::F(2));
        EXPECT_FALSE(pty.ScreenContains("Save anyway?")) << pty.ScreenUtf8();
        EXPECT_EQ(Lines(ReadFile(Message()))[0], Lines(bytes)[0]) << "the first line byte for byte";

        // One it lacks: the question, No keeps the file, Yes writes the closest form.
        const std::string before = ReadFile(Message());
        Press("张");
        Press(e2ekeys::F(2));
        ASSERT_TRUE(pty.WaitForText("Save anyway?")) << pty.ScreenUtf8();
        EXPECT_TRUE(pty.ScreenContains(std::string("1 character cannot be written in ") + c.charset))
            << pty.ScreenUtf8();
        Press(e2ekeys::Enter);  // No is the default
        EXPECT_EQ(ReadFile(Message()), before);
        Press(e2ekeys::F(2));
        ASSERT_TRUE(pty.WaitForText("Save anyway?")) << pty.ScreenUtf8();
        Press("y");
        EXPECT_NE(ReadFile(Message()), before);
        EXPECT_EQ(Lines(ReadFile(Message()))[0], Lines(bytes)[0]);
        ASSERT_TRUE(Quit()) << pty.ScreenUtf8();
        pty.Kill();
    }
}

TEST_F(UnicodePty, LongMessagesAndLongLinesLoadWhole) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 1200; ++i) lines.push_back("line " + std::to_string(i));
    lines[599] = std::string(3000, 'w') + " end";
    const std::string bytes = Join(lines, "\n");
    WriteFile(Message(), bytes);
    ASSERT_NO_FATAL_FAILURE(Open({Message().string()}));
    EXPECT_FALSE(pty.ScreenContains("loaded")) << pty.ScreenUtf8();
    ASSERT_TRUE(Quit());
    pty.Kill();
    // To the end of the long line and of the text.
    ASSERT_NO_FATAL_FAILURE(Open({Message().string(), "-N600"}));
    Press(e2ekeys::End);
    EXPECT_TRUE(At(600, 3005)) << pty.RowUtf8(29);
    Press("\x1b[1;5F");  // Ctrl-End
    EXPECT_TRUE(At(1200, 10)) << pty.RowUtf8(29);
    Press(e2ekeys::F(2));
    EXPECT_FALSE(pty.ScreenContains("Save anyway?")) << pty.ScreenUtf8();
    ASSERT_TRUE(Quit());
    EXPECT_EQ(ReadFile(Message()), bytes);
}

TEST_F(UnicodePty, SearchAndCaseFollowUnicode) {
    WriteFile(Message(), "Ёлка и ёжик\nінші слова\nÉcole\n");
    ASSERT_NO_FATAL_FAILURE(Open({Message().string()}));
    const struct {
        const char* pattern;
        int line;
    } searches[] = {{"ЁЛКА", 1}, {"ІНШІ", 2}};
    for (const auto& s : searches) {
        SCOPED_TRACE(s.pattern);
        Press("\x1b[1;5H");  // Ctrl-Home
        Press(e2ekeys::End);   // away from the word, so the field starts with none
        Press(e2ekeys::F(7));
        ASSERT_TRUE(pty.WaitForText("Text to find")) << pty.ScreenUtf8();
        pty.Send(s.pattern);
        Press(e2ekeys::Enter);
        EXPECT_FALSE(pty.ScreenContains("Search string not found.")) << pty.ScreenUtf8();
        EXPECT_TRUE(At(s.line, 5)) << pty.RowUtf8(29);
    }
    // Ctrl-K ] lowers the marked Ukrainian and accented letters.
    const std::string ctrlK = e2ekeys::Ctrl('k');
    SendKeysSettled({"\x1b[1;5H", e2ekeys::Down, ctrlK, "b", e2ekeys::Down, e2ekeys::End, ctrlK, "k"});  // lines 2 and 3
    SendKeysSettled({ctrlK, "["});
    EXPECT_TRUE(pty.ScreenContains("ІНШІ СЛОВА")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("ÉCOLE")) << pty.ScreenUtf8();
    SendKeysSettled({ctrlK, "]"});
    EXPECT_TRUE(pty.ScreenContains("інші слова")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains("école")) << pty.ScreenUtf8();
    ASSERT_TRUE(Quit());
}

}  // namespace
