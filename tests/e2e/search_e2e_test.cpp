// Search and replace in the real program in a pseudo-terminal: F7 finds a
// word, Ctrl-F7 replaces with a prompt for each hit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/e2e/support/ptyharness.h"

namespace {

using namespace std::chrono_literals;

std::string Binary() {
    const char* b = std::getenv("PALVOR_BINARY");
    return b ? std::filesystem::absolute(b).string() : "palvor";
}

std::string ReadFile(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SearchPty : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("palvor-search-e2e-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "msg.txt", std::ios::binary) << "Hello cat\r\nthe cat and the dog\r\ncat\r\n";
    }
    void TearDown() override {
        pty.Kill();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    bool Run() {
        TPtyOptions options;
        options.env["PALVOR_DIR"] = dir.string();
        options.workDir = dir.string();
        if (!pty.Start(Binary(), {Binary(), (dir / "msg.txt").string()}, options)) return false;
        return pty.WaitForText("the cat and the dog") && pty.WaitSettled();
    }
    // Saves with F2 and quits with Esc.
    bool SaveAndQuit() {
        pty.Send(e2ekeys::F(2));
        pty.WaitSettled();
        pty.Send(e2ekeys::Esc);
        int status = 0;
        return pty.WaitExit(5s, &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::filesystem::path dir;
    TPtyHarness pty;
};

}  // namespace

TEST_F(SearchPty, F7FindsTheWordAndCtrlF7ReplacesWithAPrompt) {
    ASSERT_TRUE(Run()) << pty.ScreenUtf8();

    pty.Send(e2ekeys::F(7));
    ASSERT_TRUE(pty.WaitForText("Text to find")) << pty.ScreenUtf8();
    pty.Send("dog");
    pty.Send(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitSettled());
    EXPECT_FALSE(pty.ScreenContains("Text to find")) << pty.ScreenUtf8();
    pty.Send("s");   // typed behind the hit (typing at a line end leaves a blank after it)
    ASSERT_TRUE(pty.WaitForText("the dogs")) << pty.ScreenUtf8();

    pty.Send(e2ekeys::F(7, 5));
    ASSERT_TRUE(pty.WaitForText("New text")) << pty.ScreenUtf8();
    pty.Send("cat");
    pty.Send(e2ekeys::Alt("n"));
    pty.Send("cow");
    pty.Send(e2ekeys::Alt("r"));
    pty.Send(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitForText("Replace this occurence?")) << pty.ScreenUtf8();
    pty.Send("y");
    pty.WaitSettled();
    ASSERT_TRUE(pty.ScreenContains("Replace this occurence?")) << pty.ScreenUtf8();
    pty.Send("n");
    pty.WaitSettled();
    ASSERT_TRUE(pty.ScreenContains("Replace this occurence?")) << pty.ScreenUtf8();
    pty.Send("y");
    ASSERT_TRUE(pty.WaitSettled());
    EXPECT_FALSE(pty.ScreenContains("Replace this occurence?")) << pty.ScreenUtf8();
    EXPECT_FALSE(pty.ScreenContains("Search string not found.")) << "replace all ends quietly";

    ASSERT_TRUE(SaveAndQuit()) << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(dir / "msg.txt"), "Hello cow\r\nthe cat and the dogs \r\ncow\r\n");
}

