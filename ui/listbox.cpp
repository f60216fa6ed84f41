/*
 * Keeps the strings of a list and hands them one at a time to the base viewer through GetText. New
 * strings come in through NewList, which SetData also uses before it puts the saved focus back,
 * clamped to the new range.
 */
#include "ui/listbox.h"

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar)
    : TListViewer(bounds, numCols, nullptr, vScrollBar) {
    SetRange(0);
}

std::string TListBox::GetText(int item, int maxLen) {
    if (item < 0 || item >= static_cast<int>(items_.size())) return {};
    return items_[static_cast<std::size_t>(item)].substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

void TListBox::NewList(std::vector<std::string> items) {
    items_ = std::move(items);
    // Reset before SetRange, which passes Focused on to the scroll bar.
    Focused = TopItem = 0;
    SetRange(static_cast<int>(items_.size()));
    if (Range > 0) FocusItem(0);
    DrawView();
}

void TListBox::GetData(void* rec) {
    auto* r = static_cast<TListBoxRec*>(rec);
    r->items = items_;
    r->selection = Focused;
}

void TListBox::SetData(const void* rec) {
    const auto* r = static_cast<const TListBoxRec*>(rec);
    NewList(r->items);
    FocusItemNum(r->selection);
}
