// Scrolling a view's content on the screen: its rows are moved in the
// screen buffer, so that only the rows coming in are drawn (and the display
// is told of the scroll).

#include <cstdlib>

#include "terminal/screenbuffer.h"
#include "ui/group.h"
#include "ui/view.h"

namespace {

// The rectangle in screen coordinates.
TRect GlobalBounds(const TView* v) {
    const TPoint a = v->MakeGlobal({0, 0});
    return TRect(a, a + v->size);
}

bool Meet(const TRect& r, const TRect& s) { return r.a.x < s.b.x && s.a.x < r.b.x && r.a.y < s.b.y && s.a.y < r.b.y; }

// Whether any view in front of `child` inside g covers part of `r`, with its shadow.
bool CoveredInGroup(const TGroup* g, const TView* child, const TRect& r) {
    const auto& kids = g->Children();
    for (auto i = static_cast<std::size_t>(g->IndexOf(child) + 1); i < kids.size(); ++i) {
        const TView* f = kids[i];
        if (!(f->state & sfVisible)) continue;
        TRect covered = GlobalBounds(f);
        if (f->state & sfShadow) covered.Union(TRect(covered.a + kShadowSize, covered.b + kShadowSize));
        if (Meet(covered, r)) return true;
    }
    return false;
}

}  // namespace

bool TView::MoveShownRows(int by) {
    if (by == 0 || std::abs(by) >= size.y || !Exposed() || !owner) return false;
    const TRect mine = GlobalBounds(this);
    const TView* child = this;
    const TGroup* g = owner;
    for (;; child = g, g = g->owner) {
        if (!(g->state & sfVisible) || g->Locked()) return false;
        TRect inside = GlobalBounds(g);
        inside.Intersect(mine);
        if (!(inside == mine) || CoveredInGroup(g, child, mine)) return false;
        if (!g->owner) break;
    }
    TScreenBuffer* screen = g->screen;
    if (!screen || mine.b.x > screen->Width() || mine.b.y > screen->Height() || mine.a.x < 0 || mine.a.y < 0)
        return false;
    screen->MoveRows(mine.a.x, mine.b.x, TRowScroll{mine.a.y, mine.b.y - 1, by});
    return true;
}
