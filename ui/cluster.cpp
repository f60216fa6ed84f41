/*
 * Lays items out column by column and handles their drawing, cursor and input, leaving to the
 * derived class how a mark looks and what a press does to value. Input ends in MoveSel, which
 * moves the cursor and calls MovedTo, or in PressItem, which sets sel and calls Press; both
 * redraw. Column gives the horizontal place of an item to drawing and hit testing alike, so the
 * two agree.
 */
#include "ui/cluster.h"

#include <algorithm>
#include <cstring>

#include "ui/group.h"
#include "ui/hotkey.h"

namespace {
// Width of the icon drawn before each item's text.
constexpr int kIconWidth = 5;
}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), strings(std::move(items)) {
    options |= ofSelectable | ofFirstClick | ofPostProcess;
    eventMask |= evBroadcast;
    SetCursor(2, 0);
    ShowCursor();
}

const TPalette& TCluster::GetPalette() const {
    static const TPalette palette{16, 17, 18, 18};
    return palette;
}

void TCluster::GetData(void* rec) { std::memcpy(rec, &value, sizeof value); }

void TCluster::SetData(const void* rec) {
    std::memcpy(&value, rec, sizeof value);
    DrawView();
}

// Adds up the columns left of the item's own, each as wide as its longest text plus the icon and
// one blank. With 2 rows and texts of 4 and 6 columns in the first column, items 2 and 3 start at
// 6 + 5 + 1 = 12.
int TCluster::Column(int item) const {
    int rows = std::max(1, size.y);
    int x = 0;
    for (int col = 0; col < item / rows; ++col) {
        int width = 0;
        for (int i = col * rows; i < std::min(ItemCount(), (col + 1) * rows); ++i)
            width = std::max(width, CStrLen(strings[static_cast<std::size_t>(i)]));
        x += width + kIconWidth + 1;
    }
    return x;
}

int TCluster::FindSel(TPoint where) const {
    if (!GetExtent().Contains(where)) return -1;
    int rows = std::max(1, size.y);
    for (int col = 0; col * rows < ItemCount(); ++col) {
        // The last column reaches to the right edge of the view, so a click behind its texts still
        // finds an item.
        int next = (col + 1) * rows < ItemCount() ? Column((col + 1) * rows) : size.x;
        if (where.x >= Column(col * rows) && where.x < next) {
            int item = col * rows + where.y;
            return item < ItemCount() ? item : -1;
        }
    }
    return -1;
}

void TCluster::DrawBox(const std::string& icon, std::uint8_t marker, int markerPos) {
    TColorPair normal = GetColor(0x0301);
    TColorPair focused = GetColor(0x0402);
    int rows = std::max(1, size.y);
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, ' ', static_cast<std::uint8_t>(normal & 0xFF), size.x);
        for (int item = y; item < ItemCount(); item += rows) {
            int x = Column(item);
            TColorPair colors = (item == sel && GetState(sfFocused)) ? focused : normal;
            int width = CStrLen(strings[static_cast<std::size_t>(item)]) + kIconWidth;
            b.MoveChar(x, ' ', static_cast<std::uint8_t>(colors & 0xFF), width);
            b.MoveStr(x, icon, static_cast<std::uint8_t>(colors & 0xFF));
            if (Mark(item)) b.PutChar(x + markerPos, marker);
            b.MoveCStr(x + kIconWidth, strings[static_cast<std::size_t>(item)], colors);
        }
        WriteLine(0, y, size.x, 1, b);
    }
    // The cursor goes onto the mark of the current item: with 3 rows, item 4 is in row 1.
    SetCursor(Column(sel) + markerPos, sel % rows);
}

void TCluster::SetState(std::uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if ((aState & sfFocused) != 0) DrawView();
}

void TCluster::MoveSel(int item) {
    // A step past either end leaves the selection where it is, without wrapping.
    if (item < 0 || item >= ItemCount()) return;
    sel = item;
    MovedTo(sel);
    DrawView();
}

void TCluster::PressItem(int item) {
    sel = item;
    Press(item);
    DrawView();
}

void TCluster::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        int item = FindSel(MakeLocal(event.mouse.where));
        if (item >= 0) {
            // Waits for the mouse button to be let go; the press counts only if the pointer is
            // then on the item it started on.
            while (MouseEvent(event, evMouseMove)) {
            }
            if (FindSel(MakeLocal(event.mouse.where)) == item) PressItem(item);
        }
        ClearEvent(event);
        return;
    }
    if (event.what != evKeyDown) return;
    int rows = std::max(1, size.y);
    if (GetState(sfFocused) && owner != nullptr && owner->phase == TPhase::Focused) {
        switch (event.keyDown.keyCode) {
        case kbUp: MoveSel(sel - 1); ClearEvent(event); return;
        case kbDown: MoveSel(sel + 1); ClearEvent(event); return;
        case kbLeft: MoveSel(sel - rows); ClearEvent(event); return;
        case kbRight: MoveSel(sel + rows); ClearEvent(event); return;
        default: break;
        }
        if (event.keyDown.charCode() == ' ') {
            PressItem(sel);
            ClearEvent(event);
            return;
        }
    }
    bool plain = (owner != nullptr && owner->phase == TPhase::PostProcess) || GetState(sfFocused);
    for (int item = 0; item < ItemCount(); ++item) {
        if (IsHotKeyPress(event.keyDown, HotKey(strings[static_cast<std::size_t>(item)]), plain)) {
            // When the focus cannot be taken, the item stays as it is but the key is still used
            // up.
            if (Focus()) PressItem(item);
            ClearEvent(event);
            return;
        }
    }
}
