#include "app/programdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"
#include "tests/support/envvar.h"
#include "tests/support/tempdir.h"

namespace {

class ProgramDirTest : public testing::Test {
protected:
    void SetUp() override {
        mkdir((dir_ + "/bin").c_str(), 0755);
        mkdir((dir_ + "/home").c_str(), 0755);
        ASSERT_EQ(WriteFileSafely(dir_ + "/bin/palvor", "#!/bin/sh\n"), TWriteResult::Ok);
        chmod((dir_ + "/bin/palvor").c_str(), 0755);
    }
    TTestDir scratch_;
    const std::string dir_ = scratch_.Path();
};

TEST_F(ProgramDirTest, InvokedDirectoryFromArgumentOrPath) {
    EXPECT_EQ(InvokedDirectory(dir_ + "/bin/palvor"), dir_ + "/bin/");
    EXPECT_EQ(InvokedDirectory(dir_ + "/bin/../bin//palvor"), dir_ + "/bin/");
    const std::string cwd = CurrentDirectory();
    EXPECT_EQ(InvokedDirectory("./palvor"), (cwd == "/" ? "" : cwd) + "/");
    TEnvVar path("PATH", "/nonexistent:" + dir_ + "/bin");
    EXPECT_EQ(InvokedDirectory("palvor"), dir_ + "/bin/");
}

TEST_F(ProgramDirTest, SymlinkDirectoryIsNotResolved) {
    ASSERT_EQ(symlink((dir_ + "/bin/palvor").c_str(), (dir_ + "/home/palvor").c_str()), 0);
    EXPECT_EQ(ComputeProgramDir(dir_ + "/home/palvor", {}), dir_ + "/home/");
}

TEST_F(ProgramDirTest, PalvorDirWinsOutright) {
    TProgramDirEnv env;
    env.PalvorDir = dir_ + "/own";
    env.Home = dir_ + "/home";
    EXPECT_EQ(ComputeProgramDir(dir_ + "/bin/palvor", env), dir_ + "/own/");
    EXPECT_TRUE(IsDirectory(dir_ + "/own"));
    env.PalvorDir = dir_ + "/bin/";
    EXPECT_EQ(ComputeProgramDir("/somewhere/else/palvor", env), dir_ + "/bin/");
}

TEST_F(ProgramDirTest, UnwritableProgramDirectoryFallsBackToConfigHome) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into every directory";
    chmod((dir_ + "/bin").c_str(), 0555);
    TProgramDirEnv env;
    env.Home = dir_ + "/home";
    EXPECT_EQ(ComputeProgramDir(dir_ + "/bin/palvor", env), dir_ + "/home/.config/palvor/");
    struct stat st {};
    ASSERT_EQ(stat((dir_ + "/home/.config/palvor").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    env.XdgConfigHome = dir_ + "/xdg";
    EXPECT_EQ(ComputeProgramDir(dir_ + "/bin/palvor", env), dir_ + "/xdg/palvor/");
    chmod((dir_ + "/bin").c_str(), 0755);
}

TEST_F(ProgramDirTest, MissingProgramDirectoryFallsBackToConfigHome) {
    // A directory that does not exist is not writable, for root as well.
    TProgramDirEnv env;
    env.Home = dir_ + "/home";
    env.XdgConfigHome = "relative/is/ignored";
    EXPECT_EQ(ComputeProgramDir(dir_ + "/gone/palvor", env), dir_ + "/home/.config/palvor/");
    struct stat st {};
    ASSERT_EQ(stat((dir_ + "/home/.config/palvor").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(ComputeProgramDir(dir_ + "/gone/palvor", {}), dir_ + "/gone/") << "no home: nothing better";
}

}  // namespace
