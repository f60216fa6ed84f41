#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/window.h"
#include "viewstestapp.h"

namespace {

// A selectable view that logs what reaches it.
class TProbe : public TView {
public:
    TProbe(const TRect& r, std::string n, std::vector<std::string>& l, std::uint16_t opts = ofSelectable)
        : TView(r), name(std::move(n)), log(l) {
        options |= opts;
        eventMask |= evBroadcast;
    }
    void HandleEvent(TEvent& e) override {
        TView::HandleEvent(e);
        if (e.what == evKeyDown) log.push_back(name + ":key");
        bool focusNews = e.message.command == cmReceivedFocus || e.message.command == cmReleasedFocus;
        if (e.what == evBroadcast && !focusNews) log.push_back(name + ":bc" + std::to_string(e.message.command));
        if (e.what == evCommand && e.message.command == handles) ClearEvent(e);
    }
    std::string name;
    std::vector<std::string>& log;
    std::uint16_t handles = 0xFFFF;
};

// A window that ends its modal run on cmCancel, as dialogs do.
class TEndingWindow : public TWindow {
public:
    using TWindow::TWindow;
    void HandleEvent(TEvent& e) override {
        TWindow::HandleEvent(e);
        if (e.what == evCommand && e.message.command == cmCancel) {
            EndModal(cmCancel);
            ClearEvent(e);
        }
    }
};

struct TGroupFixture : ::testing::Test {
    std::vector<std::string> log;   // outlives the views that write to it
    THeadlessTerminal term{80, 25};
    TTestApp app{term};
    TWindow* win = nullptr;
    TProbe *a = nullptr, *b = nullptr, *c = nullptr;

    void SetUp() override {
        win = new TWindow(TRect(0, 0, 40, 12), "W", 1);
        a = new TProbe(TRect(1, 1, 10, 2), "a", log);
        b = new TProbe(TRect(1, 2, 10, 3), "b", log);
        c = new TProbe(TRect(1, 3, 10, 4), "c", log);
        win->Insert(a);
        win->Insert(b);
        win->Insert(c);
        app.desktop->Insert(win);
    }
};

}  // namespace

TEST_F(TGroupFixture, FirstSelectableIsFocusedAndTabFollowsInsertionOrder) {
    EXPECT_EQ(win->current, a);
    EXPECT_TRUE(a->GetState(sfFocused));
    const std::pair<TKeyCode, TView*> steps[] = {{kbTab, b}, {kbTab, c}, {kbTab, a}, {kbShiftTab, c}, {kbShiftTab, b}};
    for (auto [key, expected] : steps) {
        term.PushKey(key);
        app.Pump();
        EXPECT_EQ(win->current, expected);
        EXPECT_TRUE(expected->GetState(sfFocused | sfSelected));
    }
    EXPECT_FALSE(a->GetState(sfFocused));
}

TEST_F(TGroupFixture, FocusedEventsPassPreFocusedAndPostPhasesInOrder) {
    auto* pre = new TProbe(TRect(20, 1, 30, 2), "pre", log, ofPreProcess);
    auto* post = new TProbe(TRect(20, 2, 30, 3), "post", log, ofPostProcess);
    win->Insert(post);
    win->Insert(pre);
    app.Pump();   // the command-set broadcast of the new views' first idle step
    log.clear();
    term.PushKey('x');
    app.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"pre:key", "a:key", "post:key"}));
}

TEST_F(TGroupFixture, MouseGoesToTheViewUnderItAndSelectsIt) {
    term.PushMouse(evMouseDown, c->MakeGlobal({2, 0}), mbLeftButton);
    term.PushMouse(evMouseUp, c->MakeGlobal({2, 0}), 0);
    app.Pump();
    EXPECT_EQ(win->current, c);
}

TEST_F(TGroupFixture, BroadcastReachesEveryViewAndMessageNamesTheHandler) {
    Message(win, evBroadcast, 999, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a:bc999", "b:bc999", "c:bc999"}));
    b->handles = 777;
    c->handles = 777;
    EXPECT_EQ(Message(app.desktop, evCommand, 777, nullptr), nullptr);  // a is focused, not b
    win->SetCurrent(b);
    EXPECT_EQ(Message(app.desktop, evCommand, 777, nullptr), b);
}

TEST_F(TGroupFixture, CommandChangesAreBroadcastFromTheIdleStep) {
    app.Pump();
    log.clear();
    TView::DisableCommand(900);
    EXPECT_FALSE(TView::CommandEnabled(900));
    EXPECT_TRUE(log.empty());            // nothing until idle
    app.Idle();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:bc52"), 1);
    log.clear();
    app.Idle();                           // no change, no broadcast
    TView::DisableCommand(900);           // already disabled: no change either
    app.Idle();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](auto& s) { return s == "a:bc52"; }));
    TView::EnableCommand(900);
    app.Idle();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:bc52"), 1);
}

TEST_F(TGroupFixture, ModalRunEndsWithEndModalAndGivesFocusBack) {
    auto* dlg = new TEndingWindow(TRect(5, 5, 30, 12), "D", 0);
    auto* inside = new TProbe(TRect(1, 1, 5, 2), "in", log);
    dlg->Insert(inside);
    term.PushKey('q');
    term.PushKey(kbEsc);    // nobody ends on Esc; then cmClose from the status key ends it
    term.PushKey(kbAltF3);
    std::uint16_t r = app.ExecuteDialog(dlg, nullptr);
    EXPECT_EQ(r, cmCancel);
    EXPECT_LT(app.idleCalls, TTestApp::kMaxIdle);
    EXPECT_EQ(log.front(), "in:key");
    EXPECT_EQ(app.desktop->current, win);
    EXPECT_TRUE(a->GetState(sfFocused));
}

namespace {

// Fills its row with one letter, drawn through the clipping of every run.
class TLetterRow : public TView {
public:
    TLetterRow(const TRect& r, std::uint8_t letter) : TView(r), letter_(letter) {}
    void Draw() override { WriteChar(0, 0, letter_, 1, size.x); }

private:
    std::uint8_t letter_;
};

}  // namespace

// A row drawn behind other views: what they cover stays theirs, what a
// shadow falls on goes dark, the rest shows; also for a view that stands
// partly left of the screen.
TEST_F(TGroupFixture, ARowShowsOnlyWhereNothingStandsInFront) {
    auto* row = new TLetterRow(TRect(1, 5, 39, 6), 'R');
    win->Insert(row);
    auto* shadowed = new TView(TRect(10, 3, 20, 5));   // its shadow: row 5, columns 12-21
    shadowed->state |= sfShadow;
    app.desktop->Insert(shadowed);
    app.desktop->Insert(new TLetterRow(TRect(25, 5, 30, 6), 'G'));
    app.Pump();
    row->DrawView();
    term.Flush(app.screenBuffer);
    const std::uint8_t normal = term.AttrAt(1, 5);
    EXPECT_EQ(term.RowText(5).substr(1, 38), std::string(24, 'R') + "GGGGG" + std::string(9, 'R'));
    for (int x = 1; x < 39; ++x) {
        SCOPED_TRACE(x);
        const bool dark = x >= 12 && x < 22, covered = x >= 25 && x < 30;
        if (!covered) {
            EXPECT_EQ(term.AttrAt(x, 5), dark ? kShadowAttr : normal);
        }
    }

    auto* left = new TLetterRow(TRect(-3, 7, 5, 8), 'L');
    app.desktop->Insert(left);
    app.Pump();
    EXPECT_EQ(term.RowText(7).substr(0, 6), "LLLLL" + std::string(1, term.RowText(7)[5]));
    EXPECT_EQ(term.AttrAt(0, 7), term.AttrAt(4, 7));
}
