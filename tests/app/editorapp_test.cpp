// The application's screen, menus, toggles, prompt line, clock and ending
// on the headless terminal.

#include "system/cp866.h"
#include "tests/app/editorappfixture.h"

#include <filesystem>
#include <vector>

#include "app/clockview.h"
#include "app/editdesktop.h"
#include "app/editmenubar.h"
#include "app/editwindow.h"
#include "app/promptline.h"
#include "editor/editorcommands.h"
#include "editor/headerview.h"
#include "ui/menubar.h"
#include "text/linestore.h"

namespace {

// Needs an application built by Start; the reference is good until app.reset() at the latest.
TEditWindow& Window(TEditorApp& app) { return *app.EditDesktop->Window; }

std::string ItemText(TEditorApp& app, TKeyCode key) {
    TMenuItem* item = static_cast<TMenuView*>(Window(app).MenuBar)->HotKey(key);
    return item ? item->param : "<none>";
}

}  // namespace

// The rows of the layout and the colours of their cells, at two sizes.
TEST_F(EditorAppTest, ScreenLayoutAtAnySize) {
    // The lower rows are counted from the bottom: with h = 25 the frame ends on row 22, the prompt
    // line is row 23 and the status line row 24; with h = 43 they are 40, 41 and 42.
    for (auto [w, h] : {std::pair{80, 25}, std::pair{132, 43}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The name and the file must be there before Start, which builds the application that
        // shows them.
        CurFileName = dir / "msg.txt";
        dir.Write("msg.txt", "Hello\r\n");
        Start(w, h);
        // The clock reads the time in an idle call, so one has to pass before the first row is
        // compared.
        app->Idle();
        const std::string top = Row(0);
        EXPECT_EQ(top.substr(w - 10), " 12:34:56 ") << "clock in the last ten columns";
        // The cast matters where char is signed: there the byte C9 is -55 and would not equal
        // 0xC9.
        EXPECT_EQ(static_cast<std::uint8_t>(top[0]), 0xC9) << "active double frame";
        EXPECT_NE(top.find(CurFileName.substr(0, 40)), std::string::npos) << "title";
        EXPECT_EQ(Attr(0, 0), 0x1B) << "frame: entry 71";
        EXPECT_EQ(Attr(top.find(CurFileName), 0), 0x1E) << "title: entry 72";
        EXPECT_EQ(Attr(w - 5, 0), 0x1B) << "clock: entry 1";

        EXPECT_EQ(Row(1).substr(0, 60), "\xBA  File  Edit  Search  Paragraph  Block  Misc  Options  Help");
        EXPECT_EQ(Attr(2, 1), 0x30) << "menu bar: entry 64";
        EXPECT_EQ(Attr(3, 1), 0x3E) << "menu shortcut: entry 66";
        EXPECT_EQ(Row(2).substr(1, 5), "Hello");
        EXPECT_EQ(Attr(1, 2), 0x1F) << "text: entry 76";

        EXPECT_EQ(static_cast<std::uint8_t>(Row(h - 3)[0]), 0xC8) << "bottom frame line";
        EXPECT_EQ(Row(h - 3).substr(6, 5), " 1:1 ") << "indicator";
        EXPECT_EQ(Attr(8, h - 3), 0x1B) << "indicator: entry 71";

        EXPECT_EQ(Row(h - 2).substr(0, 13), "/home/point> ");
        EXPECT_EQ(Attr(0, h - 2), 0x0F);
        // Column 12 is the blank after the ">", and it already has the colour found at the end of
        // the row.
        EXPECT_EQ(Attr(12, h - 2), 0x01);
        EXPECT_EQ(Attr(w - 1, h - 2), 0x01);

        EXPECT_EQ(Row(h - 1).substr(0, 17), " F1 Help  F2 Save");
        EXPECT_EQ(Attr(0, h - 1), 0x30) << "status line: entry 2";
        EXPECT_EQ(Attr(1, h - 1), 0x3E) << "status shortcut: entry 4";
        EXPECT_EQ(terminal->Title(), "Palvor 1.60");
        // The next Start replaces the terminal first, so the application that runs on it has to be
        // gone by then.
        app.reset();
    }
}

// A resized terminal keeps the layout: the window fills the area above the
// prompt line, which stays on the second-last row, the clock in the corner.
TEST_F(EditorAppTest, ResizedTerminalKeepsTheLayout) {
    Start(80, 25);
    std::vector<std::string> failures;
    auto expectLayout = [&](int w, int h) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h) + ": ";
        auto expect = [&](bool ok, const std::string& what) {
            if (!ok) failures.push_back(size + what);
        };
        expect(app->screenBuffer.Width() == w && app->screenBuffer.Height() == h, "screen size");
        expect(static_cast<std::uint8_t>(Row(0)[0]) == 0xC9, "window's top-left corner at 0,0");
        expect(Row(0).substr(w - 10) == " 12:34:56 ", "clock in the last ten columns");
        expect(static_cast<std::uint8_t>(Row(h - 3)[0]) == 0xC8, "bottom frame line on row H-3");
        expect(static_cast<std::uint8_t>(Row(h - 3)[w - 1]) == 0xD9, "bottom-right corner at W-1");
        expect(Row(h - 2).substr(0, 13) == "/home/point> ", "prompt line on row H-2");
        expect(Row(h - 1).substr(0, 17) == " F1 Help  F2 Save", "status line on row H-1");
    };
    // Larger, then smaller than the start in both directions, then back to the size at the start.
    const std::pair<int, int> sizes[] = {{132, 43}, {60, 15}, {80, 25}};
    for (auto [w, h] : sizes) {
        // Resize and check are separate steps because one step runs per idle call: the loop has to
        // handle the resize event in between. Width and height are copied into the steps, which
        // run in RunLoop, when the loop variables are gone.
        app->steps.push_back([&, w = w, h = h] { terminal->PushResize(w, h); });
        app->steps.push_back([&, w = w, h = h] { expectLayout(w, h); });
    }
    RunLoop();
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST_F(EditorAppTest, PromptLineFollowsTheDirectoryReports) {
    StartDir = "/";
    Start();
    EXPECT_EQ(Row(23).substr(0, 3), "/> ");
    const struct {
        std::string reported, shown;
    } cases[] = {{"/usr/local/", "/usr/local> "}, {"/srv", "/srv> "}, {"/", "/> "}};
    // A slash at the end is dropped before the "> ", except for the root, where it is the whole
    // name.
    for (const auto& c : cases) {
        std::string dirName = c.reported;
        Message(app.get(), evBroadcast, cmDirectoryChanged, &dirName);
        EXPECT_EQ(Row(23).substr(0, c.shown.size()), c.shown) << c.reported;
    }
}

// Each submenu opens with its Alt-letter and lists its items in order.
TEST_F(EditorAppTest, MenusOpenWithAltLettersAndListTheirItems) {
    const struct {
        TKeyCode key;
        std::vector<std::string> items;
    } menus[] = {
        {kbAltF, {"New", "Open", "Save", "Save as...", "Game", "Exit"}},
        {kbAltE, {"Undo", "Copy", "Paste", "Cut", "Paste From...", "Paste As UUE", "Clear"}},
        {kbAltS, {"Find...", "Replace...", "Search again", "Reversed search", "Go to line number..."}},
        {kbAltP, {"Justify", "Right", "Left", "Center", "Margins..."}},
        {kbAltB, {"Move", "Copy", "Indent", "Unindent", "Uppercase", "Lowercase"}},
        {kbAltM, {"Insert date", "Insert time", "Duplicate line", "ASCII Table", "Line Drawing"}},
        {kbAltO, {"Colors...", "Macros...", "Options...", "Auto wrap", "Justify on wrap", "Line highlight",
                  "Column highlight", "Header", "Clock"}},
        {kbAltH, {"Keys...", "About..."}},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.items.front());
        Start();
        std::string screen;
        terminal->PushKey(menu.key, kbAltShift);
        // The screen has to be copied while the menu is open, which is the case inside the step;
        // after RunLoop it would be too late.
        app->steps.push_back([&] {
            for (int y = 0; y < 25; ++y) screen += terminal->RowText(y) + "\n";
            terminal->PushKey(kbEsc);
            terminal->PushKey(kbEsc);
        });
        RunLoop();
        // Each search starts behind the item found before, so the order is checked too: "Paste
        // From..." must come after "Cut", not just anywhere.
        std::size_t at = 0;
        for (const std::string& item : menu.items) {
            const std::size_t found = screen.find(item, at);
            ASSERT_NE(found, std::string::npos) << item << "\n" << screen;
            at = found + item.size();
        }
        app.reset();
    }
}

TEST_F(EditorAppTest, F10OpensTheMenuBar) {
    Start();
    std::string screen;
    terminal->PushKey(kbF10);
    // Enter opens the first submenu, File, to which "Save as..." belongs.
    terminal->PushKey(kbEnter);
    app->steps.push_back([&] {
        for (int y = 0; y < 25; ++y) screen += terminal->RowText(y) + "\n";
        terminal->PushKey(kbEsc);
        terminal->PushKey(kbEsc);
    });
    RunLoop();
    EXPECT_NE(screen.find("Save as...       "), std::string::npos) << screen;
    EXPECT_NE(screen.find("Alt-F9"), std::string::npos) << screen;
}

// The toggles flip their option and show it as "On"/"Off".
TEST_F(EditorAppTest, TogglesFlipTheirOptionAndItemText) {
    const struct {
        std::uint16_t command;
        TKeyCode key;
        std::uint8_t TEditorOptions::*option;
    } toggles[] = {
        {cmAutoWrap, kbToggleAutoWrap, &TEditorOptions::AutoWrap},
        {cmJustifyOnWrap, kbToggleJustifyOnWrap, &TEditorOptions::JustifyOnWrap},
        {cmLineHighlight, kbToggleLineHighlight, &TEditorOptions::LineHighlight},
        {cmColumnHighlight, kbToggleColumnHighlight, &TEditorOptions::ColumnHighlight},
        {cmHeader, kbToggleHeader, &TEditorOptions::ShowHeader},
        {cmClock, kbToggleClock, &TEditorOptions::ShowClock},
    };
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.command);
        EditorOptions = DefaultEditorOptions();
        // Set before Start, so the item text has to come from the option; the defaults will not
        // do, as ShowHeader starts at 0.
        EditorOptions.*t.option = 1;
        Start();
        EXPECT_EQ(ItemText(*app, t.key), "On");
        Command(t.command);
        EXPECT_EQ(EditorOptions.*t.option, 0);
        EXPECT_EQ(ItemText(*app, t.key), "Off");
        Command(t.command);
        EXPECT_EQ(EditorOptions.*t.option, 1);
        EXPECT_EQ(ItemText(*app, t.key), "On");
        app.reset();
    }
}

TEST_F(EditorAppTest, CtrlHTogglesTheHeader) {
    Start();
    ASSERT_EQ(EditorOptions.ShowHeader, 0);
    terminal->PushKey(kbCtrlH);
    RunLoop();
    EXPECT_EQ(EditorOptions.ShowHeader, 1);
    EXPECT_TRUE(HeaderView->GetState(sfVisible));
}

TEST_F(EditorAppTest, ClockOffHidesItAtOnce) {
    EditorOptions.ShowClock = 1;
    Start();
    app->Idle();
    ASSERT_EQ(Row(0).substr(70), " 12:34:56 ");
    // No idle call follows before the checks: the command itself has to clear the corner.
    Command(cmClock);
    EXPECT_FALSE(ClockView->GetState(sfVisible));
    EXPECT_EQ(Row(0).find("12:34:56"), std::string::npos) << Row(0);
}

TEST_F(EditorAppTest, ClockOffAtStartIsNeverDrawnOrRead) {
    EditorOptions.ShowClock = 0;
    Start();
    int reads = 0;
    app->clock = [&] { ++reads; return now; };
    app->Idle();
    app->Idle();
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Row(0).find("12:34:56"), std::string::npos);
    Command(cmClock);
    app->Idle();
    EXPECT_EQ(Row(0).substr(70), " 12:34:56 ");
}

// The time is renewed only when the second changed, also across 59 -> 0.
TEST_F(EditorAppTest, ClockRenewsWhenTheSecondChanges) {
    EditorOptions.ShowClock = 1;
    Start();
    // In the second step the minute goes from 0 to 1 but the second stays 0, and the old text
    // stays too: the seconds alone are compared. From 59 to 0 they differ, so 09:06:00 appears.
    const struct {
        int hour, minute, second;
        std::string shown;
    } steps[] = {
        {0, 0, 0, "00:00:00"},   // midnight, first call
        {0, 1, 0, "00:00:00"},   // same second: not renewed
        {9, 5, 1, "09:05:01"},
        {9, 5, 59, "09:05:59"},
        {9, 6, 0, "09:06:00"},   // the wrap still counts as a change
    };
    for (const auto& s : steps) {
        now.hour = s.hour;
        now.minute = s.minute;
        now.second = s.second;
        app->Idle();
        EXPECT_EQ(ClockView->TimeStr, s.shown) << s.hour << ":" << s.minute << ":" << s.second;
        // The clock starts in column 70 with a blank, so the time itself fills columns 71 to 78.
        EXPECT_EQ(Row(0).substr(71, 8), s.shown);
    }
}

TEST_F(EditorAppTest, ClockCannotBeDraggedIntoTheOuterColumns) {
    EditorOptions.ShowClock = 1;
    Start();
    // Grabbed five columns from its left edge at 70 and pulled to column 0, the clock would start
    // at -5; it stops at 2.
    terminal->PushMouse(evMouseDown, {75, 0}, mbLeftButton);
    terminal->PushMouse(evMouseMove, {0, 0}, mbLeftButton);
    terminal->PushMouse(evMouseUp, {0, 0}, 0);
    RunLoop();
    EXPECT_EQ(ClockView->origin.x, 2);
    app.reset();
    Start();
    // Here the left edge would follow to 78. The sum of origin and width is the first column
    // behind the clock, so 78 leaves columns 78 and 79 free.
    terminal->PushMouse(evMouseDown, {71, 0}, mbLeftButton);
    terminal->PushMouse(evMouseMove, {79, 3}, mbLeftButton);
    terminal->PushMouse(evMouseUp, {79, 3}, 0);
    RunLoop();
    EXPECT_EQ(ClockView->origin.x + ClockView->size.x, 78);
}

TEST_F(EditorAppTest, WindowIsNeverSmallerThan29x9AndZoomsToIt) {
    Start();
    TEditWindow& window = Window(*app);
    TPoint min, max;
    window.SizeLimits(min, max);
    EXPECT_EQ(min, (TPoint{29, 9}));
    // The window fills the desktop at the start, so the first zoom makes it small and the second
    // restores it. The height 23 is the 25 rows less the prompt and status lines.
    Command(cmZoom);
    EXPECT_EQ(window.GetBounds(), TRect(0, 0, 29, 9));
    Command(cmZoom);
    EXPECT_EQ(window.GetBounds(), TRect(0, 0, 80, 23));
    // A request below the minimum is raised to it: 5 x 3 becomes 29 x 9.
    window.Locate(TRect(0, 0, 5, 3));
    EXPECT_EQ(window.size, (TPoint{29, 9}));
}

// Alt-F3 (cmClose) goes through the editor's quit handling: the save
// prompt in its rectangle; Esc there keeps the window.
TEST_F(EditorAppTest, CloseAsksTheEditorToQuit) {
    Start();
    EditorView->Doc.Modified = true;
    // The prompt's rectangle is relative to the desktop, while Row counts from the screen's
    // corner, hence the desktop's origin is added.
    const TRect box = EditorView->SavePromptBounds();
    const int top = app->desktop->origin.y + box.a.y;
    const int left = app->desktop->origin.x + box.a.x;
    std::vector<std::string> shown;
    terminal->PushKey(kbAltF3);
    app->steps.push_back([&] {
        for (int y = top; y < top + box.b.y - box.a.y; ++y) shown.push_back(Row(y).substr(left, 40));
        terminal->PushKey(kbEsc);
    });
    RunLoop();
    // Eight rows prove that the step ran and allow the indexes up to 5 below.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_NE(shown[0].find("Warning"), std::string::npos) << shown[0];
    EXPECT_NE(shown[2].find("File Was Modified."), std::string::npos) << shown[2];
    EXPECT_NE(shown[3].find("Save?"), std::string::npos) << shown[3];
    EXPECT_NE(shown[5].find("Yes"), std::string::npos) << shown[5];
    EXPECT_NE(Window(*app).owner, nullptr) << "the window stays";
    EXPECT_TRUE(EditorView->Doc.Modified);

    EditorView->Doc.Modified = false;
    // The first run ended by counting idle calls past 50; the second starts the count again. Its
    // step fails the test at the first idle call, so Alt-F3 on an unmodified text has to end the
    // loop before that.
    app->idleAfterScript = 0;
    terminal->PushKey(kbAltF3);
    app->steps.push_back([&] { FAIL() << "the loop should have ended"; });
    RunLoop();
}

TEST_F(EditorAppTest, TerminationRescuesAModifiedText) {
    CurFileName = dir / "msg.txt";
    dir.Write("msg.txt", "Old\r\n");
    Start();
    // Changed in WorkLine directly, without a key, so Modified has to be set by hand to mark the
    // text as unsaved.
    WorkLine = TextFromCp866("Typed but not saved");
    EditorView->Doc.Modified = true;
    // The application's own Terminate does the rescue; the one the fixture ends its loop with,
    // TApplication::Terminate, leaves it out.
    app->Terminate();
    EXPECT_EQ(TTestDir::Read(dir / "msg.txt.save").substr(0, 19), "Typed but not saved");
    EXPECT_EQ(TTestDir::Read(dir / "msg.txt"), "Old\r\n");
}

TEST_F(EditorAppTest, TerminationWritesNothingForAnUnchangedText) {
    CurFileName = dir / "msg.txt";
    dir.Write("msg.txt", "Old\r\n");
    Start();
    app->Terminate();
    EXPECT_FALSE(std::filesystem::exists(dir / "msg.txt.save"));
}
