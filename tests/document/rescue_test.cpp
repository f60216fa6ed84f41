#include "document/rescue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/messagefile.h"
#include "state/globals.h"
#include "tests/support/tempdir.h"
#include "text/linestore.h"

namespace {

class RescueTest : public testing::Test {
protected:
    void SetUp() override {
        Lines.Clear();
        Lines.SetLine(1, "unsaved work");
        WriteTearline = true;
        MessageLineEnd = TLineEnd::Lf;
        savedProgramDir_ = ProgramDir;
        ProgramDir = dir / "home/";
        std::filesystem::create_directories(ProgramDir);
    }
    void TearDown() override { ProgramDir = savedProgramDir_; }
    TTestDir dir;

private:
    std::string savedProgramDir_;
};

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

TEST_F(RescueTest, UnwritablePlaceFallsBackToTheProgramDirectory) {
    const std::string name = dir.Write("plain", "a regular file") + "/msg.txt";
    const TRescueResult result = RescueText(name);
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.FileName, ProgramDir + "msg.txt.save");
}

TEST_F(RescueTest, NothingWritableReportsFailure) {
    ProgramDir = dir.Write("plain", "x") + "/";
    EXPECT_FALSE(RescueText(ProgramDir + "msg.txt").Written);
}

}  // namespace
