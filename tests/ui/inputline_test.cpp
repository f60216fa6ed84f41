/*
 * Checks a one-line text field: keys, typing, paste and mouse, and what the field draws
 * afterwards. In the tables, Set puts the line into a starting state, one event is sent, and the
 * text, the cursor and both selection ends are compared. Positions count columns of the text, and
 * FirstPos is the first one shown. Column 0 of the field is kept for an arrow, so text position p
 * stands at field column 1 + p - FirstPos. MaxLen limits the text, and some tests raise it to make
 * the line scroll.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/dialog.h"
#include "text/unicode.h"
#include "ui/inputline.h"
#include "tests/ui/dialogfixture.h"
#include "tests/support/inputlinestate.h"

namespace {

struct TKeyCase {
    const char* name;
    TLineState before;
    TKeyCode key;
    std::uint8_t modifiers;
    // The cursor and both ends of the selection are given; with nothing selected all three are
    // equal.
    TLineState after;
    bool overwrite = false;
};

class InputLineTest : public TDialogFixture {
protected:
    InputLineTest() {
        dialog = new TDialog(TRect(0, 0, 40, 8), "Test");
        line = new TInputLine(TRect(2, 2, 12, 3), 8);  // 10 wide, 8 characters
        dialog->Insert(line);
        // The line is the dialog's one control and so gets the focus, which the paste test depends
        // on: it sends its event to the dialog.
        app.desktop->Insert(dialog);
    }
    void Set(const TLineState& s) { SetLineState(*line, s); }
    TDialog* dialog;
    TInputLine* line;
};

TEST_F(InputLineTest, Keys) {
    // A shifted move drags the selection end the cursor stands on. With 1 to 3 of abcd selected,
    // Shift-Left from 3 leaves 1 to 2; with 2 to 4 selected, Shift-Home from 2 gives 0 to 4.
    // Without Shift a move starts from the cursor: Right at 1 goes to 2 and the selection is
    // dropped.
    const std::vector<TKeyCase> cases = {
        {"Left", {U"abc", 2}, kbLeft, 0, {U"abc", 1, 1, 1}},
        {"Left at start", {U"abc", 0}, kbLeft, 0, {U"abc", 0, 0, 0}},
        {"Right", {U"abc", 1}, kbRight, 0, {U"abc", 2, 2, 2}},
        {"Right at end", {U"abc", 3}, kbRight, 0, {U"abc", 3, 3, 3}},
        {"Home", {U"abc", 2}, kbHome, 0, {U"abc", 0, 0, 0}},
        {"End", {U"abc", 0}, kbEnd, 0, {U"abc", 3, 3, 3}},
        {"Ctrl-S is Left", {U"abc", 2}, kbCtrlS, 0, {U"abc", 1, 1, 1}},
        {"Ctrl-F is End", {U"abc", 0}, kbCtrlF, 0, {U"abc", 3, 3, 3}},
        {"Shift-Right selects", {U"abc", 1, 1, 1}, kbRight, kbLeftShift, {U"abc", 2, 1, 2}},
        {"Shift-End selects to end", {U"abcd", 1, 1, 1}, kbEnd, kbLeftShift, {U"abcd", 4, 1, 4}},
        {"Shift-Left shrinks from the cursor end", {U"abcd", 3, 1, 3}, kbLeft, kbRightShift, {U"abcd", 2, 1, 2}},
        {"Shift-Home from a selection's start", {U"abcd", 2, 2, 4}, kbHome, kbLeftShift, {U"abcd", 0, 0, 4}},
        {"a plain move drops the selection", {U"abcd", 1, 1, 3}, kbRight, 0, {U"abcd", 2, 2, 2}},
        {"Backspace", {U"abc", 2}, kbBack, 0, {U"ac", 1, 1, 1}},
        {"Backspace at start", {U"abc", 0}, kbBack, 0, {U"abc", 0, 0, 0}},
        {"Del", {U"abc", 1}, kbDel, 0, {U"ac", 1, 1, 1}},
        {"Del at end", {U"abc", 3}, kbDel, 0, {U"abc", 3, 3, 3}},
        {"Del removes the selection", {U"abcde", 4, 1, 4}, kbDel, 0, {U"ae", 1, 1, 1}},
        {"Ctrl-G is Del", {U"abc", 0}, kbCtrlG, 0, {U"bc", 0, 0, 0}},
        {"Ctrl-Y clears", {U"abc", 2}, kbCtrlY, 0, {U"", 0, 0, 0}},
        {"typing inserts", {U"ac", 1}, 'b', 0, {U"abc", 2, 2, 2}},
        {"typing replaces the selection", {U"abcd", 0, 0, 4}, 'x', 0, {U"x", 1, 1, 1}},
        {"a full text ignores typing", {U"12345678", 3}, 'x', 0, {U"12345678", 3, 3, 3}},
        {"a full text takes typing over a selection", {U"12345678", 0, 0, 8}, 'x', 0, {U"x", 1, 1, 1}},
        {"overwrite replaces", {U"abc", 1}, 'x', 0, {U"axc", 2, 2, 2}, true},
        {"overwrite in a full text", {U"12345678", 2}, 'x', 0, {U"12x45678", 3, 3, 3}, true},
        {"overwrite at the end of a full text", {U"12345678", 8}, 'x', 0, {U"12345678", 8, 8, 8}, true},
        {"overwrite at the end appends", {U"ab", 2}, 'c', 0, {U"abc", 3, 3, 3}, true},
        {"Cyrillic letters are typed", {U"", 0}, static_cast<TKeyCode>(0x25AB), 0, {U"\u043B", 1, 1, 1}},
        {"Del in an empty field", {U"", 0}, kbDel, 0, {U"", 0, 0, 0}},
        {"Backspace in an empty field", {U"", 0}, kbBack, 0, {U"", 0, 0, 0}},
        {"Shift-End in an empty field", {U"", 0}, kbEnd, kbLeftShift, {U"", 0, 0, 0}},
        {"Ctrl-Y over a selection leaves none behind", {U"abc", 3, 0, 3}, kbCtrlY, 0, {U"", 0, 0, 0}},
        {"overwrite in an empty field", {U"", 0}, 'x', 0, {U"x", 1, 1, 1}, true},
    };
    for (const auto& c : cases) {
        Set(c.before);
        // The same line serves all rows, so the flag is written for every row; otherwise overwrite
        // would carry over into the next one.
        line->SetState(sfCursorIns, c.overwrite);
        // A letter is typed by the low byte of its key code, read as CP866: 0x25AB gives ABh, the
        // letter л.
        TEvent e = Key(c.key, c.modifiers);
        line->HandleEvent(e);
        // A key the line knows is used up even when it changes nothing, such as Left at the start
        // or a letter typed into a full text.
        EXPECT_EQ(e.what, evNothing) << c.name;
        EXPECT_EQ(line->Data, c.after.text) << c.name;
        EXPECT_EQ(line->CurPos, c.after.cur) << c.name;
        EXPECT_EQ(line->SelStart, c.after.selStart) << c.name;
        EXPECT_EQ(line->SelEnd, c.after.selEnd) << c.name;
        EXPECT_LE(static_cast<int>(line->Data.size()), line->MaxLen) << c.name;
    }
}

// Positions are columns: a wide character takes two, a character with its
// marks one; the cursor and the selection never stand inside one.
TEST_F(InputLineTest, WholeCharactersOfEveryWidth) {
    // By column: a 0, 张 1, its tail 2, b 3. Column 2 is no place for the cursor, so Left goes from
    // 3 to 1.
    const TText wide = TextFromCodePoints(U"a张b");        // a, 张, its tail, b
    // The mark shares its letter's column, so the text is 3 long; a mark typed after e changes
    // that element and leaves the cursor at 2.
    const TText marked = TextFromCodePoints(U"ae\u0301b");  // a, é as one cluster, b
    struct {
        const char* name;
        TLineState before;
        TKeyCode key;        // 0: type `typed` instead
        char32_t typed;
        TLineState after;
        bool overwrite = false;
    } cases[] = {
        {"Left steps over a wide character", {wide, 3}, kbLeft, 0, {wide, 1, 1, 1}},
        {"Right steps over it", {wide, 1}, kbRight, 0, {wide, 3, 3, 3}},
        {"Shift-Right selects it whole", {wide, 1, 1, 1}, kbRight, 0, {wide, 3, 1, 3}},
        {"Backspace removes both columns", {wide, 3}, kbBack, 0, {U"ab", 1, 1, 1}},
        {"Del removes both columns", {wide, 1}, kbDel, 0, {U"ab", 1, 1, 1}},
        {"Backspace removes a character with its mark", {marked, 2}, kbBack, 0, {U"ab", 1, 1, 1}},
        {"a typed mark joins the character before the cursor", {U"aeb", 2}, 0, U'\u0301', {marked, 2, 2, 2}},
        {"a typed wide character takes two columns", {U"ab", 1}, 0, U'张', {wide, 3, 3, 3}},
        {"a wide character needs two columns of room", {U"1234567", 7}, 0, U'张', {U"1234567", 7, 7, 7}},
        {"overwrite replaces a wide character whole", {wide, 1}, 0, U'x', {U"axb", 2, 2, 2}, true},
        {"in overwrite mode a mark replaces nothing", {U"aeb", 2}, 0, U'\u0301', {marked, 2, 2, 2}, true},
        {"a letter CP866 lacks is typed", {U"", 0}, 0, U'і', {U"і", 1, 1, 1}},
        {"an emoji is typed", {U"", 0}, 0, U'😀', {TextFromCodePoints(U"😀"), 2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.before);
        line->SetState(sfCursorIns, c.overwrite);
        // The table has no modifier column: a Right row that starts with a selection end above 0
        // is sent with Shift. A new row for a plain Right over a selection would get Shift as
        // well.
        TEvent e = c.key != 0 ? Key(c.key, c.key == kbRight && c.before.selEnd > 0 ? kbLeftShift : 0) : Typed(c.typed);
        line->HandleEvent(e);
        EXPECT_EQ(e.what, evNothing);
        EXPECT_EQ(LineState(*line), c.after);
    }
}

// A wide character the field's right edge would halve shows as a blank;
// scrolled, the first column shown is never a tail.
TEST_F(InputLineTest, WideCharactersAtTheEdges) {
    TText text = TextFromCodePoints(U"1234567张");   // the tail falls on the arrow column
    line->MaxLen = 20;
    line->SetData(&text);
    app.Redraw();
    const TPoint at = line->MakeGlobal({0, 0});
    // The digits fill field columns 1 to 7. 张 would need 8 and 9, but 9 is the arrow's, so 8 stays
    // blank.
    EXPECT_EQ(RowElements(at.y).substr(static_cast<std::size_t>(at.x), 10), U" 1234567 \u25BA");
    line->Data = TextFromCodePoints(U"张张张张张");
    line->CurPos = line->SelStart = line->SelEnd = 0;
    for (int i = 0; i < 5; ++i) {
        TEvent e = Key(kbRight);
        line->HandleEvent(e);
        EXPECT_TRUE(IsCharStart(line->Data, line->FirstPos)) << i;
        // Eight columns are shown, so the fifth step, to 10, has to scroll: FirstPos must be at
        // least 2, and even, as the odd columns are tails.
        EXPECT_LE(line->CurPos - line->FirstPos, 8) << i;
    }
    EXPECT_EQ(line->CurPos, 10);
    // A press on a tail puts the cursor before its character.
    const TPoint tail = {at.x + 1 + (3 - line->FirstPos), at.y};
    // The release is queued before the press is handled, as HandleEvent itself follows the button
    // on the terminal until it goes up.
    terminal.PushMouse(evMouseUp, tail, 0);
    TEvent down;
    down.what = evMouseDown;
    down.mouse.where = tail;
    down.mouse.buttons = mbLeftButton;
    line->HandleEvent(down);
    // Column 3 is the tail of the character that starts at 2.
    EXPECT_EQ(line->CurPos, 2);
}

TEST_F(InputLineTest, APasteInsertsItsFirstLine) {
    // A paste stops at the first character without room. With 123456 in place, a takes the seventh
    // column, 张 needs two and has one, and b is dropped with it although one column is free. Over
    // the selection, bc gives way to X and the cursor stands after it.
    struct { const char* name; TLineState before; TText text; TLineState after; } cases[] = {
        {"into the middle", {U"ad", 1}, U"bc", {U"abcd", 3, 3, 3}},
        {"the first line only", {U"", 0}, U"one\r\ntwo", {U"one", 3, 3, 3}},
        {"a lone CR ends it too", {U"", 0}, U"a\rb", {U"a", 1, 1, 1}},
        {"over the selection", {U"abcd", 0, 1, 3}, U"X", {U"aXd", 2, 2, 2}},
        {"tabs and controls dropped", {U"", 0}, U"a\tb\x01", {U"ab", 2, 2, 2}},
        {"cut at MaxLen", {U"123", 3}, U"abcdefgh", {U"123abcde", 8, 8, 8}},
        {"any script, kept as it is", {U"", 0}, U"і€«", {U"і€«", 3, 3, 3}},
        {"a wide character the room cannot take whole is left out", {U"123456", 6}, TextFromCodePoints(U"a张b"),
         {U"123456a", 7, 7, 7}},
        {"a wide character that fits", {U"12345", 5}, TextFromCodePoints(U"张bc"), {TextFromCodePoints(U"12345张b"), 8, 8, 8}},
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
    // The event must stay uncleared, so that the dialog can still use it: Enter, Esc and Tab have
    // their own work there.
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
    EXPECT_EQ(line->Data, U"01234567");
    TText longer = U"far too long for it";
    line->SetData(&longer);
    EXPECT_EQ(line->Data, U"far too ");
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
    // The ninth character puts the cursor at 9; with eight columns shown, FirstPos becomes 9 - 8 =
    // 1.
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
    TText text = U"word";
    line->SetData(&text);
    EXPECT_EQ(line->SelStart, 0);
    EXPECT_EQ(line->SelEnd, 4);
    app.Redraw();
    TPoint at = line->MakeGlobal({0, 0});
    EXPECT_EQ(Attr(at.x + 1, at.y), AppColor(51));  // selected
    EXPECT_EQ(Attr(at.x + 5, at.y), AppColor(50));  // after the text
    // SetData had selected the whole word; losing sfSelected drops that selection.
    line->SetState(sfSelected, false);
    EXPECT_EQ(line->SelEnd, 0);
}

TEST_F(InputLineTest, MouseDragSelects) {
    TText text = U"abcdef";
    line->SetData(&text);
    TPoint at = line->MakeGlobal({0, 0});
    // Text begins at field column 1, so the press at column 2 is position 1 and the move to column
    // 4 is position 3, which selects b and c.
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
