// The real palvor binary in a pseudo-terminal.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "tests/e2e/support/ptyharness.h"

namespace {

using namespace std::chrono_literals;

std::string Binary() {
    const char* b = std::getenv("PALVOR_BINARY");
    return b ? std::filesystem::absolute(b).string() : "palvor";
}

// A private program directory and message file per test.
class PalvorPty : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("palvor-e2e-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        pty.Kill();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    bool Run(const std::vector<std::string>& args, int width = 80, int height = 25) {
        TPtyOptions options;
        options.width = width;
        options.height = height;
        options.env["PALVOR_DIR"] = dir.string();
        options.workDir = dir.string();
        std::vector<std::string> argv = {Binary()};
        argv.insert(argv.end(), args.begin(), args.end());
        return pty.Start(Binary(), argv, options);
    }
    std::filesystem::path dir;
    TPtyHarness pty;
};

}  // namespace

TEST_F(PalvorPty, VersionThroughTheTerminal) {
    ASSERT_TRUE(Run({"--version"}));
    EXPECT_TRUE(pty.WaitForText("Palvor 1.60")) << pty.ScreenUtf8();
    int status = 0;
    ASSERT_TRUE(pty.WaitExit(5s, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Enable once the application draws its screen: the frame, menu bar and
// status line at both sizes, and a typed character in the text.
TEST_F(PalvorPty, DISABLED_EditorScreenAt80x25And132x43) {
    for (auto [w, h] : {std::pair{80, 25}, std::pair{132, 43}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        std::ofstream(dir / "msg.txt", std::ios::binary) << "Hello\r\n";
        ASSERT_TRUE(Run({(dir / "msg.txt").string()}, w, h));
        ASSERT_TRUE(pty.WaitForText("Hello")) << pty.ScreenUtf8();
        pty.WaitSettled();
        EXPECT_NE(pty.RowUtf8(0).find_first_not_of(' '), std::string::npos) << "menu bar";
        EXPECT_NE(pty.RowUtf8(h - 1).find_first_not_of(' '), std::string::npos) << "status line";
        EXPECT_TRUE(pty.ScreenContains("═") || pty.ScreenContains("─")) << "window frame";
        pty.Send("x");
        EXPECT_TRUE(pty.WaitForText("xHello") || pty.WaitForText("Hellox"));
        pty.Send(e2ekeys::Esc);
        pty.WaitSettled();
        pty.Send("n");
        int status = 0;
        EXPECT_TRUE(pty.WaitExit(5s, &status));
        pty.Kill();
    }
}
