/*
 * Checks which directory the program takes for its settings, on a scratch tree with an executable
 * in bin and an empty home. The ComputeProgramDir cases pass a program path and environment values
 * and compare the directory, warning and GoldedSearchStart that come back; others test
 * InvokedDirectory and IsPrivateDirectory directly. Several change the tree or the values between
 * calls, so their order matters.
 */
#include "app/programdir.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "system/files.h"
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
    // Declared after scratch_ because its initialiser calls scratch_.Path(), and members are built
    // in declaration order.
    const std::string dir_ = scratch_.Path();
};

TEST_F(ProgramDirTest, InvokedDirectoryFromArgumentOrPath) {
    EXPECT_EQ(InvokedDirectory(dir_ + "/bin/palvor"), dir_ + "/bin/");
    EXPECT_EQ(InvokedDirectory(dir_ + "/bin/../bin//palvor"), dir_ + "/bin/");
    const std::string cwd = CurrentDirectory();
    // The root directory already is a slash, so it is emptied before one is added: "/" gives "/",
    // while "/work" gives "/work/".
    EXPECT_EQ(InvokedDirectory("./palvor"), (cwd == "/" ? "" : cwd) + "/");
    TEnvVar path("PATH", "/nonexistent:" + dir_ + "/bin");
    EXPECT_EQ(InvokedDirectory("palvor"), dir_ + "/bin/");
}

// The mode bits of a directory, -1 when there is none.
int ModeOf(const std::string& name) {
    struct stat st {};
    return stat(name.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST_F(ProgramDirTest, PortableInstallOnlyWithAConfigurationThere) {
    TProgramDirEnv env;
    env.Home = dir_ + "/home";
    TSettingsPlace place = ComputeProgramDir(dir_ + "/bin/palvor", env);
    EXPECT_EQ(place.Dir, dir_ + "/home/.config/palvor/");
    EXPECT_EQ(ModeOf(dir_ + "/home/.config/palvor"), 0700);
    EXPECT_EQ(place.GoldedSearchStart, dir_ + "/bin/");
    EXPECT_EQ(place.Warning, "");

    ASSERT_EQ(WriteFileSafely(dir_ + "/bin/Palvor.cfg", ""), TWriteResult::Ok);
    place = ComputeProgramDir(dir_ + "/bin/palvor", env);
    EXPECT_EQ(place.Dir, dir_ + "/bin/");
    env.XdgConfigHome = dir_ + "/xdg";
    // Nothing lies beside /gone/palvor, so the environment decides. Home is still set, which shows
    // that an absolute XdgConfigHome goes before it.
    EXPECT_EQ(ComputeProgramDir(dir_ + "/gone/palvor", env).Dir, dir_ + "/xdg/palvor/");
    env.XdgConfigHome = "relative/is/ignored";
    EXPECT_EQ(ComputeProgramDir(dir_ + "/gone/palvor", env).Dir, dir_ + "/home/.config/palvor/");
}

TEST_F(ProgramDirTest, SymlinkDirectoryIsNotResolved) {
    // The configuration lies beside the link and bin has none. Following the link would turn
    // GoldedSearchStart into bin, and the empty environment offers no other directory.
    ASSERT_EQ(symlink((dir_ + "/bin/palvor").c_str(), (dir_ + "/home/palvor").c_str()), 0);
    ASSERT_EQ(WriteFileSafely(dir_ + "/home/Palvor.cfg", ""), TWriteResult::Ok);
    const TSettingsPlace place = ComputeProgramDir(dir_ + "/home/palvor", {});
    EXPECT_EQ(place.Dir, dir_ + "/home/");
    EXPECT_EQ(place.GoldedSearchStart, dir_ + "/home/");
}

TEST_F(ProgramDirTest, PalvorDirWinsOutright) {
    TProgramDirEnv env;
    env.PalvorDir = dir_ + "/own";
    env.Home = dir_ + "/home";
    const TSettingsPlace place = ComputeProgramDir(dir_ + "/bin/palvor", env);
    EXPECT_EQ(place.Dir, dir_ + "/own/");
    EXPECT_EQ(place.GoldedSearchStart, dir_ + "/own/");
    EXPECT_EQ(ModeOf(dir_ + "/own"), 0700);
    env.PalvorDir = dir_ + "/bin/";
    EXPECT_EQ(ComputeProgramDir("/somewhere/else/palvor", env).Dir, dir_ + "/bin/");
}

TEST_F(ProgramDirTest, DirectoryOthersMayWriteIsPassedOver) {
    TProgramDirEnv env;
    env.PalvorDir = dir_ + "/shared";
    env.Home = dir_ + "/home";
    mkdir((dir_ + "/shared").c_str(), 0700);
    // The umask cuts the mode given to mkdir (0777 under 022 becomes 0755), so chmod sets the
    // write bits.
    chmod((dir_ + "/shared").c_str(), 0777);
    TSettingsPlace place = ComputeProgramDir(dir_ + "/bin/palvor", env);
    EXPECT_EQ(place.Dir, dir_ + "/home/.config/palvor/");
    EXPECT_NE(place.Warning.find(dir_ + "/shared/ is not used"), std::string::npos) << place.Warning;
    EXPECT_EQ(place.GoldedSearchStart, dir_ + "/shared/");

    // The fallback unsafe as well: the built-in settings, nothing written.
    chmod((dir_ + "/home/.config/palvor").c_str(), 0757);
    place = ComputeProgramDir(dir_ + "/bin/palvor", env);
    EXPECT_EQ(place.Dir, "");
    EXPECT_NE(place.Warning.find("nothing is saved"), std::string::npos) << place.Warning;
    env.PalvorDir.reset();
    env.Home.reset();
    place = ComputeProgramDir(dir_ + "/bin/palvor", env);
    EXPECT_EQ(place.Dir, "") << "no home, no portable install";
    EXPECT_EQ(place.Warning, "Palvor: there is no home directory to make a settings directory in; the built-in "
                             "settings are used and nothing is saved.");
}

TEST_F(ProgramDirTest, GroupWritableOnlyForTheOwnPrimaryGroup) {
    const std::string shared = dir_ + "/group";
    mkdir(shared.c_str(), 0700);
    chmod(shared.c_str(), 0770);
    // Mode 0770 passes only when the process's effective group is the user's primary group in the
    // password database; under another group false is expected.
    EXPECT_EQ(IsPrivateDirectory(shared), getpwuid(geteuid())->pw_gid == getegid());
    // Another group (only root can hand one over that it is no member of).
    if (chown(shared.c_str(), static_cast<uid_t>(-1), 65534) != 0) GTEST_SKIP() << "cannot give the directory a group";
    // The mode is still 0770 and the -1 left the owner alone, so the group causes the refusal.
    // Under 0750 the group cannot write and no longer matters.
    EXPECT_FALSE(IsPrivateDirectory(shared));
    chmod(shared.c_str(), 0750);
    EXPECT_TRUE(IsPrivateDirectory(shared));
}

}  // namespace
