// Input through the real palvor binary in a pseudo-terminal: typing in a
// KOI8-R terminal, a bracketed paste, the mouse wheel, and Ctrl-Z with the
// shell's fg.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/support/palvorpty.h"
#include "tests/support/iconvtext.h"

namespace {

using TMs = std::chrono::milliseconds;

const std::string AltBackspace = "\x1b\x7f";

// The lines of a saved file, whatever its line ends.
std::vector<std::string> FileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class InputPty : public TPalvorPtyTest {
protected:
    std::filesystem::path Message() const { return dir / "msg.txt"; }
    // Starts the editor on the message file and waits for its screen.
    void StartEditor(const TPtyOptions& options) {
        ASSERT_TRUE(Start({Message().string()}, options));
        ASSERT_TRUE(pty.WaitForText("1:1")) << pty.ScreenUtf8();
        pty.WaitSettled(TMs(100));
    }
    void Keys(std::initializer_list<std::string> keys) { SendKeysSettled(keys); }
    // F2, then the text lines as saved (the kludge line a new text starts
    // with left out).
    // The text as F2 saves it; a question about characters CP866 lacks is
    // answered Yes (they are written in their closest forms).
    std::vector<std::string> Saved() {
        std::filesystem::remove(Message());
        Keys({e2ekeys::F(2)});
        pty.WaitFor([&] { return std::filesystem::exists(Message()) || pty.ScreenContains("Save anyway?"); });
        if (pty.ScreenContains("Save anyway?")) Keys({"y"});
        pty.WaitFor([&] { return std::filesystem::exists(Message()); });
        std::vector<std::string> lines = FileLines(ReadFile(Message()));
        if (!lines.empty() && lines.front().rfind("\x01", 0) == 0) lines.erase(lines.begin());
        return lines;
    }
};

}  // namespace

// The paste arrives as the terminal sends it (lines ended by CR), with
// Auto indent on, wrap on and a line longer than the right margin: the
// text holds the lines exactly as pasted ("«" too, which the CP866 file
// gets in its closest form), and one undo takes them out.
TEST_F(InputPty, APasteGoesInAsPastedWithAutoIndentOnAndUndoesInOneStep) {
    StartEditor(Options());
    // Options > Options...: the first check box is Auto indent.
    Keys({e2ekeys::Alt("o")});
    ASSERT_TRUE(pty.WaitForText("Options...")) << pty.ScreenUtf8();
    Keys({"o"});
    ASSERT_TRUE(pty.WaitForText("Editor Options")) << pty.ScreenUtf8();
    Keys({" ", e2ekeys::Enter});
    ASSERT_TRUE(pty.WaitForNoText("Editor Options")) << pty.ScreenUtf8();

    std::string longLine;
    for (int i = 0; i < 20; ++i) longLine += (i ? " word" : "word");
    pty.Send("    x");
    ASSERT_TRUE(pty.WaitForText("    x"));
    pty.Send("\x1b[200~\r  one\r    two\r\tthree «x»\r" + longLine + "\r    end\x1b[201~");
    ASSERT_TRUE(pty.WaitForText("    end")) << pty.ScreenUtf8();
    const std::vector<std::string> pasted = {"    x", "  one", "    two", "\tthree <<x>>", longLine, "    end"};
    EXPECT_EQ(Saved(), pasted);

    Keys({AltBackspace});
    EXPECT_TRUE(pty.WaitForNoText("one")) << pty.ScreenUtf8();
    EXPECT_EQ(Saved(), std::vector<std::string>{"    x"}) << "one undo took the paste out";
    // Auto indent was on all the while.
    Keys({e2ekeys::End, e2ekeys::Enter});
    EXPECT_TRUE(pty.WaitForText(" 2:5 ")) << pty.ScreenUtf8();
}

// In the Find dialog's input line a paste gives its first line: the
// search then finds it.
TEST_F(InputPty, APasteIntoADialogsInputLineTakesItsFirstLine) {
    std::ofstream(Message(), std::ios::binary) << "the cat\r\nthe dog\r\n";
    StartEditor(Options());
    Keys({e2ekeys::F(7)});
    ASSERT_TRUE(pty.WaitForText("Text to find")) << pty.ScreenUtf8();
    pty.Send("\x1b[200~dog\rcat\r\x1b[201~");
    pty.WaitSettled(TMs(100));
    Keys({e2ekeys::Enter});
    ASSERT_TRUE(pty.WaitForNoText("Text to find")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.WaitForText(" 2:8 ")) << pty.ScreenUtf8();
    EXPECT_FALSE(pty.ScreenContains("not found")) << pty.ScreenUtf8();
}

TEST_F(InputPty, TheWheelScrollsTheTextThreeLines) {
    std::ofstream file(Message(), std::ios::binary);
    for (int i = 1; i <= 60; ++i) file << "line " << i << "\r\n";
    file.close();
    StartEditor(Options());
    const int top = [&] {
        for (int y = 0; y < pty.Height(); ++y)
            if (pty.RowUtf8(y).find("line 1 ") != std::string::npos) return y;
        return -1;
    }();
    ASSERT_GE(top, 0) << pty.ScreenUtf8();
    const std::string wheelDown = "\x1b[<65;10;" + std::to_string(top + 3) + "M";
    const std::string wheelUp = "\x1b[<64;10;" + std::to_string(top + 3) + "M";
    pty.Send(wheelDown);
    EXPECT_TRUE(pty.WaitFor([&] { return pty.RowUtf8(top).find("line 4 ") != std::string::npos; }))
        << pty.ScreenUtf8();
    EXPECT_TRUE(pty.WaitForText(" 4:1 ")) << "the cursor went to the nearest line in view";
    Keys({wheelDown, wheelUp});
    EXPECT_TRUE(pty.WaitFor([&] { return pty.RowUtf8(top).find("line 4 ") != std::string::npos; }))
        << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains(" 7:1 ")) << "line 4 left the view at the top, line 7 stayed in it";
    Keys({wheelUp});
    EXPECT_TRUE(pty.WaitFor([&] { return pty.RowUtf8(top).find("line 1 ") != std::string::npos; }))
        << pty.ScreenUtf8();
    EXPECT_TRUE(pty.ScreenContains(" 7:1 ")) << "the cursor's line stayed in view";
}

// The wheel over the file dialog's list scrolls it three rows.
TEST_F(InputPty, TheWheelScrollsTheFileList) {
    for (int i = 0; i < 40; ++i) std::ofstream(dir / ("f" + std::to_string(100 + i) + ".txt"));
    StartEditor(Options());
    Keys({e2ekeys::F(3)});
    ASSERT_TRUE(pty.WaitForText("f100.txt")) << pty.ScreenUtf8();
    pty.WaitSettled(TMs(100));
    int row = -1, col = -1;
    for (int y = 0; y < pty.Height() && row < 0; ++y) {
        const std::string text = pty.RowCp866(y);
        if (const auto at = text.find("f100.txt"); at != std::string::npos) row = y, col = static_cast<int>(at);
    }
    pty.Send("\x1b[<65;" + std::to_string(col + 2) + ";" + std::to_string(row + 1) + "M");
    EXPECT_TRUE(pty.WaitFor([&] { return pty.RowCp866(row).substr(static_cast<std::size_t>(col), 8) == "f103.txt"; }))
        << pty.ScreenUtf8();
}

// A KOI8-R terminal sends KOI8-R bytes: the letters are stored as CP866,
// one that CP866 lacks (after the save's question) as its closest form, and
// Cyrillic letters after Ctrl-K act as the keys they lie on.
TEST_F(InputPty, TypingInAKoi8rTerminalStoresCp866) {
    const std::filesystem::path locales = dir / "locales";
    std::filesystem::create_directories(locales);
    const std::string build = "localedef -i ru_RU -f KOI8-R '" + (locales / "ru_RU.KOI8-R").string() + "' >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0)
        GTEST_SKIP() << "localedef could not build ru_RU.KOI8-R (the locales package with its ru_RU source is needed)";
    TPtyOptions options = Options();
    options.env["LOCPATH"] = locales.string();
    options.env["LANG"] = options.env["LC_ALL"] = "ru_RU.KOI8-R";
    StartEditor(options);

    const auto koi8 = [](const std::string& utf8) { return ConvertText("KOI8-R", "UTF-8", utf8); };
    const std::string ctrlK = e2ekeys::Ctrl('k');
    // "и" lies on B, "л" on K, "н" on Y: mark the line, then cut it.
    Keys({"abc", e2ekeys::Home, ctrlK, koi8("и"), e2ekeys::End, ctrlK, koi8("л"), ctrlK, koi8("н")});
    EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "Block.tmp") == "abc"; })) << ReadFile(dir / "Block.tmp");
    pty.Send(koi8("Привет, ЁЖ ъ") + "\x98");   // KOI8-R 98h is "≤", which CP866 lacks
    pty.WaitSettled(TMs(100));
    std::vector<std::string> saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    // The blank a new text's line starts with stays behind the typing.
    EXPECT_EQ(saved[0].substr(0, saved[0].find_last_not_of(' ') + 1), ConvertText("CP866", "UTF-8", "Привет, ЁЖ ъ") + "<=");
}

// Under a shell with job control, Ctrl-Z (or a SIGTSTP sent from
// elsewhere) gives the shell the terminal back with the editor's screen
// gone; after fg the screen is whole again.
class StopPty : public InputPty, public ::testing::WithParamInterface<bool> {
protected:
    // The editor's process: the shell's only child.
    pid_t EditorPid() const {
        const std::string task = std::to_string(pty.Pid());
        std::ifstream children("/proc/" + task + "/task/" + task + "/children");
        pid_t pid = 0;
        children >> pid;
        return pid;
    }
};

TEST_P(StopPty, TheShellGetsTheTerminalAndFgBringsTheScreenBack) {
    const bool byKey = GetParam();
    const std::string script = "set -m; \"$0\" \"$1\"; echo \"editor stopped\"; read answer; fg >/dev/null";
    ASSERT_TRUE(pty.Start("/bin/bash", {"bash", "-c", script, Binary(), Message().string()}, Options()));
    ASSERT_TRUE(pty.WaitForText("1:1")) << pty.ScreenUtf8();
    pty.Send("hello");
    ASSERT_TRUE(pty.WaitForText("hello"));
    pty.WaitSettled(TMs(100));
    const std::string before = pty.ScreenUtf8();

    if (byKey) {
        pty.Send(e2ekeys::Ctrl('z'));
    } else {
        const pid_t editor = EditorPid();
        ASSERT_GT(editor, 0);
        ASSERT_EQ(kill(editor, SIGTSTP), 0);
    }
    ASSERT_TRUE(pty.WaitForText("editor stopped")) << pty.ScreenUtf8();
    EXPECT_FALSE(pty.ScreenContains("F1 Help")) << "the terminal is the shell's again\n" << pty.ScreenUtf8();

    pty.Send("\r");
    ASSERT_TRUE(pty.WaitForText("F1 Help")) << pty.ScreenUtf8();
    pty.WaitSettled(TMs(150));
    // The whole screen, but for the clock's seconds in the top row.
    const auto withoutClock = [](const std::string& screen) { return screen.substr(screen.find('\n')); };
    EXPECT_EQ(withoutClock(pty.ScreenUtf8()), withoutClock(before));

    pty.Send(e2ekeys::Esc);
    ASSERT_TRUE(pty.WaitForText("File Was Modified.")) << pty.ScreenUtf8();
    Keys({e2ekeys::Tab, e2ekeys::Enter});
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
}

INSTANTIATE_TEST_SUITE_P(Stop, StopPty, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "CtrlZ" : "SigtstpFromOutside"); });
