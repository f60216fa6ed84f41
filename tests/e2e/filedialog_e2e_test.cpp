// Save As in the real program in a pseudo-terminal: the file dialog lists
// a subdirectory, takes a typed name with its case and Cyrillic letters,
// and the text is written under that name.

#include "tests/e2e/support/palvorpty.h"

namespace {

class FileDialogPty : public TPalvorPtyTest {
protected:
    void SetUp() override {
        TPalvorPtyTest::SetUp();
        std::filesystem::create_directories(dir / "sub");
        std::ofstream(dir / "msg.txt", std::ios::binary) << "Hello\r\n";
        std::ofstream(dir / "sub" / "Existing.TXT", std::ios::binary) << "old\r\n";
    }
    bool Run() {
        return Start({(dir / "msg.txt").string()}) && pty.WaitForText("Hello") && pty.WaitSettled();
    }
};

}  // namespace

TEST_F(FileDialogPty, SaveAsWritesTheFileUnderTheTypedName) {
    ASSERT_TRUE(Run()) << pty.ScreenUtf8();
    pty.Send("x");
    ASSERT_TRUE(pty.WaitForText("xHello")) << pty.ScreenUtf8();

    pty.Send(e2ekeys::Alt("f"));
    ASSERT_TRUE(pty.WaitForText("Save as")) << pty.ScreenUtf8();
    pty.Send("a");
    ASSERT_TRUE(pty.WaitForText("Directories")) << pty.ScreenUtf8();

    pty.Send("sub");   // the name field's text is selected: typing replaces it
    pty.Send(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitForText("Existing.TXT")) << "the subdirectory is listed\n" << pty.ScreenUtf8();

    pty.Send(e2ekeys::Alt("n"));
    pty.Send("Письмо.Txt");
    pty.Send(e2ekeys::Enter);
    EXPECT_TRUE(pty.WaitForNoText("Directories")) << "the dialog closed\n" << pty.ScreenUtf8();

    const std::filesystem::path saved = dir / "sub" / "Письмо.Txt";
    ASSERT_TRUE(pty.WaitFor([&] { return ReadFile(saved).size() >= 7; })) << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(saved).substr(0, 7), "xHello\r") << "the text, under the name as typed";
    EXPECT_EQ(ReadFile(dir / "msg.txt"), "Hello\r\n") << "the old file is left alone";

    pty.Send(e2ekeys::Esc);   // saved: no question
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
}

TEST_F(FileDialogPty, OpenLoadsTheFileChosenInASubdirectory) {
    ASSERT_TRUE(Run()) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Alt("f"));
    ASSERT_TRUE(pty.WaitForText("Save as")) << pty.ScreenUtf8();
    pty.Send("o");
    ASSERT_TRUE(pty.WaitForText("Open a File")) << pty.ScreenUtf8();
    pty.Send("sub");
    pty.Send(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitForText("Existing.TXT")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Enter);   // the file list has the focus, on its only file
    ASSERT_TRUE(pty.WaitForText("old")) << pty.ScreenUtf8();
    EXPECT_TRUE(pty.WaitForNoText("Open a File")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Esc);
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
}
