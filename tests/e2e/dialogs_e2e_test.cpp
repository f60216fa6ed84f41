// The dialogs in the real program in a pseudo-terminal, as a user tries
// them: the search history list opened by key and by mouse, and Goto Line
// with its Cancel button that confirms.

#include <fstream>

#include "tests/e2e/support/palvorpty.h"

namespace {

class DialogsPty : public TPalvorPtyTest {
protected:
    bool Run(const std::string& text) {
        std::ofstream(dir / "msg.txt", std::ios::binary) << text;
        return Start({(dir / "msg.txt").string()}) && pty.WaitForText("F10 Menu") && pty.WaitSettled();
    }
    // The position indicator's "line:column" on the window's bottom row.
    std::string Position() const { return pty.RowUtf8(22).substr(0, 40); }
    bool WaitForPosition(const std::string& position) {
        return pty.WaitFor([&] { return Position().find(" " + position + " ") != std::string::npos; });
    }
    // An SGR mouse press and release at the 0-based cell (x, y).
    void Click(int x, int y) {
        const std::string at = std::to_string(x + 1) + ";" + std::to_string(y + 1);
        pty.Send("\x1b[<0;" + at + "M");
        pty.Send("\x1b[<0;" + at + "m");
    }
};

}  // namespace

TEST_F(DialogsPty, TheSearchHistoryShowsEarlierSearchesWhole) {
    ASSERT_TRUE(Run("alpha beta\r\ngamma\r\n")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::F(7));
    ASSERT_TRUE(pty.WaitForText("Text to find")) << pty.ScreenUtf8();
    pty.Send("gamma");
    pty.Send(e2ekeys::Enter);
    ASSERT_TRUE(pty.WaitSettled());

    pty.Send(e2ekeys::F(7));   // offers "gamma", the word the cursor stands behind
    ASSERT_TRUE(pty.WaitForText("Text to find")) << pty.ScreenUtf8();
    pty.Send("beta");
    pty.Send(e2ekeys::Down);
    // The list opens over the field (one row above it) with the earlier search focused.
    EXPECT_TRUE(pty.WaitFor([&] { return pty.ScreenContains("║ beta ") && pty.ScreenContains("║ gamma "); }))
        << pty.ScreenUtf8();
    pty.Send(e2ekeys::Enter);
    EXPECT_TRUE(pty.WaitForNoText("║ beta ")) << "the list closed\n" << pty.ScreenUtf8();
    pty.Send(e2ekeys::Enter);
    EXPECT_TRUE(WaitForPosition("2:6")) << "gamma was found again\n" << pty.ScreenUtf8();

    // A click on the history button (right of the field) opens the list too.
    pty.Send(e2ekeys::F(7));
    ASSERT_TRUE(pty.WaitForText("▐↓▌")) << "the whole dialog is drawn\n" << pty.ScreenUtf8();
    ASSERT_TRUE(pty.WaitSettled());
    int row = 0;
    while (row < pty.Height() && pty.RowUtf8(row).find("▐↓▌") == std::string::npos) ++row;
    ASSERT_LT(row, pty.Height()) << pty.ScreenUtf8();
    Click(53, row);   // the Find dialog (38 wide) is centred: its button is at columns 53-55
    EXPECT_TRUE(pty.WaitForText("║ beta ")) << pty.ScreenUtf8();
    pty.Send(e2ekeys::Esc);
    pty.Send(e2ekeys::Esc);
    EXPECT_TRUE(pty.WaitForNoText("Text to find")) << pty.ScreenUtf8();
}

TEST_F(DialogsPty, GotoLineCancelButtonConfirmsAndEscCancels) {
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "line " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(Run(text)) << pty.ScreenUtf8();

    pty.Send(e2ekeys::Alt("g"));
    ASSERT_TRUE(pty.WaitForText("Line Number")) << pty.ScreenUtf8();
    pty.Send("$1A");
    pty.Send(e2ekeys::Tab);
    pty.Send(e2ekeys::Tab);   // to "Cancel"
    pty.Send(" ");
    EXPECT_TRUE(pty.WaitForNoText("Line Number")) << pty.ScreenUtf8();
    EXPECT_TRUE(WaitForPosition("26:1")) << "$1A is line 26\n" << pty.ScreenUtf8();

    pty.Send(e2ekeys::Alt("g"));
    ASSERT_TRUE(pty.WaitForText("Line Number")) << pty.ScreenUtf8();
    pty.Send("3");
    pty.Send(e2ekeys::Esc);
    EXPECT_TRUE(pty.WaitForNoText("Line Number")) << pty.ScreenUtf8();
    ASSERT_TRUE(pty.WaitSettled());
    EXPECT_NE(Position().find(" 26:1 "), std::string::npos) << "Esc does not move\n" << pty.ScreenUtf8();
}
