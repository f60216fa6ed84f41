// Drawing of views: clipping against owners and the views in front, colour
// mapping through the palette chain, and the cursor.

#include <algorithm>

#include "ui/group.h"
#include "ui/view.h"

namespace {

// Receives the uncovered pieces [x1, x2) of one screen row (global
// columns); `shadow` says the piece lies under a shadow. It only refers to
// the callable: a row is clipped for every run a view writes, too often to
// allocate a std::function each time.
class TRunSink {
public:
    template <class F>
    explicit TRunSink(F& f)
        : target_(&f), call_([](void* t, int x1, int x2, bool shadow) { (*static_cast<F*>(t))(x1, x2, shadow); }) {}
    void operator()(int x1, int x2, bool shadow) const { call_(target_, x1, x2, shadow); }

private:
    void* target_;
    void (*call_)(void*, int, int, bool);
};

// Each step knows the global position of the group it clips in (`at`), so
// no view's position is worked out again through its owners.

void ClimbFrom(TGroup* g, TPoint at, int y, int x1, int x2, bool shadow, const TRunSink& sink);

void ClipInGroup(TGroup* g, TPoint at, std::size_t i, int y, int x1, int x2, bool shadow, const TRunSink& sink);

// Whether the shadow of f (standing at global a, reaching to b) meets the
// run [x1, x2) of row y; where it lies on the row goes to [sx1, sx2).
bool ShadowMeets(const TView* f, TPoint a, TPoint b, int y, int x1, int x2, int& sx1, int& sx2) {
    if (!(f->state & sfShadow)) return false;
    if (y >= a.y + kShadowSize.y && y < b.y) { sx1 = b.x; sx2 = b.x + kShadowSize.x; }
    else if (y >= b.y && y < b.y + kShadowSize.y) { sx1 = a.x + kShadowSize.x; sx2 = b.x + kShadowSize.x; }
    else return false;
    return sx1 < x2 && sx2 > x1;
}

// Splits the run by the shadow of subview i of g, then goes on with the
// views in front of it.
void ClipByShadow(TGroup* g, TPoint at, std::size_t i, int y, int x1, int x2, bool shadow, const TRunSink& sink) {
    if (x1 >= x2) return;
    const TView* f = g->Children()[i];
    const TPoint a = at + f->origin;
    int sx1 = 0, sx2 = 0;
    if (ShadowMeets(f, a, a + f->size, y, x1, x2, sx1, sx2)) {
        ClipInGroup(g, at, i + 1, y, x1, std::min(x2, sx1), shadow, sink);
        ClipInGroup(g, at, i + 1, y, std::max(x1, sx1), std::min(x2, sx2), true, sink);
        ClipInGroup(g, at, i + 1, y, std::max(x1, sx2), x2, shadow, sink);
        return;
    }
    ClipInGroup(g, at, i + 1, y, x1, x2, shadow, sink);
}

// Splits the run by the visible subviews of g from index i on (those in
// front of the view being drawn) and passes the uncovered pieces up. The
// views that miss the row, mostly all of them, are passed over in a loop.
void ClipInGroup(TGroup* g, TPoint at, std::size_t i, int y, int x1, int x2, bool shadow, const TRunSink& sink) {
    if (x1 >= x2) return;
    const auto& kids = g->Children();
    for (; i < kids.size(); ++i) {
        const TView* f = kids[i];
        if (!(f->state & sfVisible)) continue;
        const TPoint a = at + f->origin;
        const TPoint b = a + f->size;
        if (y >= a.y && y < b.y && a.x < x2 && b.x > x1) {
            ClipByShadow(g, at, i, y, x1, std::min(x2, a.x), shadow, sink);
            ClipByShadow(g, at, i, y, std::max(x1, b.x), x2, shadow, sink);
            return;
        }
        int sx1 = 0, sx2 = 0;
        if (ShadowMeets(f, a, b, y, x1, x2, sx1, sx2)) {
            ClipByShadow(g, at, i, y, x1, x2, shadow, sink);
            return;
        }
    }
    ClimbFrom(g, at, y, x1, x2, shadow, sink);
}

// Clips the run to group g (standing at global `at`) itself and continues
// with g's owner. A locked group takes note that it has to draw when
// unlocked.
void ClimbFrom(TGroup* g, TPoint at, int y, int x1, int x2, bool shadow, const TRunSink& sink) {
    if (!(g->state & sfVisible)) return;
    if (g->Locked()) {
        g->DrawView();  // records the pending draw
        return;
    }
    if (y < at.y || y >= at.y + g->size.y) return;
    x1 = std::max(x1, at.x);
    x2 = std::min(x2, at.x + g->size.x);
    if (x1 >= x2) return;
    if (!g->owner) {
        if (g->screen) sink(x1, x2, shadow);
        return;
    }
    ClipInGroup(g->owner, at - g->origin, static_cast<std::size_t>(g->owner->IndexOf(g) + 1), y, x1, x2, shadow,
                sink);
}

// Runs the sink over the uncovered pieces of row y, columns [x, x+count)
// of view v (view coordinates), which stands at global `at`.
void VisitRow(const TView* v, TPoint at, int x, int y, int count, const TRunSink& sink) {
    if (!(v->state & sfVisible) || y < 0 || y >= v->size.y) return;
    int x1 = std::max(x, 0), x2 = std::min(x + count, v->size.x);
    if (x1 >= x2) return;
    const int gx1 = at.x + x1, gx2 = at.x + x2, gy = at.y + y;
    auto* self = const_cast<TView*>(v);
    if (!v->owner) {
        if (TGroup* root = self->AsGroup(); root && root->screen) sink(gx1, gx2, false);
        return;
    }
    ClipInGroup(v->owner, at - v->origin, static_cast<std::size_t>(v->owner->IndexOf(v) + 1), gy, gx1, gx2, false,
                sink);
}

TScreenBuffer* ScreenOf(const TView* v) {
    while (v->owner) v = v->owner;
    const TGroup* root = v->AsGroup();
    return root ? root->screen : nullptr;
}

}  // namespace

void TView::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, ' ', MapColor(1), size.x);
    WriteLine(0, 0, size.x, size.y, b);
}

void TView::DrawView() {
    if (!Exposed()) return;
    // A locked group on the way up (or this one) draws everything later.
    for (TView* v = this; v; v = v->owner) {
        TGroup* g = v->AsGroup();
        if (g && g->Locked()) {
            g->NoteDeferredDraw();
            return;
        }
    }
    Draw();
}

bool TView::Exposed() const { return (state & sfExposed) && (state & sfVisible) && size.x > 0 && size.y > 0; }

bool TView::IsCellVisible(int x, int y) const {
    bool visible = false;
    auto take = [&](int, int, bool shadow) { visible = !shadow; };
    VisitRow(this, MakeGlobal({0, 0}), x, y, 1, TRunSink(take));
    return visible && Exposed();
}

void TView::WriteRun(int x, int y, int count, const TCell* cells) {
    if (!Exposed()) return;
    TScreenBuffer* screen = ScreenOf(this);
    if (!screen) return;
    const TPoint at = MakeGlobal({0, 0});
    const int originX = at.x + x, gy = at.y + y;
    auto put = [&](int x1, int x2, bool shadow) {
        const TCell* src = cells + (x1 - originX);
        if (!shadow) {
            screen->PutRun(x1, gy, src, x2 - x1);
            return;
        }
        TCell dark[kMaxViewWidth];
        int n = std::min(x2 - x1, kMaxViewWidth);
        for (int i = 0; i < n; ++i) dark[i] = TCell{src[i].ch, kShadowAttr};
        screen->PutRun(x1, gy, dark, n);
    };
    VisitRow(this, at, x, y, count, TRunSink(put));
}

void TView::WriteBuf(int x, int y, int w, int h, const TCell* buf) {
    for (int row = 0; row < h; ++row) WriteRun(x, y + row, w, buf + static_cast<std::size_t>(row) * w);
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
    w = std::min(w, kMaxViewWidth);
    const TCell* cells = buf.Data(w);
    for (int row = 0; row < h; ++row) WriteRun(x, y + row, w, cells);
}

void TView::WriteChar(int x, int y, std::uint8_t ch, std::uint8_t color, int count) {
    TDrawBuffer b;
    b.MoveChar(0, ch, MapColor(color), count);
    WriteLine(x, y, count, 1, b);
}

void TView::WriteStr(int x, int y, const std::string& str, std::uint8_t color) {
    TDrawBuffer b;
    int n = b.MoveStr(0, str, MapColor(color));
    WriteLine(x, y, n, 1, b);
}

// ---- colours

const TPalette& TView::GetPalette() const {
    static const TPalette empty;
    return empty;
}

std::uint8_t TView::MapColor(std::uint8_t color) const {
    if (color == 0) return kErrorAttr;
    for (const TView* v = this; v; v = v->owner) {
        const TPalette& p = v->GetPalette();
        if (p.Empty()) continue;
        if (color > p.Size()) return kErrorAttr;
        color = p[color];
        // Only the top palette holds attributes, where 0 is a colour.
        if (color == 0 && v->owner) return kErrorAttr;
    }
    return color;
}

TColorPair TView::GetColor(TColorPair color) const {
    std::uint8_t lo = MapColor(static_cast<std::uint8_t>(color & 0xFF));
    std::uint8_t hi = (color >> 8) ? MapColor(static_cast<std::uint8_t>(color >> 8)) : 0;
    return static_cast<TColorPair>(hi << 8 | lo);
}

// ---- cursor

void TView::SetCursor(int x, int y) { cursor = {x, y}; }
void TView::ShowCursor() { state |= sfCursorVis; }
void TView::HideCursor() { state &= static_cast<std::uint16_t>(~sfCursorVis); }
void TView::NormalCursor() { state &= static_cast<std::uint16_t>(~sfCursorIns); }
void TView::BlockCursor() { state |= sfCursorIns; }
