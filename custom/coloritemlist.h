#pragma once

// TColorItemList: the items of one colour group. The focused item is kept
// in the group (TColorGroup::index), so each group comes back on the item
// left there. Moving to another item broadcasts cmNewColorItem (infoPtr:
// this list) to the owner.

#include <string>

#include "custom/colorgroup.h"
#include "ui/listviewer.h"

class TColorItemList : public TListViewer {
public:
    // Pre: scrollBar (or nullptr) belongs to the same owner.
    TColorItemList(const TRect& bounds, TScrollBar* scrollBar);

    std::string GetText(int item, int maxLen) override;
    void FocusItem(int item) override;

    // Shows the items of `group` (borrowed; nullptr: none) and focuses the
    // item the group remembers.
    void SetGroup(TColorGroup* group);
    // The focused item, nullptr when the list is empty.
    const TColorItem* FocusedItem() const;

private:
    TColorGroup* group_ = nullptr;
};
