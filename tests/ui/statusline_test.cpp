/*
 * Checks that the status line turns keys and clicks into commands and draws the items that fit the
 * current help context. TStatusApp supplies two sets of items; the tests queue input, call Pump,
 * then read the collected commands or the bottom screen row. Commands are enabled and disabled
 * through static TView calls, so a test that disables one enables it again before it ends.
 */
#include <gtest/gtest.h>

#include "ui/window.h"
#include "viewstestapp.h"

namespace {

enum : std::uint16_t { cmSave = 300, cmFind, cmAboutAuthor };

class TStatusApp : public TTestApp {
public:
    // Initialize is called here because a virtual call made while the base is being constructed
    // would not reach this class's InitStatusLine.
    explicit TStatusApp(THeadlessTerminal& t) : TTestApp(t, false) { Initialize(); }
    TStatusLine* InitStatusLine(TRect r) override {
        r.a.y = r.b.y - 1;
        // Save has text but no key, the empty item has a key but no text, and Search has both, so
        // drawing and key handling are tested apart.
        auto normal = std::vector<TStatusItem>{{"~F2~ Save", kbNoKey, cmSave}, {"~F7~ Search", kbF7, cmFind},
                                               {"", kbAltZ, cmFind}};
        auto about = std::vector<TStatusItem>{{"~I~ About Author", 0x1769, cmAboutAuthor}};
        // The standard keys go into both sets, so they work whichever one is shown.
        for (auto& k : StandardStatusKeys()) {
            normal.push_back(k);
            about.push_back(k);
        }
        // The two context ranges do not overlap, so a help context picks at most one set.
        return new TStatusLine(r, {TStatusDef{0, 0xEFFF, normal}, TStatusDef{0xF000, 0xF001, about}});
    }
};

}  // namespace

TEST(StatusLine, KeysBecomeCommandsOnlyWhenEnabled) {
    THeadlessTerminal term(80, 25);
    TStatusApp app(term);
    term.PushKey(kbF7);
    term.PushKey(kbAltZ);
    term.PushKey(kbF2);            // the item has no key
    app.Pump();
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmFind, cmFind}));
    app.commands.clear();
    TView::DisableCommand(cmFind);
    term.PushKey(kbF7);
    app.Pump();
    EXPECT_TRUE(app.commands.empty());
    TView::EnableCommand(cmFind);
}

TEST(StatusLine, DrawsItemsWithShortcutAndDisabledColours) {
    THeadlessTerminal term(80, 25);
    TStatusApp app(term);
    app.Pump();
    EXPECT_EQ(term.RowText(24).substr(0, 22), " F2 Save  F7 Search   ");
    // Columns 1 and 2 are "F2", 4 is the S of Save and 10 the F of "F7": shortcuts get 0x3E, other
    // cells 0x30.
    const std::pair<int, std::uint8_t> attrs[] = {{0, 0x30}, {1, 0x3E}, {2, 0x3E}, {4, 0x30}, {10, 0x3E}, {21, 0x30}};
    for (auto [x, a] : attrs) EXPECT_EQ(term.AttrAt(x, 24), a) << "column " << x;
    TView::DisableCommand(cmSave);
    app.Idle();                     // the command-set broadcast redraws it
    app.Pump();
    // A disabled item loses its shortcut colour too: columns 1 and 4 now match.
    EXPECT_EQ(term.AttrAt(1, 24), 0x38);
    EXPECT_EQ(term.AttrAt(4, 24), 0x38);
    TView::EnableCommand(cmSave);
}

TEST(StatusLine, FollowsTheHelpContextOfTheModalView) {
    THeadlessTerminal term(80, 25);
    TStatusApp app(term);
    auto* w = new TWindow(TRect(10, 5, 40, 15), "About", 0);
    w->helpCtx = 0xF000;
    app.desktop->Insert(w);
    // The test asks for the update itself after the window changes the context, and again after
    // deleting it.
    app.statusLine->Update();
    app.Pump();
    EXPECT_EQ(term.RowText(24).substr(0, 18), " I About Author   ");
    term.PushKey(0x1769);
    app.Pump();
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmAboutAuthor}));
    app.desktop->Delete(w);
    app.statusLine->Update();
    app.Pump();
    EXPECT_EQ(term.RowText(24).substr(0, 9), " F2 Save ");
}

TEST(StatusLine, ClickSendsTheItemsCommand) {
    THeadlessTerminal term(80, 25);
    TStatusApp app(term);
    term.PushMouse(evMouseDown, {12, 24}, mbLeftButton);
    term.PushMouse(evMouseUp, {12, 24}, 0);
    term.PushMouse(evMouseDown, {3, 24}, mbLeftButton);   // press on Save, release off it
    term.PushMouse(evMouseMove, {40, 24}, mbLeftButton);
    term.PushMouse(evMouseUp, {40, 24}, 0);
    app.Pump();
    // Column 12 lies inside the Search item, so only that click gives a command.
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmFind}));
}
