// Moving a view's rows on the screen: only when every cell of the view
// reaches the screen uncovered, and then the rows and the display's hint
// say the same scroll.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/window.h"
#include "viewstestapp.h"

namespace {

// Each row shows its number, so a moved row tells where it came from.
class TNumberedRows : public TView {
public:
    using TView::TView;
    void Draw() override {
        for (int y = 0; y < size.y; ++y) WriteStr(0, y, "row " + std::to_string(y), 1);
    }
};

struct ViewScroll : ::testing::Test {
    THeadlessTerminal term{80, 25};
    TTestApp app{term};
    TWindow* win = nullptr;
    TNumberedRows* rows = nullptr;

    // A window holding the rows alone on the desktop.
    void Build() {
        while (app.desktop->Last() != app.desktop->background) app.desktop->Delete(app.desktop->Last());
        win = new TWindow(TRect(0, 0, 40, 12), "W", 1);
        rows = new TNumberedRows(TRect(1, 1, 39, 11));
        win->Insert(rows);
        app.desktop->Insert(win);
    }
    // The text of screen row y from column x, n cells.
    std::string Text(int x, int y, int n) const {
        std::string out;
        for (int i = 0; i < n; ++i) out += static_cast<char>(app.screenBuffer.At(x + i, y).ch);
        return out;
    }
};

}  // namespace

TEST_F(ViewScroll, RowsMoveOnlyWhenTheWholeViewIsUncovered) {
    const struct {
        const char* name;
        std::function<void()> setup;
        int by;
        bool moves;
    } cases[] = {
        {"uncovered, up", [] {}, 2, true},
        {"uncovered, down", [] {}, -3, true},
        {"by the view's height", [] {}, 10, false},
        {"a view in front inside the window", [this] { win->Insert(new TView(TRect(5, 4, 9, 5))); }, 1, false},
        {"a window in front", [this] { app.desktop->Insert(new TWindow(TRect(30, 8, 50, 14), "X", 2)); }, 1, false},
        // Its shadow falls on the first row of the view's last column.
        {"only a shadow", [this] { app.desktop->Insert(new TWindow(TRect(20, 0, 38, 1), "S", 3)); }, 1, false},
        {"the window locked", [this] { win->Lock(); }, 1, false},
        {"partly outside the window", [this] { rows->SetBounds(TRect(1, 1, 45, 11)); }, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        c.setup();
        app.screenBuffer.ClearDamage();
        const TPoint at = rows->MakeGlobal({0, 0});
        const std::string before = Text(at.x, at.y + 5, 5);
        EXPECT_EQ(rows->MoveShownRows(c.by), c.moves);
        if (win->Locked()) win->Unlock();
        const TScrollHint& hint = app.screenBuffer.ScrollHint();
        if (!c.moves) {
            EXPECT_EQ(hint.rows.by, 0);
            EXPECT_EQ(Text(at.x, at.y + 5, 5), before);
            continue;
        }
        EXPECT_EQ(hint.rows, (TRowScroll{at.y, at.y + 9, c.by}));
        EXPECT_EQ(hint.left, at.x);
        EXPECT_EQ(hint.right, at.x + 38);
        EXPECT_EQ(Text(at.x, at.y + 5, 5), "row " + std::to_string(5 + c.by));
        EXPECT_EQ(Text(at.x - 1, at.y + 5, 1), Text(at.x - 1, at.y + 4, 1)) << "the frame stays";
        EXPECT_LT(app.screenBuffer.DamageFirst(at.y + 5), app.screenBuffer.DamageLast(at.y + 5));
    }
}
