/*
 * Checks how the text in the global line store is saved to a rescue file when it can't go to its
 * own. The name is the text's file name with ".save" and, if that is taken, a number. The places
 * are tried in order: beside the file, the program directory, HOME, then TMPDIR. The result
 * carries the name written or a message listing the places tried. The tests share globals such as
 * ProgramDir and Lines, so each one starts from the state that the fixture sets up.
 */
#include "document/rescue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "document/messagefile.h"
#include "tests/support/envvar.h"
#include "state/globals.h"
#include "tests/support/tempdir.h"
#include "text/linestore.h"

namespace {

class RescueTest : public testing::Test {
protected:
    // The tearline option is on, yet the tests expect "unsaved work\n" and no more: a rescue holds
    // the text as it stands. The line end is fixed to LF so that the bytes can be compared.
    void SetUp() override {
        Lines.Clear();
        Lines.SetLine(1, U"unsaved work");
        WriteTearline = true;
        MessageLineEnd = TLineEnd::Lf;
        savedProgramDir_ = ProgramDir;
        // The closing slash is needed because file names are appended to ProgramDir directly.
        ProgramDir = dir / "home/";
        std::filesystem::create_directories(ProgramDir);
    }
    void TearDown() override { ProgramDir = savedProgramDir_; }
    TTestDir dir;

private:
    std::string savedProgramDir_;
};

// Whatever holds a name makes it taken, be it a file with text, an empty file or a directory. With
// .save, .save1 and .save2 gone the next one is .save3.
TEST_F(RescueTest, NamesAreNumberedPastExistingOnes) {
    const std::string base = dir / "msg.txt";
    EXPECT_EQ(RescueFileName(base), base + ".save");
    dir.Write("msg.txt.save", "earlier rescue");
    EXPECT_EQ(RescueFileName(base), base + ".save1");
    dir.Write("msg.txt.save1", "");
    std::filesystem::create_directory(dir / "msg.txt.save2");
    EXPECT_EQ(RescueFileName(base), base + ".save3");
}

TEST_F(RescueTest, TextGoesBesideItsFileAndNeverOverAnother) {
    const std::string name = dir.Write("reply.msg", "old");
    dir.Write("reply.msg.save", "earlier rescue");
    const TRescueResult result = RescueText(name);
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.FileName, name + ".save1");
    EXPECT_EQ(TTestDir::Read(result.FileName), "unsaved work\n");
    EXPECT_EQ(TTestDir::Read(name + ".save"), "earlier rescue");
    EXPECT_EQ(TTestDir::Read(name), "old");
}

TEST_F(RescueTest, UnnamedTextGoesToTheProgramDirectory) {
    const TRescueResult result = RescueText("");
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.FileName, ProgramDir + "Palvor.save");
    EXPECT_EQ(TTestDir::Read(result.FileName), "unsaved work\n");
}

// The name lies below a regular file, so no file can be created there, whatever rights the user
// running the test has. The last part of the name is kept in the fallback place.
TEST_F(RescueTest, UnwritablePlaceFallsBackToTheProgramDirectory) {
    const std::string name = dir.Write("plain", "a regular file") + "/msg.txt";
    const TRescueResult result = RescueText(name);
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.FileName, ProgramDir + "msg.txt.save");
}

TEST_F(RescueTest, HomeThenTemporaryDirectoryTakeIt) {
    const std::string nowhere = dir.Write("plain", "x") + "/";
    ProgramDir = nowhere;
    std::filesystem::create_directories(dir / "home2");
    std::filesystem::create_directories(dir / "tmp");
    TEnvVar home("HOME", dir / "home2");
    TEnvVar tmp("TMPDIR", dir / "tmp");
    // The text's own place and ProgramDir both lie below a regular file, so HOME is the first
    // place that can work.
    TRescueResult result = RescueText(nowhere + "msg.txt");
    EXPECT_EQ(result.FileName, dir / "home2/msg.txt.save");
    // With HOME unusable as well, the temporary directory is what remains.
    TEnvVar noHome("HOME", nowhere);
    result = RescueText(nowhere + "msg.txt");
    EXPECT_EQ(result.FileName, dir / "tmp/msg.txt.save");
}

TEST_F(RescueTest, NothingWritableReportsWhereItTried) {
    const std::string nowhere = dir.Write("plain", "x") + "/";
    ProgramDir = nowhere;
    TEnvVar home("HOME", nowhere);
    TEnvVar tmp("TMPDIR", nowhere);
    const TRescueResult result = RescueText(nowhere + "msg.txt");
    EXPECT_FALSE(result.Written);
    // The one unusable path stands for all four places and appears four times: places that are
    // equal are not merged in the message.
    EXPECT_EQ(result.Failure, "no rescue file could be created in " + nowhere + ", " + nowhere + ", " + nowhere +
                                  ", " + nowhere);
}

// A dangling link looks absent to a check that follows links, and creating the file through it
// would write to the link's target. The link itself must therefore count as a taken name, which
// gives .save1.
TEST_F(RescueTest, PlantedLinkIsATakenNameAndTheModeIsTheMessages) {
    const std::string name = dir.Write("reply.msg", "old");
    // 0640 differs from the 0600 of a text without a file, so the two cases can be told apart
    // below.
    chmod(name.c_str(), 0640);
    const std::string victim = dir / "victim";
    ASSERT_EQ(symlink(victim.c_str(), (name + ".save").c_str()), 0);  // dangling
    const TRescueResult result = RescueText(name);
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.FileName, name + ".save1");
    // The target still being absent shows that nothing was written through the link.
    EXPECT_FALSE(std::filesystem::exists(victim));
    struct stat st {};
    ASSERT_EQ(stat(result.FileName.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ASSERT_EQ(stat(RescueText("").FileName.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a text without a file";
}

}  // namespace
