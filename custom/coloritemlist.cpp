/*
 * Lists the items of a borrowed group and writes the focused position back into it, so the group
 * must outlive its display here.
 */
#include "custom/coloritemlist.h"

#include "editor/editorcommands.h"
#include "ui/group.h"

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 1, nullptr, scrollBar) {}

std::string TColorItemList::GetText(int item, int maxLen) {
    const TColorItem* entry = ColorItemAt(group_ != nullptr ? group_->items.get() : nullptr, item);
    return entry != nullptr ? entry->name.substr(0, static_cast<std::size_t>(maxLen)) : std::string();
}

void TColorItemList::FocusItem(int item) {
    TListViewer::FocusItem(item);
    if (group_ != nullptr) group_->index = item;
    Message(owner, evBroadcast, cmNewColorItem, this);
}

void TColorItemList::SetGroup(TColorGroup* group) {
    group_ = group;
    const int count = group != nullptr ? ColorItemCount(group->items.get()) : 0;
    // Set directly, not through FocusItem, which would store 0 in the new group's index before the
    // last line reads it.
    Focused = 0;
    TopItem = 0;
    SetRange(count);
    if (count > 0) FocusItemNum(group->index);
}

const TColorItem* TColorItemList::FocusedItem() const {
    return ColorItemAt(group_ != nullptr ? group_->items.get() : nullptr, Focused);
}
