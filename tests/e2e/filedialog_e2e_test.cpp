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

// Every use of the file dialog shows its own title and accept button and
// starts with the mask in the name field, whatever name the text has.
TEST_F(FileDialogPty, EachUseShowsItsTitleButtonAndStartingName) {
    struct TCase {
        const char* use;
        std::vector<std::string> keys;   // from the editor to the dialog
        const char* title;
        const char* button;
        const char* name;
        int escapes;                     // Esc presses back to the editor
    };
    const TCase cases[] = {
        {"Open", {e2ekeys::Alt("f"), "o"}, "Open a File", " Open ", "*.*", 1},
        {"Save As", {e2ekeys::Alt("f"), "a"}, "Save File As", " Ok ", "*.*", 1},
        {"Paste From File", {e2ekeys::F(3)}, "Paste From File", " Ok ", "*.*", 1},
        {"Paste As UUE", {e2ekeys::Alt("e"), e2ekeys::Up, e2ekeys::Up, e2ekeys::Enter}, "Paste As UUE", " Ok ", "*.*", 1},
        {"Import", {e2ekeys::Alt("o"), "c", e2ekeys::Alt("m")}, "Import DN's Colors", " Import ", "*.PAL", 2},
    };
    ASSERT_TRUE(Run()) << pty.ScreenUtf8();
    for (const TCase& c : cases) {
        for (const std::string& k : c.keys) SendKeysSettled({k});
        ASSERT_TRUE(pty.WaitForText(c.title)) << c.use << "\n" << pty.ScreenUtf8();
        ASSERT_TRUE(pty.WaitForText("Directories")) << c.use << "\n" << pty.ScreenUtf8();
        const std::string screen = pty.ScreenUtf8();
        EXPECT_NE(screen.find(c.button), std::string::npos) << c.use << "\n" << screen;
        // The name field is the first row below the title holding "Name".
        int nameRow = -1;
        for (int y = 0; y < pty.Height() && nameRow < 0; ++y)
            if (pty.RowUtf8(y).find("Name") != std::string::npos) nameRow = y + 1;
        ASSERT_GE(nameRow, 0) << c.use << "\n" << screen;
        EXPECT_NE(pty.RowUtf8(nameRow).find(std::string(" ") + c.name + " "), std::string::npos)
            << c.use << "\n" << screen;
        for (int i = 0; i < c.escapes; ++i) SendKeysSettled({e2ekeys::Esc});
        ASSERT_TRUE(pty.WaitForNoText(c.title)) << c.use << "\n" << pty.ScreenUtf8();
    }
    SendKeysSettled({e2ekeys::Esc});
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
}
