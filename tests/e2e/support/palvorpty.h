#pragma once

// A test fixture for the real palvor binary in a pseudo-terminal: every
// test gets its own program directory (PALVOR_DIR, also the working
// directory), removed with everything in it afterwards.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/e2e/support/ptyharness.h"

class TPalvorPtyTest : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("palvor-e2e-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        pty.Kill();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // The binary under test: PALVOR_BINARY, else palvor from PATH.
    static std::string Binary() {
        const char* b = std::getenv("PALVOR_BINARY");
        return b ? std::filesystem::absolute(b).string() : "palvor";
    }
    static std::string ReadFile(const std::filesystem::path& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The terminal and environment of a test run: the test's directory as
    // program directory, home and working directory.
    TPtyOptions Options(int width = 80, int height = 25) const {
        TPtyOptions options;
        options.width = width;
        options.height = height;
        options.env["PALVOR_DIR"] = dir.string();
        // Nothing of the user's own set-up (a GoldED configuration in the
        // home directory) gets into the test.
        options.env["HOME"] = dir.string();
        options.env["GOLDED"] = options.env["GED"] = options.env["XDG_CONFIG_HOME"] = "";
        // Nor the desktop's clipboard.
        options.env["WAYLAND_DISPLAY"] = options.env["DISPLAY"] = "";
        for (const auto& [name, value] : env) options.env[name] = value;
        options.workDir = dir.string();
        options.charset = charset;
        return options;
    }
    static void WriteFile(const std::filesystem::path& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // The lines joined, each followed by eol, as a file holds them.
    static std::string Join(const std::vector<std::string>& lines, const std::string& eol) {
        std::string out;
        for (const std::string& line : lines) out += line + eol;
        return out;
    }

    // Starts the program with args on a width x height terminal.
    bool Start(const std::vector<std::string>& args, int width = 80, int height = 25) {
        return Start(args, Options(width, height));
    }
    bool Start(const std::vector<std::string>& args, const TPtyOptions& options) {
        std::vector<std::string> argv = {Binary()};
        argv.insert(argv.end(), args.begin(), args.end());
        return pty.Start(Binary(), argv, options);
    }
    // Starts the program with args as the mail reader does: with SIGINT
    // ignored, which the program inherits (options give the mail reader's
    // directory and environment).
    bool StartAsMailReader(const std::vector<std::string>& args, const TPtyOptions& options) {
        const auto oldHandler = std::signal(SIGINT, SIG_IGN);
        const bool started = Start(args, options);
        std::signal(SIGINT, oldHandler);
        return started;
    }
    // Starts through `prefix`, a command that runs the rest (setpriv, sh -c),
    // with `extra` over the test's environment (an empty value unsets).
    bool StartVia(const std::vector<std::string>& prefix, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& extra) {
        TPtyOptions options = Options();
        for (const auto& [name, value] : extra) options.env[name] = value;
        std::vector<std::string> argv = prefix;
        argv.push_back(Binary());
        argv.insert(argv.end(), args.begin(), args.end());
        return pty.Start(argv.front(), argv, options);
    }
    // Sends keys one at a time, each after the screen has settled for
    // `quiet`, so an Alt key's ESC is never read as part of the next key.
    void SendKeysSettled(std::initializer_list<std::string> keys,
                         std::chrono::milliseconds quiet = std::chrono::milliseconds(40)) {
        for (const std::string& k : keys) {
            pty.Send(k);
            pty.WaitSettled(quiet);
        }
    }
    // Sends keys and waits for the screen to settle.
    void Press(const std::string& keys) {
        pty.Send(keys);
        pty.WaitSettled();
    }
    // Esc, answering the save question with No when it comes; true when the
    // program then ended with exit code 0.
    bool Quit() {
        pty.Send("\x1b");
        if (pty.WaitFor([&] { return pty.ScreenContains("Save?") || !pty.Running(); }) && pty.Running())
            pty.Send("n");
        return ExitedCleanly();
    }
    // Waits for the end and says whether it was exit code 0.
    bool ExitedCleanly() {
        int status = 0;
        return pty.WaitExit(TPtyHarness::kLongWait, &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::filesystem::path dir;
    TPtyHarness pty;
    // Variables set (or, empty, unset) for the program on top of the above,
    // and the terminal's character set when it is not UTF-8.
    std::map<std::string, std::string> env;
    std::string charset;
};
