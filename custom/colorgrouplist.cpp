/*
 * Shows the names of the owned groups and tells the owner about each focus change.
 */
#include "custom/colorgrouplist.h"

#include <utility>

#include "editor/editorcommands.h"
#include "ui/group.h"

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* scrollBar,
                                 std::unique_ptr<TColorGroup> groups)
    : TListViewer(bounds, 1, nullptr, scrollBar), groups_(std::move(groups)) {
    SetRange(ColorGroupCount(groups_.get()));
}

std::string TColorGroupList::GetText(int item, int maxLen) {
    const TColorGroup* group = ColorGroupAt(groups_.get(), item);
    return group != nullptr ? group->name.substr(0, static_cast<std::size_t>(maxLen)) : std::string();
}

void TColorGroupList::FocusItem(int item) {
    // The base call comes first so that Focused is already the new group when the dialog answers
    // the broadcast by calling FocusedGroup.
    TListViewer::FocusItem(item);
    Message(owner, evBroadcast, cmNewColorGroup, this);
}
