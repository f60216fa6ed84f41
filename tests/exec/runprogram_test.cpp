// The command processor, the quoting of names and the result classes of a
// run, with real child processes (small shell commands, no terminal).

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "exec/runprogram.h"
#include "system/files.h"
#include "tests/support/envvar.h"
#include "tests/support/tempdir.h"

namespace {

// The code holds the class in its high byte and a detail in its low byte: exit 3 gives 0x0003, and
// signal 2 gives 0x0102. The shell's 127 and 126 count as failures to start and leave the low byte
// 0. An errno is or-ed in for EACCES and EAGAIN, but ENOENT gives the bare 0x0200, the same as the
// shell's 127, so both ways of missing a program look alike to the caller.
TEST(RunResult, ClassesAndTheirCodes) {
    using K = TProcessStatus::TKind;
    struct TCase {
        const char* name;
        TProcessStatus status;
        TRunClass expected;
        std::uint16_t code;
    };
    const TCase cases[] = {
        {"exit 0", {K::Exited, 0}, TRunClass::Ran, 0x0000},
        {"exit 3", {K::Exited, 3}, TRunClass::Ran, 0x0003},
        {"killed", {K::Signalled, 2}, TRunClass::Interrupted, 0x0102},
        {"the shell found no command", {K::Exited, 127}, TRunClass::NotFound, 0x0200},
        {"the shell could not execute it", {K::Exited, 126}, TRunClass::StartFailed, 0x0300},
        {"no such program", {K::ExecFailed, ENOENT}, TRunClass::NotFound, 0x0200},
        {"not executable", {K::ExecFailed, EACCES}, TRunClass::StartFailed, 0x0300 | EACCES},
        {"no process", {K::ForkFailed, EAGAIN}, TRunClass::StartFailed, 0x0300 | EAGAIN},
    };
    for (const TCase& c : cases) {
        const TRunResult r = ClassifyProcessStatus(c.status);
        EXPECT_EQ(r.Class, c.expected) << c.name;
        EXPECT_EQ(r.Code(), c.code) << c.name;
    }
    // No process status in the table leads to this class, so it is set by hand.
    TRunResult none;
    none.Class = TRunClass::NoProcessor;
    EXPECT_EQ(none.Code(), 0x0207);
}

TEST(CommandProcessor, FromShellWithArgumentsOrTheFallback) {
    TTestDir dir;
    const std::string tool = dir.Write("bin/mysh", "#!/bin/sh\n");
    // The execute bit is what separates mysh from plain below; without it the lookup would fall
    // back to /bin/sh.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    dir.Write("bin/plain", "not executable");
    // The search has to get past a missing directory and an empty entry before it reaches bin.
    const std::string path = "/nonexistent::" + dir / "bin";

    // The two spaces between the options must not produce an empty argument.
    TCommandProcessor p = FindCommandProcessor(tool + " -e  -u", path);
    EXPECT_EQ(p.Path, tool);
    EXPECT_EQ(p.Args, (std::vector<std::string>{"-e", "-u"}));
    EXPECT_EQ(FindCommandProcessor("mysh", path).Path, tool) << "a bare name goes through PATH";
    EXPECT_EQ(FindCommandProcessor("plain", path).Path, "/bin/sh") << "not executable: the fallback";
    EXPECT_TRUE(FindCommandProcessor("", path).Args.empty());
    EXPECT_EQ(FindCommandProcessor("", path).Path, "/bin/sh");
    EXPECT_EQ(LocateProgram("mysh", path), tool);
    EXPECT_EQ(LocateProgram("missing", path), "");
    // Directories usually carry execute bits too, so a test of the permission alone would accept
    // this one.
    EXPECT_EQ(LocateProgram(dir / "bin", path), "") << "a directory is no program";
}

TEST(RunCommandLine, ExitStatusSignalAndMissingCommand) {
    TEnvVar shell("SHELL", "/bin/sh");
    EXPECT_EQ(RunCommandLine("exit 0").Code(), 0);
    EXPECT_EQ(RunCommandLine("exit 3").ExitCode, 3);
    // $$ is the shell's own process id, so the shell itself dies by the signal. Had a child of it
    // died instead, the shell would have reported an ordinary exit status.
    const TRunResult killed = RunCommandLine("kill -TERM $$");
    EXPECT_EQ(killed.Class, TRunClass::Interrupted);
    EXPECT_EQ(killed.Signal, SIGTERM);
    // The shell runs and exits with 127, which the classification turns into NotFound.
    EXPECT_EQ(RunCommandLine("no-such-command-palvor-test").Class, TRunClass::NotFound);
}

TEST(RunCommandLine, AMissingShellFallsBackToBinSh) {
    TEnvVar shell("SHELL", "/nonexistent/shell");
    EXPECT_EQ(RunCommandLine("exit 5").ExitCode, 5);
}

TEST(RunProcess, AMissingProgramIsNotFound) {
    const TRunResult r = ClassifyProcessStatus(RunProcess("/nonexistent/program", {}));
    EXPECT_EQ(r.Class, TRunClass::NotFound);
}

TEST(ShellQuote, EveryNameReachesTheCommandAsOneWord) {
    TEnvVar shell("SHELL", "/bin/sh");
    TTestDir dir;
    const std::string names[] = {"plain",       "two words",      "semi;colon", "it's",     "\"double\"",
                                 "$HOME `id`",  "back\\slash",    "*",          "a\nline",  "'",
                                 "-n",          "\x8F\xE0\xA8\xA2\xA5\xE2"};
    for (const std::string& name : names) {
        const std::string out = dir / "out";
        // printf %s joins its arguments without a separator, so "two words" split by the shell
        // would arrive as "twowords" and fail the comparison. The redirection empties the file on
        // each round, so no earlier name is left in it.
        EXPECT_EQ(RunCommandLine("printf %s " + ShellQuote(name) + " > " + ShellQuote(out)).Code(), 0) << name;
        std::string got;
        EXPECT_TRUE(ReadFileBytes(out, got));
        // The command gets the name in the locale's encoding, which matters for the last name,
        // with its bytes above 0x7F.
        EXPECT_EQ(got, NameToLocale(name)) << name;
    }
}

}  // namespace
