/*
 * Drives the go-to-line and about dialogs on an 80 x 25 headless terminal, and checks directly the
 * number parsing and text layout they relate to. Each dialog runs modally, so a test queues its
 * keys or screen-reading steps before it starts the dialog and looks at results once the call
 * returns. The key queue is shared between successive runs on one terminal, which is why tests
 * also check that nothing is left in it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/editorapp.h"
#include "custom/aboutdialog.h"
#include "custom/gotolinedialog.h"
#include "custom/numbertext.h"
#include "ui/statictext.h"
#include "tests/support/scriptedprogram.h"

namespace {

TEST(NumberValue, DecimalHexadecimalAndEverythingElse) {
    const std::vector<std::pair<const char*, std::int32_t>> cases = {
        {"12", 12},       {"  12", 12},        {"+7", 7},         {"-1", -1},
        {"$1F", 31},      {"$ff", 255},        {"-$10", -16},     {"$FFFFFFFF", -1},
        {"", 0},          {"   ", 0},          {"12 ", 0},        {"1a", 0},
        {"$", 0},         {"-", 0},            {"$G", 0},         {"0x10", 0},
        {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},                     {"$100000000", 0},
    };
    // A failed parse gives 0, the same as a real zero, so callers can't tell them apart. Leading
    // blanks are accepted but a trailing one is not, and "$FFFFFFFF" wraps to -1 while decimal
    // 2147483648 gives 0.
    for (const auto& [text, value] : cases) EXPECT_EQ(NumberValue(text), value) << '"' << text << '"';
}

class GotoLineTest : public ::testing::Test {
protected:
    unsigned Run(const std::vector<TKeyCode>& keys) {
        for (TKeyCode k : keys) terminal.PushKey(k);
        return RunGotoLineDialog();
    }
    // Declared before app, which is built on it and must be destroyed first.
    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal};
};

TEST_F(GotoLineTest, CancelButtonConfirmsOnlyEscCancels) {
    struct TCase {
        const char* name;
        std::vector<TKeyCode> keys;
        unsigned line;
    };
    // Two Tabs from the field reach Cancel, and Shift-Tab wraps back to it. The value 65537 would
    // come out as 1 if cut to 16 bits. Of eleven typed ones the field keeps ten; all eleven would
    // not fit 32 bits and would give 0.
    const std::vector<TCase> cases = {
        {"Enter", {'1', '2', kbEnter}, 12},
        {"the Cancel button goes there too", {'1', '2', kbTab, kbTab, ' '}, 12},
        {"Enter on the Cancel button", {'1', '2', kbShiftTab, kbEnter}, 12},
        {"Esc does not", {'1', '2', kbEsc}, 0},
        {"hexadecimal", {'$', '1', 'F', kbEnter}, 31},
        {"not a number", {'x', '1', kbEnter}, 0},
        {"empty", {kbEnter}, 0},
        {"past 16 bits", {'6', '5', '5', '3', '7', kbEnter}, 65537},
        {"a negative number", {'-', '5', kbEnter}, 0},
        {"at most 10 characters", {'1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', kbEnter}, 1111111111},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.keys), c.line) << c.name;
        EXPECT_EQ(terminal.QueuedEvents(), 0u) << c.name;
    }
}

TEST_F(GotoLineTest, Screen) {
    std::vector<std::string> screen;
    app.Then([&] {
        screen = app.Screen();
        terminal.PushKey(kbEsc);
    });
    // No keys are queued up front: the step above takes the screen first and then sends the Esc
    // that ends the dialog.
    Run({});
    // 31 x 7 centred on rows 0..23: columns 24..54, rows 8..14.
    EXPECT_NE(screen[8].substr(24, 31).find("Goto Line"), std::string::npos);
    EXPECT_EQ(screen[10].substr(29, 11), "Line Number");
    EXPECT_NE(screen[12].substr(30, 10).find("OK"), std::string::npos);
    EXPECT_NE(screen[12].substr(40, 10).find("Cancel"), std::string::npos);
}

class AboutTest : public ::testing::Test {
protected:
    THeadlessTerminal terminal{80, 25};
    TScriptedProgram app{terminal, EditorStatusDefs()};
};

TEST_F(AboutTest, OwnStatusLineAndTheAuthorText) {
    std::string statusWhileUp, textBefore, textAfter;
    app.Then([&] {
        statusWhileUp = terminal.RowText(24);
        textBefore = app.Shows("Palvor") && app.Shows("Version 1.60") && app.Shows(" FidoNet message editor ")
                         ? "about"
                         : "";
        terminal.PushKey(0x1769);   // the I key
    });
    app.Then([&] {
        textAfter = app.Shows("Written by the Palvor") ? "author" : "";
        terminal.PushKey(kbEnter);
    });
    RunAboutDialog();
    EXPECT_NE(statusWhileUp.find("I About Author"), std::string::npos) << statusWhileUp;
    EXPECT_EQ(statusWhileUp.find("F1 Help"), std::string::npos);
    EXPECT_EQ(textBefore, "about");
    EXPECT_EQ(textAfter, "author");
    app.Redraw();
    EXPECT_NE(app.statusLine->Items().front().text.find("F1"), std::string::npos) << "the normal status line is back";
    EXPECT_EQ(terminal.QueuedEvents(), 0u);
}

TEST(AboutText, CentredLinesWithoutRealNames) {
    // Centring rounds the left pad down: 12 characters in 31 columns leave 19, so the version line
    // gets 9 blanks. No blanks are added on the right.
    const std::vector<std::string> rows = LayoutStaticText(AboutText(), 31);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[1], "            Palvor");
    EXPECT_EQ(rows[2], "         Version 1.60");
    EXPECT_EQ(rows[3], "");
}

}  // namespace
