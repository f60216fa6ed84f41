#include <gtest/gtest.h>

#include "ui/menubar.h"
#include "ui/window.h"
#include "viewstestapp.h"

namespace {

enum : std::uint16_t { cmNew = 200, cmOpen, cmSave, cmExit, cmAbout, cmToggle };

// A program with a two-menu bar on its top row.
class TMenuApp : public TTestApp {
public:
    explicit TMenuApp(THeadlessTerminal& t) : TTestApp(t, false) {}
    TMenuBar* InitMenuBar(TRect r) override {
        r.b.y = r.a.y + 1;
        return new TMenuBar(r, TMenu{TSubMenu("~F~ile", kbAltF) + TMenuItem("~N~ew", cmNew, kbNoKey)
                                         + TMenuItem("~O~pen", cmOpen, kbF3, 0, "F3")
                                         + TMenuItem::Line()
                                         + TMenuItem("~S~ave", cmSave, kbF2, 0, "F2")
                                         + TMenuItem("E~x~it", cmExit, kbAltX, 0, "Alt-X"),
                                     TSubMenu("~H~elp", kbAltH) + TMenuItem("~A~bout", cmAbout, kbNoKey)
                                         + TMenuItem("~T~oggle", cmToggle, 0x0001, 0, "Off")});
    }
};

struct TMenuCase {
    const char* name;
    std::vector<TKeyCode> keys;
    std::vector<std::uint16_t> commands;
};

// A program whose constructor runs Initialize after the derived virtuals exist.
struct TBuilt : TMenuApp {
    explicit TBuilt(THeadlessTerminal& t) : TMenuApp(t) { Initialize(); }
};

}  // namespace

TEST(Menu, KeyboardNavigationChoosesCommands) {
    const TMenuCase cases[] = {
        {"F10 then Enter opens File, Enter takes New", {kbF10, kbEnter, kbEnter}, {cmNew}},
        {"arrows skip the separator", {kbF10, kbDown, kbDown, kbDown, kbEnter}, {cmSave}},
        {"up wraps to the last item", {kbF10, kbDown, kbUp, kbEnter}, {cmExit}},
        {"Alt-letter opens, letter chooses", {kbAltH, 'a'}, {cmAbout}},
        {"right moves to the next submenu", {kbAltF, kbRight, kbEnter}, {cmAbout}},
        {"left wraps around the bar", {kbAltF, kbLeft, kbDown, kbEnter}, {cmToggle}},
        {"Esc in a box goes back to the bar, Esc again closes", {kbAltF, kbEsc, kbEsc}, {}},
        {"item key codes work while the menu is closed", {kbF2, kbF3}, {cmSave, cmOpen}},
        {"an item's key code also works inside an open box", {kbAltH, kbF2}, {cmSave}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THeadlessTerminal term(80, 25);
        TBuilt app(term);
        for (TKeyCode k : c.keys) term.PushKey(k);
        app.Pump();
        EXPECT_EQ(app.commands, c.commands);
        EXPECT_EQ(app.menuBar->current, -1);
        EXPECT_LT(app.idleCalls, TTestApp::kMaxIdle);
    }
}

TEST(Menu, MouseOpensDragsAndChooses) {
    THeadlessTerminal term(80, 25);
    TBuilt app(term);
    // Press on "File", drag down onto "Save" (box row 4: top border, New, Open, line, Save), release.
    term.PushMouse(evMouseDown, {2, 0}, mbLeftButton);
    term.PushMouse(evMouseMove, {3, 5}, mbLeftButton);
    term.PushMouse(evMouseUp, {3, 5}, 0);
    // Click on "Help" opens it and it stays open; a click on About chooses.
    int helpX = 1 + CStrLen("~F~ile") + 2 + 1;
    term.PushMouse(evMouseDown, {helpX, 0}, mbLeftButton);
    term.PushMouse(evMouseUp, {helpX, 0}, 0);
    term.PushMouse(evMouseDown, {helpX + 2, 2}, mbLeftButton);
    term.PushMouse(evMouseUp, {helpX + 2, 2}, 0);
    // A click outside closes an open menu without a command.
    term.PushMouse(evMouseDown, {2, 0}, mbLeftButton);
    term.PushMouse(evMouseUp, {2, 0}, 0);
    term.PushMouse(evMouseDown, {60, 20}, mbLeftButton);
    term.PushMouse(evMouseUp, {60, 20}, 0);
    app.Pump();
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmSave, cmAbout}));
    EXPECT_LT(app.idleCalls, TTestApp::kMaxIdle);
}

TEST(Menu, DrawsBarAndBoxWithShortcutsAndHotKeyTexts) {
    THeadlessTerminal term(80, 25);
    TBuilt app(term);
    term.PushKey(kbAltF);
    // Look at the screen while the box is open: Idle runs with it shown.
    std::string bar, itemRow, line;
    std::uint8_t hot = 0, selected = 0, normal = 0;
    app.terminationRequested = [&] {
        if (term.QueuedEvents() == 0 && bar.empty() && app.menuBar->current == 0) {
            bar = term.RowText(0).substr(0, 14);
            itemRow = term.RowText(2).substr(1, 15);
            line = term.RowText(4).substr(1, 15);
            selected = term.AttrAt(1, 0);
            hot = term.AttrAt(3, 3);
            normal = term.AttrAt(4, 3);
            term.PushKey(kbEsc);
            term.PushKey(kbEsc);
        }
        return false;
    };
    app.Pump();
    EXPECT_EQ(bar, "  File  Help  ");
    EXPECT_EQ(itemRow, "\xB3 New         \xB3");
    EXPECT_EQ(line, "\xC3" + std::string(13, '\xC4') + "\xB4");
    EXPECT_EQ(selected, 0x0F);   // selected bar item: entry 5
    EXPECT_EQ(hot, 0x3E);        // shortcut letter of "Open": entry 4
    EXPECT_EQ(normal, 0x30);
}

TEST(Menu, HotKeyFindsItemsAndCommandsDisableThem) {
    THeadlessTerminal term(80, 25);
    TBuilt app(term);
    TMenuItem* toggle = app.menuBar->HotKey(0x0001);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->name, "~T~oggle");
    toggle->param = "On";
    EXPECT_EQ(app.menuBar->HotKey(0x0001)->param, "On");
    EXPECT_EQ(app.menuBar->HotKey(0x4242), nullptr);

    TView::DisableCommand(cmSave);
    term.PushKey(kbF2);                                   // disabled: no command
    term.PushKey(kbF10);
    for (int i = 0; i < 3; ++i) term.PushKey(kbDown);     // onto Save
    term.PushKey(kbEnter);                                // disabled: stays open
    term.PushKey(kbEsc);
    term.PushKey(kbEsc);
    app.Pump();
    EXPECT_TRUE(app.commands.empty());
    EXPECT_TRUE(app.menuBar->HotKey(kbF2)->disabled);
    TView::EnableCommand(cmSave);
    app.Idle();
    EXPECT_FALSE(app.menuBar->HotKey(kbF2)->disabled);
}

namespace {

// A window with its own menu bar that takes its commands before it routes
// the event on, as a window whose commands are its own does.
class TMenuWindow : public TWindow {
public:
    TMenuWindow() : TWindow(TRect(0, 0, 40, 10), "W", wnNoNumber) {
        Insert(new TMenuBar(TRect(1, 1, 39, 2), TMenu{TSubMenu("~F~ile", kbAltF)
                                                     + TMenuItem("~S~ave", cmSave, kbF2, 0, "F2")}));
    }
    void HandleEvent(TEvent& event) override {
        if (event.what == evCommand && event.message.command == cmSave) {
            ++saves;
            ClearEvent(event);
        }
        TWindow::HandleEvent(event);
    }
    int saves = 0;
};

}  // namespace

// A hot key of a menu bar inside a window comes back as a command from the
// top, so the window that routed the key sees the command too.
TEST(Menu, HotKeyOfABarInsideAWindowReachesTheWindow) {
    THeadlessTerminal term(80, 25);
    TTestApp app(term);
    auto* win = new TMenuWindow;
    app.desktop->Insert(win);
    term.PushKey(kbF2);
    app.Pump();
    EXPECT_EQ(win->saves, 1);
    EXPECT_TRUE(app.commands.empty());   // handled, not left over
}

// While a menu runs the text cursor of the view under it is hidden, and it
// comes back when the menu closes.
TEST(Menu, CursorOfTheFocusedViewIsHiddenWhileAMenuRuns) {
    THeadlessTerminal term(80, 25);
    TBuilt app(term);
    auto* win = new TWindow(TRect(0, 1, 40, 10), "w", 0);
    auto* field = new TView(TRect(1, 1, 20, 2));
    field->options |= ofSelectable;
    field->ShowCursor();
    win->Insert(field);
    app.desktop->Insert(win);
    term.PushKey(kbF10);   // the bar active, no box open
    bool seenOpen = false, hiddenWhileOpen = false;
    app.terminationRequested = [&] {
        if (term.QueuedEvents() == 0 && !seenOpen && app.menuBar->current == 0) {
            seenOpen = true;
            hiddenWhileOpen = !term.CursorVisible();
            term.PushKey(kbEsc);
        }
        return false;
    };
    app.Pump();
    ASSERT_TRUE(seenOpen);
    EXPECT_TRUE(hiddenWhileOpen);
    EXPECT_TRUE(term.CursorVisible());
}
