// The transforms through the real palvor binary in a pseudo-terminal: F6
// duplicates a line, Ctrl-K ] lower-cases a marked block, Alt-Backspace
// takes the copy out again; F4 and Shift+Right draw a line, Ctrl-Q T puts
// the time after it, and F2 saves it all.

#include <gtest/gtest.h>

#include "tests/e2e/support/palvorpty.h"

namespace {

// Whether s holds HH:MM:SS at `at`: two digits, a colon, twice more.
bool TimeAt(const std::string& s, std::size_t at) {
    if (s.size() < at + 8) return false;
    for (std::size_t i = 0; i < 8; ++i) {
        const char c = s[at + i];
        if (i % 3 == 2 ? c != ':' : (c < '0' || c > '9')) return false;
    }
    return true;
}

class TransformsPty : public TPalvorPtyTest {
protected:
    // Screen row y inside the window's frame, trailing blanks removed.
    std::string TextRow(int y) const {
        std::string s = pty.RowCp866(y).substr(1, 78);
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    int FindRow(const std::string& start) const {
        for (int y = 0; y < pty.Height(); ++y)
            if (TextRow(y).rfind(start, 0) == 0) return y;
        return -1;
    }
    std::vector<std::string> Rows(int top, int n) const {
        std::vector<std::string> rows;
        for (int y = top; y < top + n; ++y) rows.push_back(TextRow(y));
        return rows;
    }
};

using TRows = std::vector<std::string>;

TEST_F(TransformsPty, DuplicateLowerCaseUndoDrawTimeAndSave) {
    const std::filesystem::path file = dir / "msg.txt";
    std::ofstream(file, std::ios::binary) << "Hello World\r\nsecond\r\n";
    ASSERT_TRUE(Start({file.string()}));
    ASSERT_TRUE(pty.WaitFor([&] { return FindRow("Hello World") >= 0 && FindRow("second") >= 0; }))
        << pty.ScreenUtf8();
    const int top = FindRow("Hello World");
    ASSERT_GE(top, 0);

    SendKeysSettled({e2ekeys::F(6)});
    EXPECT_TRUE(pty.WaitFor([&] { return Rows(top, 3) == TRows{"Hello World", "Hello World", "second"}; }))
        << pty.ScreenUtf8();

    const std::string ctrlK = e2ekeys::Ctrl('k');
    SendKeysSettled({ctrlK, "b", e2ekeys::Down, ctrlK, "k", ctrlK, "]"});
    EXPECT_TRUE(pty.WaitFor([&] { return Rows(top, 3) == TRows{"hello world", "Hello World", "second"}; }))
        << pty.ScreenUtf8();

    // One Undo takes the case change back, the next the duplicate.
    SendKeysSettled({"\x1b\x7f"});
    EXPECT_TRUE(pty.WaitFor([&] { return Rows(top, 3) == TRows{"Hello World", "Hello World", "second"}; }))
        << pty.ScreenUtf8();
    SendKeysSettled({"\x1b\x7f"});
    EXPECT_TRUE(pty.WaitFor([&] { return Rows(top, 2) == TRows{"Hello World", "second"}; })) << pty.ScreenUtf8();

    // Line drawing: a single line after "second", then the time after it.
    SendKeysSettled({e2ekeys::Down, e2ekeys::End, e2ekeys::F(4)});
    for (int i = 0; i < 3; ++i) SendKeysSettled({"\x1b[1;2C"});  // Shift-Right
    EXPECT_TRUE(pty.WaitFor([&] { return TextRow(top + 1) == "second\xC4\xC4\xC4"; })) << pty.ScreenUtf8();
    SendKeysSettled({e2ekeys::Ctrl('q'), "t"});
    const std::string drawn = "second\xC4\xC4\xC4";
    EXPECT_TRUE(pty.WaitFor([&] {
        const std::string row = TextRow(top + 1);
        return row.size() == drawn.size() + 8 && row.rfind(drawn, 0) == 0 && TimeAt(row, drawn.size());
    })) << pty.ScreenUtf8();

    SendKeysSettled({e2ekeys::F(2)});
    const std::string start = "Hello World\r\nsecond\xC4\xC4\xC4";
    // The drawn line's end, the time and the line break all in the file.
    const auto timeAfterLine = [](const std::string& s) {
        const std::size_t time = s.find("\xC4\xC4\xC4") + 3;
        return TimeAt(s, time) && s.compare(time + 8, 2, "\r\n") == 0;
    };
    EXPECT_TRUE(pty.WaitFor([&] {
        const std::string s = ReadFile(file);
        return s.rfind(start, 0) == 0 && timeAfterLine(s);
    }));
    const std::string saved = ReadFile(file);
    EXPECT_EQ(saved.rfind(start, 0), 0u) << saved;
    EXPECT_TRUE(timeAfterLine(saved)) << saved;
    SendKeysSettled({e2ekeys::Esc});
    EXPECT_TRUE(ExitedCleanly());
}

}  // namespace
