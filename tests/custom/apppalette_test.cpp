// The application palette's built-in colours, and how every view of the
// program reaches its entries through its real owners.

#include "tests/app/editorappfixture.h"

#include <memory>
#include <vector>

#include "app/clockview.h"
#include "app/editdesktop.h"
#include "app/editwindow.h"
#include "controls/asciichart.h"
#include "editor/headerview.h"
#include "editor/indicator.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/menubox.h"
#include "ui/scrollbar.h"

namespace {

// The built-in colours, entry 1 first.
constexpr std::uint8_t kDefaults[kAppPaletteSize] = {
    0x1B, 0x30, 0x38, 0x3E, 0x0F, 0x08, 0x0E, 0x70, 0x7F, 0x7A,  //   1-10
    0x13, 0x13, 0x70, 0x7F, 0x7E, 0x3F, 0x70, 0x7F, 0x02, 0x13,  //  11-20
    0x13, 0x3E, 0x21, 0x3F, 0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70,  //  21-30
    0x7F, 0x4E, 0x70, 0x70, 0x13, 0x13, 0x70, 0x70, 0x7F, 0x7E,  //  31-40
    0x07, 0x0B, 0x30, 0x08, 0x0E, 0x78, 0x30, 0x3F, 0x3E, 0x30,  //  41-50
    0x03, 0x30, 0x0F, 0x70, 0x31, 0x31, 0x30, 0x03, 0x31, 0x31,  //  51-60
    0x03, 0x3E, 0x0F, 0x30, 0x38, 0x3E, 0x0F, 0x08, 0x0E, 0x17,  //  61-70
    0x1B, 0x1E, 0x1F, 0x1B, 0x1F, 0x1F, 0x30, 0x1F, 0x3F, 0x03,  //  71-80
    0x1A, 0x12, 0x1E, 0x1C, 0x1B, 0x18, 0x19, 0x1A, 0x1B, 0x1C,  //  81-90
    0x1D, 0x1E, 0x4F, 0x3F, 0x1B, 0x1B, 0x30, 0x1E, 0x3E, 0x17,  //  91-100
};

// An application palette whose entry k holds k, so a mapped colour is the
// entry number it reached.
TPalette NumberedPalette() {
    // The first byte becomes entry 1, because palettes count from 1 while the string counts from
    // 0. Numbers up to 100 fit in a char whether or not it is signed.
    std::string bytes;
    for (int k = 1; k <= kAppPaletteSize; ++k) bytes.push_back(static_cast<char>(k));
    return TPalette(bytes);
}

// The entries colours 1..n of `view` resolve to.
std::vector<int> Resolved(const TView& view, int n) {
    // MapColor goes up through the view's owners, so the view must already be inserted where it
    // belongs; otherwise the numbers say nothing about the real program.
    std::vector<int> out;
    for (int c = 1; c <= n; ++c) out.push_back(view.MapColor(static_cast<std::uint8_t>(c)));
    return out;
}

// Looks at direct children only and returns the first of type T, or null if there is none, so
// callers assert before use. The group still owns the view.
template <typename T>
T* ChildOf(TGroup& group) {
    for (TView* v : group.Children())
        if (auto* t = dynamic_cast<T*>(v)) return t;
    return nullptr;
}

// Both ends are included: Range(64, 69) gives six entries, one for each colour of a menu.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int k = first; k <= last; ++k) out.push_back(k);
    return out;
}

TEST(AppPalette, BuiltInColoursHaveTheirEntries) {
    // An ASSERT, since the loop below indexes up to the full size and would make no sense on a
    // shorter palette.
    ASSERT_EQ(DefaultAppPalette().Size(), kAppPaletteSize);
    for (int k = 1; k <= kAppPaletteSize; ++k)
        EXPECT_EQ(DefaultAppPalette()[k], kDefaults[k - 1]) << "entry " << k;
}

class AppPaletteViews : public EditorAppTest {
protected:
    // The numbered palette goes in after Start, so it replaces whatever palette the program set up
    // for itself while starting.
    void SetUp() override {
        Start();
        app->appPalette = NumberedPalette();
    }
    TEditWindow& Window() { return *app->EditDesktop->Window; }
};

TEST_F(AppPaletteViews, EditorWindowAndItsViews) {
    TEditWindow& w = Window();
    // These fourteen numbers are the key to the views below. Frame colour 4 gives 72, which stands
    // eighth here, so the frame reaches it through window colour 8; the editor's 76 and 77 are
    // window colours 6 and 7.
    EXPECT_EQ(Resolved(w, 14), (std::vector<int>{70, 71, 73, 74, 75, 76, 77, 72, 64, 65, 66, 67, 68, 69}));
    ASSERT_NE(w.frame, nullptr);
    EXPECT_EQ(Resolved(*w.frame, 5), (std::vector<int>{70, 70, 71, 72, 73}));
    ASSERT_NE(w.MenuBar, nullptr);
    EXPECT_EQ(Resolved(*w.MenuBar, 6), Range(64, 69));
    ASSERT_NE(EditorView, nullptr);
    EXPECT_EQ(Resolved(*EditorView, 2), (std::vector<int>{76, 77}));
    auto* indicator = ChildOf<TPositionIndicator>(w);
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(Resolved(*indicator, 2), (std::vector<int>{71, 73}));
    auto* bar = ChildOf<TScrollBar>(w);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Resolved(*bar, 3), (std::vector<int>{74, 75, 75}));
    // Entry 80 is not among the window's fourteen colours, so the header names its entry itself
    // instead of mapping through the window.
    EXPECT_EQ(THeaderView::HeaderColorEntry, 80);
}

// A pull-down box opened by the window's menu bar lives in the window.
TEST_F(AppPaletteViews, MenuBoxesOfTheWindowsMenuBar) {
    TEditWindow& w = Window();
    auto* box = new TMenuBox(TRect(2, 2, 20, 6), w.MenuBar->menu, w.MenuBar);
    // The box is inserted into the window, not the desktop, because its owner decides which
    // entries it reaches. It must match the menu bar's 64 to 69.
    w.Insert(box);
    EXPECT_EQ(Resolved(*box, 6), Range(64, 69));
    w.Delete(box);
}

TEST_F(AppPaletteViews, StatusLineAndClock) {
    ASSERT_NE(app->statusLine, nullptr);
    // The status line's six colours begin at entry 2; entry 1 belongs to the clock, checked below.
    EXPECT_EQ(Resolved(*app->statusLine, 6), Range(2, 7));
    ASSERT_NE(ClockView, nullptr);
    EXPECT_EQ(ClockView->MapColor(1), 1);
}

TEST_F(AppPaletteViews, DialogsAndTheirButtons) {
    auto* dialog = new TDialog(TRect(0, 0, 30, 10), "Test");
    auto* button = new TButton(TRect(2, 2, 12, 4), "O~K~", cmOK, bfDefault);
    // Button into dialog, then dialog into desktop: the chain of owners must be complete before
    // any colour is resolved.
    dialog->Insert(button);
    app->desktop->Insert(dialog);
    EXPECT_EQ(Resolved(*dialog, 32), Range(32, 63));
    // Dialog colour c is entry 31 + c, so the button's 41 is dialog colour 10, and its 63 and 62
    // are dialog colours 32 and 31, the last two.
    EXPECT_EQ(Resolved(*button, 8), (std::vector<int>{41, 42, 43, 44, 45, 63, 62, 46}));
    app->desktop->Delete(dialog);
}

TEST_F(AppPaletteViews, AsciiChartWindowAndItsFrame) {
    auto* chart = new TAsciiChartWindow();
    app->desktop->Insert(chart);
    // Window colour c is entry 7 + c. The frame's 8, 8, 9, 9, 10 below are therefore window
    // colours 1, 1, 2, 2 and 3.
    EXPECT_EQ(Resolved(*chart, 8), Range(8, 15));
    ASSERT_NE(chart->frame, nullptr);
    EXPECT_EQ(Resolved(*chart->frame, 5), (std::vector<int>{8, 8, 9, 9, 10}));
    app->desktop->Delete(chart);
}

// A saved palette shorter than 100 entries leaves the rest built in; one
// longer is cut.
TEST(AppPalette, SavedPaletteOverTheBuiltInOne) {
    const TPalette shortOne = AppPaletteFrom("\x01\x02");
    ASSERT_EQ(shortOne.Size(), kAppPaletteSize);
    EXPECT_EQ(shortOne[1], 0x01);
    EXPECT_EQ(shortOne[2], 0x02);
    // Starts at 3 because the two saved bytes replaced entries 1 and 2; the rest must equal the
    // built-in table.
    for (int k = 3; k <= kAppPaletteSize; ++k) EXPECT_EQ(shortOne[k], kDefaults[k - 1]) << "entry " << k;
    // Of 120 equal bytes the first 100 remain; comparing whole palettes checks the length along
    // with the colours.
    EXPECT_EQ(AppPaletteFrom(std::string(120, '\x44')), TPalette(std::string(100, '\x44')));
}

}  // namespace
