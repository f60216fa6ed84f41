// Runs the built program as a user (or the mail reader) does.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "state/config.h"
#include "tests/support/tempdir.h"

namespace {

struct TRun {
    int ExitCode = -1;
    std::string Out;
};

// Runs the program with a shell-quoted argument string; standard output is
// a pipe, standard input empty.
TRun RunPalvor(const std::string& env, const std::string& args) {
    const char* binary = std::getenv("PALVOR_BINARY");
    EXPECT_NE(binary, nullptr);
    TRun run;
    if (!binary) return run;
    const std::string command = env + " '" + binary + "' " + args + " </dev/null 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(Binary, UsageTextAndVersion) {
    const std::string binary = std::getenv("PALVOR_BINARY") ? std::getenv("PALVOR_BINARY") : "";
    const std::string usage =
        "\n"
        "Usage:    Palvor <File_Name> [-N@line] [/n] [-pal:Pal_name]\n"
        "Examples: Palvor Golded.msg -N2 -pal:dn/colors/bw\n"
        "\n"
        "To Run With Golded:\n"
        "Editinternal No\n"
        "Editor " + binary + " @File -N@Line /n\n"
        "Edithardlines No\n";
    for (const char* arg : {"'/?'", "/h", "'?'"}) {
        const TRun run = RunPalvor("", arg);
        EXPECT_EQ(run.ExitCode, 0) << arg;
        EXPECT_EQ(run.Out, usage) << arg;
    }
    const TRun help = RunPalvor("", "--help");
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Out.substr(0, usage.size()), usage);
    EXPECT_NE(help.Out.find("\n-cs:Name  The message file's character set, for example -cs:utf-8"), std::string::npos)
        << help.Out;
    const TRun version = RunPalvor("", "--version");
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out, "Palvor 1.60\n");
}

// Without a terminal the editor cannot start: the run ends with 1 and says
// why, and the configuration and clipboard are still taken care of.
constexpr const char* kNoTerminal = "Palvor: standard input and output must be a terminal\n";

class BinaryRunTest : public testing::Test {
protected:
    std::string Config() const {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(dir_ + "/Palvor.cfg", bytes));
        return bytes;
    }
    TTestDir scratch_;
    const std::string dir_ = scratch_.Path();
};

TEST_F(BinaryRunTest, EmptyProgramDirGetsTheDefaultConfig) {
    const TRun run = RunPalvor("PALVOR_DIR='" + dir_ + "'", "");
    EXPECT_EQ(run.ExitCode, 1) << run.Out;
    EXPECT_EQ(run.Out, kNoTerminal) << "no sign-off line after a failed start";
    const std::string config = Config();
    EXPECT_EQ(config.size(), 306u);
    EXPECT_EQ(config, FormatConfig(DefaultEditorOptions(), TMacroTable{}));
    EXPECT_FALSE(FileExists(dir_ + "/Block.tmp"));
}

TEST_F(BinaryRunTest, ConfigSurvivesARunUnchangedAndClipboardIsErased) {
    std::string file;
    file += static_cast<char>(304 & 0xFF);
    file += static_cast<char>(304 >> 8);
    TEditorOptions options = DefaultEditorOptions();
    auto* raw = reinterpret_cast<std::uint8_t*>(&options);
    for (std::size_t i = 160; i < 220; ++i) raw[i] = static_cast<std::uint8_t>(i);  // beyond CutBegin's text
    options.ShowClock = 0;
    file.append(reinterpret_cast<const char*>(&options), EditorOptionsSize);
    for (int k = 1; k <= 25; ++k) {
        file += static_cast<char>(k);
        file += '\x3B';
        file += static_cast<char>(k);
        file += std::string(static_cast<std::size_t>(k), static_cast<char>('@' + k));
    }
    ASSERT_EQ(WriteFileSafely(dir_ + "/Palvor.cfg", file), TWriteResult::Ok);
    ASSERT_EQ(WriteFileSafely(dir_ + "/Block.tmp", "clip"), TWriteResult::Ok);
    const TRun run = RunPalvor("PALVOR_DIR='" + dir_ + "'", "msg.txt -N3 /n");
    EXPECT_EQ(run.ExitCode, 1) << run.Out;
    EXPECT_EQ(Config(), file);
    EXPECT_FALSE(FileExists(dir_ + "/Block.tmp"));
}

TEST_F(BinaryRunTest, UnknownCharsetStopsBeforeAnythingStarts) {
    const struct {
        const char* args;
        const char* name;
    } cases[] = {
        {"msg.txt -CS:no-such-set -N3", "no-such-set"},
        {"-cs:utf-16 msg.txt", "utf-16"},  // iconv has it, but it has no ASCII line ends
        {"msg.txt -cs:", ""},
    };
    for (const auto& c : cases) {
        const TRun run = RunPalvor("PALVOR_DIR='" + dir_ + "'", c.args);
        EXPECT_EQ(run.ExitCode, 2) << c.args;
        EXPECT_EQ(run.Out, "Palvor: unknown character set \"" + std::string(c.name) + "\" (-cs:).\n") << c.args;
        EXPECT_FALSE(FileExists(dir_ + "/Palvor.cfg")) << "nothing written";
    }
    EXPECT_EQ(RunPalvor("PALVOR_DIR='" + dir_ + "'", "msg.txt -cs:Koi8-R").Out, kNoTerminal) << "a known set";
}

TEST_F(BinaryRunTest, UnwritableConfigIsReported) {
    // A directory in the place of the file: not writable, for root as well.
    ASSERT_TRUE(MakeDirectory(dir_ + "/Palvor.cfg", 0700));
    const TRun run = RunPalvor("PALVOR_DIR='" + dir_ + "'", "");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Out.find("Palvor.cfg was not saved"), std::string::npos) << run.Out;
}

}  // namespace
