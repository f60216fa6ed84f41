#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/dialog.h"
#include "ui/inputline.h"
#include "tests/ui/dialogfixture.h"
#include "tests/support/inputlinestate.h"

namespace {

struct TKeyCase {
    const char* name;
    TLineState before;
    TKeyCode key;
    std::uint8_t modifiers;
    TLineState after;
    bool overwrite = false;
};

class InputLineTest : public TDialogFixture {
protected:
    InputLineTest() {
        dialog = new TDialog(TRect(0, 0, 40, 8), "Test");
        line = new TInputLine(TRect(2, 2, 12, 3), 8);  // 10 wide, 8 characters
        dialog->Insert(line);
        app.desktop->Insert(dialog);
    }
    void Set(const TLineState& s) { SetLineState(*line, s); }
    TDialog* dialog;
    TInputLine* line;
};

TEST_F(InputLineTest, Keys) {
    const std::vector<TKeyCase> cases = {
        {"Left", {"abc", 2}, kbLeft, 0, {"abc", 1, 1, 1}},
        {"Left at start", {"abc", 0}, kbLeft, 0, {"abc", 0, 0, 0}},
        {"Right", {"abc", 1}, kbRight, 0, {"abc", 2, 2, 2}},
        {"Right at end", {"abc", 3}, kbRight, 0, {"abc", 3, 3, 3}},
        {"Home", {"abc", 2}, kbHome, 0, {"abc", 0, 0, 0}},
        {"End", {"abc", 0}, kbEnd, 0, {"abc", 3, 3, 3}},
        {"Ctrl-S is Left", {"abc", 2}, kbCtrlS, 0, {"abc", 1, 1, 1}},
        {"Ctrl-F is End", {"abc", 0}, kbCtrlF, 0, {"abc", 3, 3, 3}},
        {"Shift-Right selects", {"abc", 1, 1, 1}, kbRight, kbLeftShift, {"abc", 2, 1, 2}},
        {"Shift-End selects to end", {"abcd", 1, 1, 1}, kbEnd, kbLeftShift, {"abcd", 4, 1, 4}},
        {"Shift-Left shrinks from the cursor end", {"abcd", 3, 1, 3}, kbLeft, kbRightShift, {"abcd", 2, 1, 2}},
        {"Shift-Home from a selection's start", {"abcd", 2, 2, 4}, kbHome, kbLeftShift, {"abcd", 0, 0, 4}},
        {"a plain move drops the selection", {"abcd", 1, 1, 3}, kbRight, 0, {"abcd", 2, 2, 2}},
        {"Backspace", {"abc", 2}, kbBack, 0, {"ac", 1, 1, 1}},
        {"Backspace at start", {"abc", 0}, kbBack, 0, {"abc", 0, 0, 0}},
        {"Del", {"abc", 1}, kbDel, 0, {"ac", 1, 1, 1}},
        {"Del at end", {"abc", 3}, kbDel, 0, {"abc", 3, 3, 3}},
        {"Del removes the selection", {"abcde", 4, 1, 4}, kbDel, 0, {"ae", 1, 1, 1}},
        {"Ctrl-G is Del", {"abc", 0}, kbCtrlG, 0, {"bc", 0, 0, 0}},
        {"Ctrl-Y clears", {"abc", 2}, kbCtrlY, 0, {"", 0, 0, 0}},
        {"typing inserts", {"ac", 1}, 'b', 0, {"abc", 2, 2, 2}},
        {"typing replaces the selection", {"abcd", 0, 0, 4}, 'x', 0, {"x", 1, 1, 1}},
        {"a full text ignores typing", {"12345678", 3}, 'x', 0, {"12345678", 3, 3, 3}},
        {"a full text takes typing over a selection", {"12345678", 0, 0, 8}, 'x', 0, {"x", 1, 1, 1}},
        {"overwrite replaces", {"abc", 1}, 'x', 0, {"axc", 2, 2, 2}, true},
        {"overwrite in a full text", {"12345678", 2}, 'x', 0, {"12x45678", 3, 3, 3}, true},
        {"overwrite at the end of a full text", {"12345678", 8}, 'x', 0, {"12345678", 8, 8, 8}, true},
        {"overwrite at the end appends", {"ab", 2}, 'c', 0, {"abc", 3, 3, 3}, true},
        {"Cyrillic letters are typed", {"", 0}, static_cast<TKeyCode>(0x25AB), 0, {"\xAB", 1, 1, 1}},
        {"Del in an empty field", {"", 0}, kbDel, 0, {"", 0, 0, 0}},
        {"Backspace in an empty field", {"", 0}, kbBack, 0, {"", 0, 0, 0}},
        {"Shift-End in an empty field", {"", 0}, kbEnd, kbLeftShift, {"", 0, 0, 0}},
        {"Ctrl-Y over a selection leaves none behind", {"abc", 3, 0, 3}, kbCtrlY, 0, {"", 0, 0, 0}},
        {"overwrite in an empty field", {"", 0}, 'x', 0, {"x", 1, 1, 1}, true},
    };
    for (const auto& c : cases) {
        Set(c.before);
        line->SetState(sfCursorIns, c.overwrite);
        TEvent e = Key(c.key, c.modifiers);
        line->HandleEvent(e);
        EXPECT_EQ(e.what, evNothing) << c.name;
        EXPECT_EQ(line->Data, c.after.text) << c.name;
        EXPECT_EQ(line->CurPos, c.after.cur) << c.name;
        EXPECT_EQ(line->SelStart, c.after.selStart) << c.name;
        EXPECT_EQ(line->SelEnd, c.after.selEnd) << c.name;
        EXPECT_LE(static_cast<int>(line->Data.size()), line->MaxLen) << c.name;
    }
}

TEST_F(InputLineTest, APasteInsertsItsFirstLine) {
    struct { const char* name; TLineState before; std::string text; TLineState after; } cases[] = {
        {"into the middle", {"ad", 1}, "bc", {"abcd", 3, 3, 3}},
        {"the first line only", {"", 0}, "one\r\ntwo", {"one", 3, 3, 3}},
        {"a lone CR ends it too", {"", 0}, "a\rb", {"a", 1, 1, 1}},
        {"over the selection", {"abcd", 0, 1, 3}, "X", {"aXd", 2, 2, 2}},
        {"tabs and controls dropped", {"", 0}, "a\tb\x01", {"ab", 2, 2, 2}},
        {"cut at MaxLen", {"123", 3}, "abcdefgh", {"123abcde", 8, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.before);
        TEvent e;
        e.what = evPaste;
        e.paste.text = c.text;
        dialog->HandleEvent(e);
        EXPECT_EQ(e.what, evNothing);
        EXPECT_EQ(LineState(*line), c.after);
    }
}

TEST_F(InputLineTest, InsTogglesOverwrite) {
    EXPECT_FALSE(line->Overwrite());
    TEvent e = Key(kbIns);
    line->HandleEvent(e);
    EXPECT_TRUE(line->Overwrite());
}

TEST_F(InputLineTest, OtherKeysPassOn) {
    for (TKeyCode k : {kbEnter, kbEsc, kbTab, kbUp, kbF2, kbAltX}) {
        TEvent e = Key(k);
        line->HandleEvent(e);
        EXPECT_EQ(e.what, evKeyDown) << std::hex << k;
    }
}

TEST_F(InputLineTest, TypingNeverExceedsMaxLen) {
    for (char c : std::string("0123456789abcdef")) {
        TEvent e = Char(c);
        line->HandleEvent(e);
    }
    EXPECT_EQ(line->Data, "01234567");
    std::string longer = "far too long for it";
    line->SetData(&longer);
    EXPECT_EQ(line->Data, "far too ");
}

TEST_F(InputLineTest, ScrollsToKeepTheCursorShown) {
    for (char c : std::string("abcdefgh")) {
        TEvent e = Char(c);
        line->HandleEvent(e);
    }
    // 10 columns show 8 characters between the arrow columns.
    EXPECT_EQ(line->CurPos, 8);
    EXPECT_EQ(line->FirstPos, 0);
    line->MaxLen = 20;
    TEvent e = Char('i');
    line->HandleEvent(e);
    EXPECT_EQ(line->FirstPos, 1);
    EXPECT_TRUE(line->CanScroll(-1));
    TEvent home = Key(kbHome);
    line->HandleEvent(home);
    EXPECT_EQ(line->FirstPos, 0);
    EXPECT_TRUE(line->CanScroll(1));
    app.Redraw();
    TPoint at = line->MakeGlobal({0, 0});
    EXPECT_EQ(Row(at.y).substr(static_cast<std::size_t>(at.x), 10), " abcdefgh\x10");
    EXPECT_EQ(Attr(at.x + 9, at.y), AppColor(52));
}

TEST_F(InputLineTest, FocusSelectsAllAndDrawsTheSelection) {
    std::string text = "word";
    line->SetData(&text);
    EXPECT_EQ(line->SelStart, 0);
    EXPECT_EQ(line->SelEnd, 4);
    app.Redraw();
    TPoint at = line->MakeGlobal({0, 0});
    EXPECT_EQ(Attr(at.x + 1, at.y), AppColor(51));  // selected
    EXPECT_EQ(Attr(at.x + 5, at.y), AppColor(50));  // after the text
    line->SetState(sfSelected, false);
    EXPECT_EQ(line->SelEnd, 0);
}

TEST_F(InputLineTest, MouseDragSelects) {
    std::string text = "abcdef";
    line->SetData(&text);
    TPoint at = line->MakeGlobal({0, 0});
    terminal.PushMouse(evMouseMove, {at.x + 4, at.y}, mbLeftButton);
    terminal.PushMouse(evMouseUp, {at.x + 4, at.y}, 0);
    TEvent down;
    down.what = evMouseDown;
    down.mouse.where = {at.x + 2, at.y};
    down.mouse.buttons = mbLeftButton;
    line->HandleEvent(down);
    EXPECT_EQ(line->SelStart, 1);
    EXPECT_EQ(line->SelEnd, 3);
    EXPECT_EQ(line->CurPos, 3);
}

}  // namespace
