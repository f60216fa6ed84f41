/*
 * Checks a dialog with the usual controls from three sides: the data it exchanges with a plain
 * record, the way keys move the focus and press things, and the picture a button draws. Build
 * makes the dialog and sets the fixture's pointers to its controls, which are null until then.
 * Tests use it detached, put it on the desktop with Show and press keys one at a time, or queue a
 * whole key script and hand it to ExecuteDialog. The insertion order in Build fixes both the Tab
 * order and the record layout.
 */
#include <string>

#include <gtest/gtest.h>

#include "ui/button.h"
#include "ui/checkboxes.h"
#include "ui/dialog.h"
#include "ui/inputline.h"
#include "ui/label.h"
#include "ui/radiobuttons.h"
#include "tests/ui/dialogfixture.h"

namespace {

// The record of the test dialog: its controls' fields in insertion order.
struct TSampleRec {
    TText name;
    std::uint16_t options = 0;
    std::uint16_t mode = 0;
    TText comment;
};

class DialogTest : public TDialogFixture {
protected:
    // A dialog like the program's option dialogs: label + input line,
    // check boxes, radio buttons, a second input line, OK and Cancel.
    TDialog* Build() {
        // Control rectangles count from the dialog's own corner. A test that neither inserts the
        // dialog nor runs it must delete it.
        auto* d = new TDialog(TRect(10, 3, 50, 17), "Sample");
        name = new TInputLine(TRect(3, 3, 30, 4), 20);
        d->Insert(name);
        d->Insert(new TLabel(TRect(2, 2, 10, 3), "~N~ame", name));
        boxes = new TCheckBoxes(TRect(3, 5, 22, 7), {"~C~ase sensitive", "~W~hole words"});
        d->Insert(boxes);
        radio = new TRadioButtons(TRect(23, 5, 38, 8), {"~U~p", "~D~own", "~A~ll"});
        d->Insert(radio);
        comment = new TInputLine(TRect(3, 9, 30, 10), 10);
        d->Insert(comment);
        ok = new TButton(TRect(8, 11, 18, 13), "O~K~", cmOK, bfDefault);
        d->Insert(ok);
        cancel = new TButton(TRect(20, 11, 30, 13), "Cancel", cmCancel, bfNormal);
        d->Insert(cancel);
        help = new TButton(TRect(30, 11, 40, 13), "~H~elp", 150, bfNormal);
        d->Insert(help);
        return d;
    }
    // Puts the dialog on the desktop (not modal) so keys reach it.
    TDialog* Show() {
        TDialog* d = Build();
        app.desktop->Insert(d);
        return d;
    }
    // The next command the program queue holds, 0 for none.
    std::uint16_t NextCommand() {
        // Whatever event comes first is taken off the queue, so a 0 can also mean that an event of
        // another kind was there and is now gone.
        TEvent e;
        app.GetEvent(e);
        return e.what == evCommand ? e.message.command : 0;
    }

    TInputLine* name = nullptr;
    TCheckBoxes* boxes = nullptr;
    TRadioButtons* radio = nullptr;
    TInputLine* comment = nullptr;
    TButton* ok = nullptr;
    TButton* cancel = nullptr;
    TButton* help = nullptr;
};

TEST_F(DialogTest, RecordLayoutMatchesTheStruct) {
    TDialog* d = Build();
    // The size must allow for padding too: where TText is aligned to 8 bytes, the two 16-bit
    // fields fill 4 and 4 more follow before comment.
    EXPECT_EQ(d->DataSize(), sizeof(TSampleRec));
    delete d;
}

TEST_F(DialogTest, SetDataGetDataRoundTrip) {
    TDialog* d = Build();
    // Check boxes hold a bit mask, radio buttons an index: 0x0002 is bit 1, "Whole words", and 2
    // is the third button, "All".
    TSampleRec in{U"hello", 0x0002, 2, U"note"};
    d->SetData(&in);
    EXPECT_EQ(name->Data, U"hello");
    EXPECT_EQ(boxes->value, 0x0002);
    EXPECT_EQ(radio->value, 2);
    EXPECT_EQ(comment->Data, U"note");
    TSampleRec out;
    d->GetData(&out);
    EXPECT_EQ(out.name, U"hello");
    EXPECT_EQ(out.options, 0x0002);
    EXPECT_EQ(out.mode, 2);
    EXPECT_EQ(out.comment, U"note");
    delete d;
}

TEST_F(DialogTest, SetDataCutsTextToMaxLen) {
    TDialog* d = Build();
    TSampleRec in{U"x", 0, 0, U"0123456789abc"};
    d->SetData(&in);
    EXPECT_EQ(comment->Data, U"0123456789");
    delete d;
}

TEST_F(DialogTest, TabOrderIsInsertionOrder) {
    TDialog* d = Show();
    EXPECT_EQ(d->Current(), name);
    // Focus starts on name, so the seventh Tab wraps round to it; Shift-Tab then wraps the other
    // way, to help.
    const TView* order[] = {boxes, radio, comment, ok, cancel, help, name};
    for (const TView* v : order) {
        Press(kbTab);
        EXPECT_EQ(d->Current(), v);
    }
    Press(kbShiftTab);
    EXPECT_EQ(d->Current(), help);
    EXPECT_TRUE(help->GetState(sfFocused));
}

TEST_F(DialogTest, ExecuteDialogTransfersTypedData) {
    TSampleRec rec{U"ab", 0, 0, U""};
    terminal.PushText("xy");                     // replaces the selected "ab"
    terminal.PushKey(kbTab);                     // check boxes
    terminal.PushText(" ");                      // ticks "Case sensitive"
    terminal.PushKey(kbTab);                     // radio buttons
    terminal.PushKey(kbDown);                    // "Down" chosen
    terminal.PushKey(kbEnter);                   // the default button
    EXPECT_EQ(app.ExecuteDialog(Build(), &rec), cmOK);
    EXPECT_EQ(rec.name, U"xy");
    EXPECT_EQ(rec.options, 0x0001);
    EXPECT_EQ(rec.mode, 1);
}

TEST_F(DialogTest, EscCancelsAndLeavesTheRecord) {
    TSampleRec rec{U"keep", 1, 2, U"me"};
    terminal.PushText("zz");
    terminal.PushKey(kbEsc);
    EXPECT_EQ(app.ExecuteDialog(Build(), &rec), cmCancel);
    EXPECT_EQ(rec.name, U"keep");
    EXPECT_EQ(rec.comment, U"me");
}

TEST_F(DialogTest, EnterPressesTheFocusedButton) {
    TSampleRec rec;
    // The stops are boxes, radio, comment, ok, cancel. Enter goes to the focused Cancel although
    // OK is the default button.
    for (int i = 0; i < 5; ++i) terminal.PushKey(kbTab);  // onto Cancel
    terminal.PushKey(kbEnter);
    EXPECT_EQ(app.ExecuteDialog(Build(), &rec), cmCancel);
}

TEST_F(DialogTest, AltLetterOfALabelFocusesItsLink) {
    TDialog* d = Show();
    // Focus has to leave name first, or Alt-N would seem to work without doing anything.
    Press(kbTab);
    ASSERT_EQ(d->Current(), boxes);
    Press(kbAltN);
    EXPECT_EQ(d->Current(), name);
}

TEST_F(DialogTest, AltLetterOfAClusterItemFocusesAndPresses) {
    TDialog* d = Show();
    Press(kbAltW);
    EXPECT_EQ(d->Current(), boxes);
    EXPECT_EQ(boxes->value, 0x0002);
    Press(kbAltA);
    EXPECT_EQ(d->Current(), radio);
    EXPECT_EQ(radio->value, 2);
}

TEST_F(DialogTest, PlainLetterTypesInAnInputLineButPressesAButtonElsewhere) {
    TDialog* d = Show();
    // H is Help's shortcut. The input line takes it as text, and with a button focused it presses
    // Help without Alt.
    Press('h');
    EXPECT_EQ(name->Data, U"h");
    EXPECT_EQ(NextCommand(), 0);
    d->SetCurrent(ok);
    Press('h');
    EXPECT_EQ(NextCommand(), 150);
    Press(kbAltK);
    EXPECT_EQ(NextCommand(), cmOK);
}

TEST_F(DialogTest, DisabledButtonCannotBePressed) {
    // The command set belongs to the class, not to one view, so the test enables 150 again at the
    // end; otherwise later tests in the same process would find it disabled.
    TView::DisableCommand(150);
    TDialog* d = Show();
    TEvent changed;
    changed.what = evBroadcast;
    changed.message.command = cmCommandSetChanged;
    d->HandleEvent(changed);
    EXPECT_TRUE(help->GetState(sfDisabled));
    Press(kbAltH);
    EXPECT_EQ(NextCommand(), 0);
    TView::EnableCommand(150);
    d->HandleEvent(changed);
    EXPECT_FALSE(help->GetState(sfDisabled));
}

TEST_F(DialogTest, ButtonDrawsTitleAndShadowInItsColours) {
    TDialog* d = Show();
    app.Redraw();
    // OK stands at dialog (8, 11), screen (18, 14 + desktop top).
    int top = d->MakeGlobal({0, 0}).y;
    int left = d->MakeGlobal({0, 0}).x;
    std::string row = Row(top + 11).substr(static_cast<std::size_t>(left + 8), 10);
    // The button is 10 by 2: nine columns of face and one of shadow. The two-letter title starts
    // at (9 - 2) / 2 = 3, which puts its shortcut K at column 4.
    EXPECT_EQ(row, "   OK    \xDC");
    EXPECT_EQ(Attr(left + 8, top + 11), AppColor(42));   // default button
    EXPECT_EQ(Attr(left + 12, top + 11), AppColor(63));  // its shortcut letter
    EXPECT_EQ(Attr(left + 17, top + 11), AppColor(46));  // shadow
    EXPECT_EQ(Row(top + 12).substr(static_cast<std::size_t>(left + 8), 10), " \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
}

}  // namespace
