// Runs the built program as a user (or the mail reader) does.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "system/files.h"
#include "state/config.h"
#include "tests/support/tempdir.h"

namespace {

// ExitCode stays -1 when the program could not be started or did not exit normally, so such a run
// cannot pass for one that ended with 0, 1 or 2.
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
    // The shell reads this line: env must be assignments in shell form, args must bring its own
    // quotes, and the binary's path must hold no single quote. 2>&1 sends error messages down the
    // same pipe, so Out has them too.
    const std::string command = env + " '" + binary + "' " + args + " </dev/null 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads until the output is closed; a pclose before that could cut the program off in the
    // middle of writing.
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Out.append(buffer, n);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS takes the 2 back out.
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(Binary, UsageTextAndVersion) {
    // The usage text names the program by its path, so the expected text takes it from the same
    // variable. Null is tested first because a std::string must not be made from it.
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
    // Without the quotes the shell would take the question mark for a file name pattern.
    for (const char* arg : {"'/?'", "/h", "'?'", "msg.txt /h"}) {
        const TRun run = RunPalvor("", arg);
        EXPECT_EQ(run.ExitCode, 0) << arg;
        EXPECT_EQ(run.Out, usage) << arg;
    }
    // The long form: the usage text, then a line for each option.
    for (const char* arg : {"--help", "-h"}) {
        const TRun run = RunPalvor("", arg);
        EXPECT_EQ(run.ExitCode, 0) << arg;
        EXPECT_EQ(run.Out.substr(0, usage.size()), usage) << arg;
        // The search starts behind the usage text, which mentions -pal: and /n itself; the line
        // break and blanks tie each option to the start of its own line.
        for (const char* option : {"\n  -N<line>, +<line> ", "\n  /n ", "\n  -pal:<file> ", "\n  -cs:<set> ", "\n  -spell:off ", "\n  -spell:<langs> ",
                                   "\n  -h, --help ", "\n  --version "})
            EXPECT_NE(run.Out.find(option, usage.size()), std::string::npos) << arg << ": " << option;
    }
    EXPECT_NE(RunPalvor("", "--help").Out.find("\n-cs:Name  The message file's character set, for example -cs:utf-8"),
              std::string::npos);
    const TRun version = RunPalvor("", "--version");
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out, "Palvor 1.60\n");
}

// Without a terminal the editor cannot start: the run ends with 1, says
// why, and leaves the settings directory as it was.
constexpr const char* kNoTerminal = "Palvor: standard input and output must be a terminal\n";

class BinaryRunTest : public testing::Test {
protected:
    // Must stay declared before dir_, which is initialised from it.
    TTestDir scratch_;
    const std::string dir_ = scratch_.Path();
};

TEST_F(BinaryRunTest, NoTerminalWritesNothing) {
    TRun run = RunPalvor("PALVOR_DIR='" + dir_ + "'", "");
    EXPECT_EQ(run.ExitCode, 1) << run.Out;
    EXPECT_EQ(run.Out, kNoTerminal) << "no sign-off line after a failed start";
    EXPECT_FALSE(PathExists(dir_ + "/Palvor.cfg"));

    ASSERT_EQ(WriteFileSafely(dir_ + "/Palvor.cfg", "not a record"), TWriteResult::Ok);
    ASSERT_EQ(WriteFileSafely(dir_ + "/Block.tmp", "clip"), TWriteResult::Ok);
    run = RunPalvor("PALVOR_DIR='" + dir_ + "'", "msg.txt -N3 /n");
    EXPECT_EQ(run.ExitCode, 1) << run.Out;
    EXPECT_EQ(TTestDir::Read(dir_ + "/Palvor.cfg"), "not a record");
    EXPECT_EQ(TTestDir::Read(dir_ + "/Block.tmp"), "clip");
}

// A wrong command line stops before anything is read or made: one line
// naming the argument, the usage line, exit status 2.
TEST_F(BinaryRunTest, WrongArgumentsStopWithStatusTwo) {
    const std::string usageLine = "Usage:    Palvor <File_Name> [-N@line] [/n] [-pal:Pal_name]\n";
    const struct {
        const char* Args;
        std::string FirstLine;
    } cases[] = {
        {"--bogus", "Palvor: unknown option \"--bogus\"\n"},
        {"a.msg -x /n", "Palvor: unknown option \"-x\"\n"},
        {"a.msg -spell:", "Palvor: the option \"-spell:\" takes off, on or languages such as ru_RU,en_US\n"},
        {"a.msg 'b c.msg'", "Palvor: a second file name \"b c.msg\" (the message file is \"a.msg\")\n"},
        {"'caf\xC3\xA9.txt'", "Palvor: the argument \"caf\xC3\xA9.txt\" has a character with no CP866 form\n"},
        {"'x\xF0\x9F\x98\x80.txt'",
         "Palvor: the argument \"x\xF0\x9F\x98\x80.txt\" has a character with no CP866 form\n"},
    };
    for (const auto& c : cases) {
        // Under this locale the bytes C3 A9 are one character, é, which CP866 lacks. The settings
        // directory does not exist beforehand, so finding it afterwards would mean that the run
        // made it.
        const TRun run = RunPalvor("LANG=C.UTF-8 PALVOR_DIR='" + dir_ + "/settings'", c.Args);
        EXPECT_EQ(run.ExitCode, 2) << c.Args;
        EXPECT_EQ(run.Out, c.FirstLine + usageLine) << c.Args;
        EXPECT_FALSE(PathExists(dir_ + "/settings")) << c.Args;
    }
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
        // The whole output is compared, so no usage line may follow here, unlike after other wrong
        // arguments. The name comes back as typed, the option as -cs: even when given as -CS:.
        EXPECT_EQ(run.Out, "Palvor: unknown character set \"" + std::string(c.name) + "\" (-cs:).\n") << c.args;
        EXPECT_FALSE(FileExists(dir_ + "/Palvor.cfg")) << "nothing written";
    }
    // Reaching the terminal check proves that the set was accepted, here in mixed case.
    EXPECT_EQ(RunPalvor("PALVOR_DIR='" + dir_ + "'", "msg.txt -cs:Koi8-R").Out, kNoTerminal) << "a known set";
}

}  // namespace
