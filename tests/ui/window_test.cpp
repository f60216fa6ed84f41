#include <gtest/gtest.h>

#include "system/cp866.h"

#include "ui/window.h"
#include "viewstestapp.h"

namespace {

// A window that cannot be smaller than 20 x 8.
class TLimitedWindow : public TWindow {
public:
    using TWindow::TWindow;
    void SizeLimits(TPoint& min, TPoint& max) override {
        TWindow::SizeLimits(min, max);
        min = {20, 8};
    }
};

struct TKeyStep {
    TKeyCode key;
    std::uint8_t mods;
};

struct TDragCase {
    const char* name;
    std::vector<TKeyStep> keys;   // after cmResize (Ctrl-F5)
    TRect expected;               // in desktop coordinates
};

}  // namespace

TEST(Window, MovesAndResizesByKeysWithinItsLimits) {
    const TDragCase cases[] = {
        {"move right and down", {{kbRight, 0}, {kbRight, 0}, {kbDown, 0}, {kbEnter, 0}}, TRect(12, 6, 42, 18)},
        {"escape puts it back", {{kbRight, 0}, {kbDown, 0}, {kbEsc, 0}}, TRect(10, 5, 40, 17)},
        {"grow with shift", {{kbRight, kbShift}, {kbDown, kbShift}, {kbEnter, 0}}, TRect(10, 5, 41, 18)},
        {"shrink stops at the minimum", {{kbLeft, kbShift}, {kbLeft, kbShift}, {kbUp, kbShift}, {kbUp, kbShift},
                                         {kbUp, kbShift}, {kbUp, kbShift}, {kbUp, kbShift}, {kbEnter, 0}},
         TRect(10, 5, 38, 13)},
        {"cannot leave the top", {{kbPgUp, 0}, {kbUp, 0}, {kbEnter, 0}}, TRect(10, 0, 40, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THeadlessTerminal term(80, 25);
        TTestApp app(term);
        auto* w = new TLimitedWindow(TRect(10, 5, 40, 17), "W", 0);
        app.desktop->Insert(w);
        term.PushKey(kbCtrlF5);
        for (auto k : c.keys) term.PushKey(k.key, k.mods);
        app.Pump();
        EXPECT_EQ(w->GetBounds(), c.expected);
        EXPECT_FALSE(w->GetState(sfDragging));
    }
}

TEST(Window, MovesAndResizesByMouseOnTheFrame) {
    THeadlessTerminal term(80, 25);
    TTestApp app(term);
    auto* w = new TLimitedWindow(TRect(10, 5, 40, 17), "W", 0);
    app.desktop->Insert(w);
    TPoint title = w->MakeGlobal({10, 0});
    term.PushMouse(evMouseDown, title, mbLeftButton);
    term.PushMouse(evMouseMove, title + TPoint{5, 3}, mbLeftButton);
    term.PushMouse(evMouseUp, title + TPoint{5, 3}, 0);
    app.Pump();
    EXPECT_EQ(w->GetBounds(), TRect(15, 8, 45, 20));

    TPoint corner = w->MakeGlobal({29, 11});
    term.PushMouse(evMouseDown, corner, mbLeftButton);
    term.PushMouse(evMouseMove, corner - TPoint{20, 10}, mbLeftButton);   // far below the minimum
    term.PushMouse(evMouseUp, corner - TPoint{20, 10}, 0);
    app.Pump();
    EXPECT_EQ(w->GetBounds(), TRect(15, 8, 35, 16));
}

TEST(Window, FrameShowsTitleAndIconsAndShadow) {
    THeadlessTerminal term(40, 12);
    struct TSmallApp : TTestApp {
        explicit TSmallApp(THeadlessTerminal& t) : TTestApp(t, false) {}
        TPoint MinScreenSize() const override { return {20, 6}; }
    } app(term);
    app.Initialize();
    auto* w = new TWindow(TRect(2, 1, 22, 6), "Ab", 3);
    app.desktop->Insert(w);
    app.Pump();
    // Desktop row 1 is screen row 1 (no menu bar).
    EXPECT_EQ(term.RowText(1).substr(2, 20), "\xC9\xCD[\xFE]\xCD Ab \xCD\xCD\xCD" "3\xCD[\x18]\xCD\xBB");
    EXPECT_EQ(term.AttrAt(2, 1), 0x7F);      // active frame: blue window entry 9
    EXPECT_EQ(term.AttrAt(4, 1), 0x7A);      // icons: entry 10
    EXPECT_EQ(term.RowText(5).substr(2, 20), "\xC8" + std::string(17, '\xCD') + "\xC4\xD9");
    // Shadow: two columns right, one row below, dark over the background pattern.
    EXPECT_EQ(term.CellAt(22, 2).ch, Cp866ToUnicode(kDesktopPattern));
    EXPECT_EQ(term.AttrAt(22, 2), kShadowAttr);
    EXPECT_EQ(term.AttrAt(23, 6), kShadowAttr);
    EXPECT_EQ(term.AttrAt(24, 2), 0x1B);

    // A second window in front covers the first and makes it passive.
    auto* w2 = new TWindow(TRect(10, 3, 30, 9), "Z", 0);
    app.desktop->Insert(w2);
    app.Pump();
    EXPECT_FALSE(w->GetState(sfActive));
    EXPECT_TRUE(w2->GetState(sfActive));
    EXPECT_EQ(term.CellAt(2, 1).ch, Cp866ToUnicode(0xDA));   // single line while passive
    EXPECT_EQ(term.AttrAt(2, 1), 0x70);
    EXPECT_EQ(term.CellAt(10, 3).ch, Cp866ToUnicode(0xC9));
}

TEST(Window, CloseIconAndZoomCommands) {
    THeadlessTerminal term(80, 25);
    TTestApp app(term);
    auto* w = new TWindow(TRect(10, 5, 40, 17), "W", 0);
    app.desktop->Insert(w);
    term.PushKey(kbF5);     // not a standard status key: nothing happens
    app.Pump();
    TEvent zoom;
    zoom.what = evCommand;
    zoom.message.command = cmZoom;
    app.PutEvent(zoom);
    app.Pump();
    EXPECT_EQ(w->GetBounds(), app.desktop->GetExtent());
    app.PutEvent(zoom);
    app.Pump();
    EXPECT_EQ(w->GetBounds(), TRect(10, 5, 40, 17));
    TPoint icon = w->MakeGlobal({3, 0});
    term.PushMouse(evMouseDown, icon, mbLeftButton);
    term.PushMouse(evMouseUp, icon, 0);
    app.Pump();
    EXPECT_EQ(app.desktop->IndexOf(w), -1);
}

TEST(Program, FollowsTerminalResizeAndShowsNoticeWhenTooSmall) {
    THeadlessTerminal term(80, 25);
    TTestApp app(term);
    term.PushResize(100, 30);
    app.Pump();
    EXPECT_EQ(app.size, (TPoint{100, 30}));
    EXPECT_EQ(app.statusLine->GetBounds(), TRect(0, 29, 100, 30));
    EXPECT_EQ(app.desktop->GetBounds(), TRect(0, 0, 100, 29));
    term.PushResize(30, 8);
    app.Pump();
    EXPECT_TRUE(app.ScreenTooSmall());
    EXPECT_EQ(term.RowText(0).substr(0, 18), "Terminal too small");
    term.PushResize(12, 4);   // narrower than the notice: it wraps at its blanks
    app.Pump();
    EXPECT_EQ(term.RowText(0), "Terminal too");
    EXPECT_EQ(term.RowText(1), "small: 40x12");
    EXPECT_EQ(term.RowText(2), "needed      ");
    term.PushResize(80, 25);
    app.Pump();
    EXPECT_FALSE(app.ScreenTooSmall());
    EXPECT_EQ(app.statusLine->GetBounds(), TRect(0, 24, 80, 25));
    EXPECT_EQ(term.CellAt(0, 0).ch, Cp866ToUnicode(kDesktopPattern));
}

namespace {

// A headless terminal that notes how long each wait for input may take.
class TWaitNotingTerminal : public THeadlessTerminal {
public:
    bool WaitEvent(TInputEvent& out, std::chrono::milliseconds timeout) override {
        waits.push_back(timeout.count());
        return THeadlessTerminal::WaitEvent(out, timeout);
    }
    std::vector<long long> waits;
};

}  // namespace

// Once the input after an event has run dry, the idle step runs before the
// program sleeps; asleep, it runs again on every timeout, which comes at
// the clock's next second.
TEST(Program, IdleRunsAsSoonAsTheInputRunsDry) {
    TWaitNotingTerminal term;
    TTestApp app(term);
    app.clock = [] {
        TDateTime t;
        t.hundredths = 40;
        return t;
    };
    term.PushKey('x');
    TEvent e;
    app.GetEvent(e);
    EXPECT_EQ(e.what, evKeyDown);
    app.GetEvent(e);
    EXPECT_EQ(e.what, evNothing);
    EXPECT_EQ(app.idleCalls, 1) << "before any wait";
    app.GetEvent(e);
    EXPECT_EQ(app.idleCalls, 2);
    EXPECT_EQ(term.waits, (std::vector<long long>{0, 0, 600}));
}
