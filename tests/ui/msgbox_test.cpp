/*
 * Checks message boxes from the answer they return down to their drawn cells. The answer test
 * queues keys and lets MessageBox run to its end; the title and drawing tests use MakeMessageBox
 * to get the dialog without running it; the size test only asks MessageBoxBounds for a rectangle.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/dialog.h"
#include "ui/msgbox.h"
#include "tests/ui/dialogfixture.h"

namespace {

class MessageBoxTest : public TDialogFixture {};

// The flags join one kind of box with one set of buttons; the answer is the command MessageBox
// returns.
struct TAnswerCase {
    const char* name;
    std::uint16_t flags;
    std::vector<TKeyCode> keys;
    std::uint16_t answer;
};

TEST_F(MessageBoxTest, Answers) {
    const std::vector<TAnswerCase> cases = {
        {"Enter presses Yes, the first", mfConfirmation | mfYesNoCancel, {kbEnter}, cmYes},
        {"Tab then Enter presses No", mfWarning | mfYesNoCancel, {kbTab, kbEnter}, cmNo},
        {"Tab Tab Space presses Cancel", mfWarning | mfYesNoCancel, {kbTab, kbTab, ' '}, cmCancel},
        {"Esc cancels", mfWarning | mfYesNoCancel, {kbEsc}, cmCancel},
        {"plain n", mfWarning | mfYesNoCancel, {'n'}, cmNo},
        {"plain Y", mfWarning | mfYesNoCancel, {'Y'}, cmYes},
        {"Alt-N", mfWarning | mfYesNoCancel, {kbAltN}, cmNo},
        {"OK box Enter", mfError | mfOKButton, {kbEnter}, cmOK},
        {"OK box letter k", mfError | mfOKButton, {'k'}, cmOK},
        {"OK box Esc", mfError | mfOKButton, {kbEsc}, cmCancel},
        {"OK/Cancel Shift-Tab wraps to Cancel", mfInformation | mfOKCancel, {kbShiftTab, kbEnter}, cmCancel},
        {"letters of absent buttons do nothing", mfError | mfOKButton, {'y', 'n', kbEnter}, cmOK},
    };
    for (const auto& c : cases) {
        // All keys are queued first, because MessageBox returns only once the box has been
        // answered.
        for (TKeyCode k : c.keys) terminal.PushKey(k);
        EXPECT_EQ(MessageBox("\x03Text", c.flags), c.answer) << c.name;
        // A key left over would answer the next case's box.
        EXPECT_EQ(terminal.QueuedEvents(), 0u) << c.name;
    }
}

TEST_F(MessageBoxTest, TitlesByKind) {
    const std::pair<std::uint16_t, const char*> kinds[] = {
        {mfWarning, "Warning"}, {mfError, "Error"}, {mfInformation, "Information"}, {mfConfirmation, "Confirm"},
    };
    for (const auto& [flags, title] : kinds) {
        TDialog* d = MakeMessageBox(TRect(0, 0, 40, 8), "x", flags | mfOKButton);
        EXPECT_EQ(d->title, title);
        // This dialog was never inserted anywhere, so the test deletes it itself.
        delete d;
    }
}

TEST_F(MessageBoxTest, DrawnRows) {
    const std::string text = "\x03" "File Was Modified.\r\n\x03Save?";
    TDialog* d = MakeMessageBox(TRect(20, 5, 60, 13), text, mfWarning | mfYesNoCancel);
    app.desktop->Insert(d);
    app.Redraw();
    TPoint o = d->MakeGlobal({0, 0});
    // Cuts the frame off both sides: index 0 is the dialog's column 1, and 38 of its 40 columns
    // remain.
    auto inside = [&](int y) { return Row(o.y + y).substr(static_cast<std::size_t>(o.x + 1), 38); };
    EXPECT_NE(Row(o.y).find("Warning"), std::string::npos);
    // The text area runs from column 3 to 37: lines centred in its 35 columns.
    EXPECT_EQ(inside(2), std::string(10, ' ') + "File Was Modified." + std::string(10, ' '));
    // Five letters in 35 columns leave 15 blanks on the left; the 2 columns before the text area
    // make it 17.
    EXPECT_EQ(inside(3), std::string(17, ' ') + "Save?" + std::string(16, ' '));
    // Three buttons of 10 columns, 2 apart, centred: faces with their shadows.
    EXPECT_EQ(inside(5), "     Yes   \xDC     No    \xDC   Cancel  \xDC  ");
    // The shadow below starts one column to the right of its button and ends under the button's
    // last column, so 10 columns give 9 cells.
    const std::string under(9, '\xDF');
    EXPECT_EQ(inside(6), "   " + under + "   " + under + "   " + under + "  ");
    EXPECT_EQ(Attr(o.x + 6, o.y + 5), AppColor(62));  // focused Yes: its shortcut letter
    EXPECT_EQ(Attr(o.x + 18, o.y + 5), AppColor(45)); // No: an ordinary shortcut letter
}

TEST_F(MessageBoxTest, SizedToTheText) {
    // One line of text gives height 1 + 6, and the box is centred: (80 - 30) / 2 = 25.
    TRect small = MessageBoxBounds("\x03Short", mfOKButton, {80, 23});
    EXPECT_EQ(small.Width(), 30);
    EXPECT_EQ(small.Height(), 7);
    EXPECT_EQ(small.a.x, 25);
    std::string longText(60, 'w');
    TRect wide = MessageBoxBounds(longText, mfYesNoCancel, {80, 23});
    // The 60 letters fit on one line, and the box adds 5 columns around them.
    EXPECT_EQ(wide.Width(), 65);
    // At the width limit of 76 the text area has 71 columns, so the 100 letters are cut and the
    // rest shares a second row with "b".
    TRect wrapped = MessageBoxBounds(std::string(100, 'a') + " b", mfOKButton, {80, 23});
    EXPECT_EQ(wrapped.Width(), 76);
    EXPECT_EQ(wrapped.Height(), 2 + 6);
}

}  // namespace
