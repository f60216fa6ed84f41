#include "editor/headerview.h"

#include <string>

#include "editor/editorview.h"
#include "document/headerblock.h"
#include "ui/program.h"
#include "ui/scrollbar.h"

namespace {

struct THeaderRow {
    const char* Label;
    const TText* Value;
    const TText* Address;  // null: the row has no address column
};

// Marks a view visible or invisible without drawing it; the caller redraws.
void MarkVisible(TView& view, bool visible) {
    if (visible) {
        view.state |= sfVisible;
        if (view.owner && view.owner->GetState(sfExposed)) view.state |= sfExposed;
    } else {
        view.state &= static_cast<std::uint16_t>(~sfVisible);
    }
}

// Moves the top edge of a view down by dy rows (up when negative).
void MoveTopEdge(TView* view, int dy) {
    if (!view) return;
    TRect r = view->GetBounds();
    r.a.y += dy;
    view->ChangeBounds(r);
}

}  // namespace

THeaderView::THeaderView(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowHiX;
    state &= static_cast<std::uint16_t>(~sfVisible);
}

// The program-wide pointer never outlives the view (an editor made later
// must not reach a window that is gone).
THeaderView::~THeaderView() {
    if (HeaderView == this) HeaderView = nullptr;
}

void THeaderView::Draw() {
    const THeaderRow rows[Rows] = {
        {" Area :", &MsgArea, nullptr},
        {" From :", &MsgFrom, &MsgFromAddr},
        {" To   :", &MsgTo, &MsgToAddr},
        {" Subj :", &MsgSubj, nullptr},
    };
    const TPalette* app = Application ? &Application->GetPalette() : nullptr;
    const std::uint8_t attr =
        app && app->Size() >= HeaderColorEntry ? (*app)[HeaderColorEntry] : kErrorAttr;
    for (int y = 0; y < Rows && y < size.y; ++y) {
        const THeaderRow& row = rows[y];
        TDrawBuffer b;
        b.MoveChar(0, ' ', attr, size.x + 1);
        b.MoveStr(0, row.Label, attr);
        // A value ends where the next item starts.
        TText value = *row.Value;
        if (row.Address) value = value.substr(0, AddressColumn - ValueColumn);
        b.MoveText(ValueColumn, value, attr);
        if (row.Address) b.MoveText(AddressColumn, *row.Address, attr);
        WriteLine(0, y, size.x, 1, b);
    }
}

// The editor and its vertical scroll bar give up the header's rows while
// it is shown. Moving only when the visibility really changes keeps a
// second "show" from moving them twice.
void TMessageEditor::SetHeaderVisible(bool show) {
    if (!HeaderView || show == HeaderView->GetState(sfVisible)) return;
    MarkVisible(*HeaderView, show);
    const int dy = show ? THeaderView::Rows : -THeaderView::Rows;
    MoveTopEdge(this, dy);
    MoveTopEdge(VScrollBar, dy);
}
