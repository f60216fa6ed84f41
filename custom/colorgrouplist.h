#pragma once

// TColorGroupList: the Colors dialog's list of groups, one column. It owns
// the whole group list (with every group's items) and frees it with itself.
// Moving to another group broadcasts cmNewColorGroup (infoPtr: this list)
// to the owner.

#include <memory>
#include <string>

#include "custom/colorgroup.h"
#include "ui/listviewer.h"

class TColorGroupList : public TListViewer {
public:
    // Pre: scrollBar (or nullptr) belongs to the same owner.
    TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, std::unique_ptr<TColorGroup> groups);

    std::string GetText(int item, int maxLen) override;
    void FocusItem(int item) override;

    // The focused group (nullptr for an empty list) and the whole list.
    TColorGroup* FocusedGroup() { return ColorGroupAt(groups_.get(), Focused); }
    TColorGroup* Groups() { return groups_.get(); }

private:
    std::unique_ptr<TColorGroup> groups_;
};
