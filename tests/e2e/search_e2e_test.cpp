// Search and replace in the real program in a pseudo-terminal: F7 finds a
// word, Ctrl-F7 replaces with a prompt for each hit.

#include <fstream>

#include "tests/e2e/support/palvorpty.h"

namespace {

class SearchPty : public TPalvorPtyTest {
protected:
    bool Run() {
        // Each line holds "cat" once and ends in CR LF, so the saved file shows which hits were
        // replaced and whether the line ends survived.
        std::ofstream(dir / "msg.txt", std::ios::binary) << "Hello cat\r\nthe cat and the dog\r\ncat\r\n";
        if (!Start({(dir / "msg.txt").string()})) return false;
        return pty.WaitForText("the cat and the dog") && pty.WaitSettled();
    }
    // Saves with F2 and quits with Esc.
    bool SaveAndQuit() {
        pty.Send(e2ekeys::F(2));
        pty.WaitSettled();
        // Unlike Quit(), this answers no save question: if one still came after F2,
        // ExitedCleanly() would run into its time limit and return false.
        pty.Send(e2ekeys::Esc);
        return ExitedCleanly();
    }
};

}  // namespace

TEST_F(SearchPty, F7FindsTheWordAndCtrlF7ReplacesWithAPrompt) {
    ASSERT_TRUE(Run()) << pty.ScreenUtf8();

    pty.Send(e2ekeys::F(7));
    ASSERT_TRUE(pty.WaitForText("Text to find")) << pty.ScreenUtf8();
    pty.Send("dog");
    pty.Send(e2ekeys::Enter);
    EXPECT_TRUE(pty.WaitForNoText("Text to find")) << pty.ScreenUtf8();
    pty.Send("s");   // typed behind the hit
    ASSERT_TRUE(pty.WaitForText("the dogs")) << pty.ScreenUtf8();

    pty.Send(e2ekeys::F(7, 5));
    ASSERT_TRUE(pty.WaitForText("New text")) << pty.ScreenUtf8();
    pty.Send("cat");
    pty.Send(e2ekeys::Alt("n"));
    pty.Send("cow");
    pty.Send(e2ekeys::Alt("r"));
    pty.Send(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitForText("Replace this occurrence?")) << pty.ScreenUtf8();
    pty.Send("y");
    // All prompts read the same, so waiting for the text would succeed at once on the old one; the
    // screen has to settle before the check.
    pty.WaitSettled();
    ASSERT_TRUE(pty.ScreenContains("Replace this occurrence?")) << pty.ScreenUtf8();
    pty.Send("n");
    pty.WaitSettled();
    ASSERT_TRUE(pty.ScreenContains("Replace this occurrence?")) << pty.ScreenUtf8();
    pty.Send("y");
    EXPECT_TRUE(pty.WaitForNoText("Replace this occurrence?")) << pty.ScreenUtf8();
    ASSERT_TRUE(pty.WaitSettled());
    EXPECT_FALSE(pty.ScreenContains("Search string not found.")) << "replace all ends quietly";

    ASSERT_TRUE(SaveAndQuit()) << pty.ScreenUtf8();
    EXPECT_EQ(ReadFile(dir / "msg.txt"), "Hello cow\r\nthe cat and the dogs\r\ncow\r\n");
}

