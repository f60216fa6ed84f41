/*
 * Checks how a view's colour number is looked up through its owners' palettes until it reaches an
 * application entry, and how that entry shows on the screen. The first two tests install a palette
 * whose entries hold their own numbers, so MapColor answers with the entry reached. The last two
 * use the default palette and compare real attributes.
 */
#include <gtest/gtest.h>

#include "system/cp866.h"

#include "ui/scrollbar.h"
#include "ui/window.h"
#include "viewstestapp.h"

namespace {

// An application palette whose entry n holds n, so a colour resolves to
// the number of the application entry it reaches.
TPalette IdentityPalette() {
    std::string s;
    // Starts at 1 because the string's first character becomes entry 1.
    for (int i = 1; i <= 255; ++i) s.push_back(static_cast<char>(i));
    return TPalette(s);
}

// Answers with the dialog palette whatever the palette field says, so the dialog case can leave
// Blue there and still expect entries from 32 up.
class TDialogLike : public TWindow {
public:
    using TWindow::TWindow;
    const TPalette& GetPalette() const override { return DialogPalette(); }
};

// The four cases use blocks of entries 8 apart: scroll bar colour 1 reaches 11, 19, 27 and 35.
struct TChainCase {
    const char* name;
    TWindowPalette palette;
    bool dialog;
    std::vector<int> frameEntries;      // frame colours 1..5
    std::vector<int> scrollBarEntries;  // scroll bar colours 1..3
};

}  // namespace

TEST(Palette, ResolvesThroughOwnerChainToApplicationEntries) {
    const TChainCase cases[] = {
        {"blue", TWindowPalette::Blue, false, {8, 8, 9, 9, 10}, {11, 12, 12}},
        {"cyan", TWindowPalette::Cyan, false, {16, 16, 17, 17, 18}, {19, 20, 20}},
        {"gray", TWindowPalette::Gray, false, {24, 24, 25, 25, 26}, {27, 28, 28}},
        {"dialog", TWindowPalette::Blue, true, {32, 32, 33, 33, 34}, {35, 36, 36}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THeadlessTerminal term(80, 25);
        TTestApp app(term);
        app.appPalette = IdentityPalette();
        TWindow* w = c.dialog ? new TDialogLike(TRect(0, 0, 30, 10), "T", 0) : new TWindow(TRect(0, 0, 30, 10), "T", 0);
        w->palette = c.palette;
        auto* bar = new TScrollBar(TRect(29, 1, 30, 9));
        w->Insert(bar);
        app.desktop->Insert(w);
        // Colours count from 1 and the vectors from 0, hence k - 1.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(w->frame->MapColor(k), c.frameEntries[k - 1]) << "frame " << k;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(bar->MapColor(k), c.scrollBarEntries[k - 1]) << "bar " << k;
    }
}

TEST(Palette, StandardViewsMapIntoTheirEntries) {
    THeadlessTerminal term(80, 25);
    TTestApp app(term);
    app.appPalette = IdentityPalette();
    // Status line colour k lands on entry k + 1, which is also why the pair 0x0301 below becomes
    // 0x0402.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(app.statusLine->MapColor(k), k + 1);
    EXPECT_EQ(app.desktop->background->MapColor(1), 1);
    // Outside the view's palette, and colour 0, give the error attribute.
    EXPECT_EQ(app.desktop->background->MapColor(2), kErrorAttr);
    EXPECT_EQ(app.statusLine->MapColor(0), kErrorAttr);
    // A pair maps both bytes.
    EXPECT_EQ(app.statusLine->GetColor(0x0301), 0x0402);
}

TEST(Palette, DefaultApplicationPaletteHasTheDocumentedEntries) {
    const TPalette& p = DefaultAppPalette();
    // Stops the test on a wrong size, before the loop indexes entries up to 100.
    ASSERT_EQ(p.Size(), kAppPaletteSize);
    const std::pair<int, int> spots[] = {{1, 0x1B}, {2, 0x30}, {8, 0x70}, {16, 0x3F}, {32, 0x4E}, {33, 0x70},
                                         {63, 0x0F}, {64, 0x30}, {70, 0x17}, {76, 0x1F}, {93, 0x4F},
                                         {94, 0x3F}, {100, 0x17}};
    for (auto [entry, attr] : spots) EXPECT_EQ(p[entry], attr) << "entry " << entry;
}

TEST(Palette, ReplacedApplicationPaletteShowsAfterRedraw) {
    THeadlessTerminal term(80, 25);
    TTestApp app(term);
    app.Pump();
    EXPECT_EQ(term.AttrAt(0, 24), 0x30);     // status line normal: entry 2
    EXPECT_EQ(term.CellAt(5, 5).ch, Cp866ToUnicode(kDesktopPattern));
    EXPECT_EQ(term.AttrAt(5, 5), 0x1B);
    // Works on a copy so that the other entries keep their values when it is assigned back.
    TPalette p = app.appPalette;
    p.Set(1, 0x2A);
    p.Set(2, 0x47);
    app.appPalette = p;
    // Cells already on the screen were drawn with the old entries, so they are drawn again before
    // the attributes are compared.
    app.Redraw();
    app.Pump();
    EXPECT_EQ(term.AttrAt(0, 24), 0x47);
    EXPECT_EQ(term.AttrAt(5, 5), 0x2A);
}
