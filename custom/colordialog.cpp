/*
 * Keeps the controls in step through broadcasts instead of direct calls between them. Focusing a
 * group makes HandleEvent fill the item list, whose own focus broadcast leads to ShowEntry and so
 * to the selectors and the display. In the other direction a selector's broadcast goes through
 * TakeColor into pal. ColorIndexes carries the position from one run of the dialog to the next.
 */
#include "custom/colordialog.h"

#include "editor/editorcommands.h"
#include "custom/colordisplay.h"
#include "custom/colorgrouplist.h"
#include "custom/colorindex.h"
#include "custom/coloritemlist.h"
#include "custom/colorselector.h"

TColorDialog::TColorDialog(const TRect& bounds, const std::string& title, const TPalette& palette)
    : TDialog(bounds, title), pal(palette) {
    options |= ofCentered;
    eventMask |= evBroadcast;
}

void TColorDialog::ShowGroup(int group) {
    if (groups == nullptr) return;
    // Focusing an item of the group list broadcasts cmNewColorGroup, which
    // brings the item list and the selectors along.
    groups->FocusItemNum(group);
}

// An entry outside the palette becomes 0, which shows kErrorAttr and makes TakeColor ignore the
// selectors. Attribute 0x1E splits into foreground 0x0E and background 0x01.
void TColorDialog::ShowEntry(std::uint8_t entry) {
    colorIndex = entry >= 1 && entry <= pal.Size() ? entry : 0;
    const std::uint8_t attr = colorIndex != 0 ? pal[colorIndex] : kErrorAttr;
    if (forSel != nullptr) forSel->SetColor(attr & 0x0F);
    if (bakSel != nullptr) bakSel->SetColor(static_cast<std::uint8_t>(attr >> 4));
    if (display != nullptr) display->SetColor(attr);
}

// Only the selector's own half of the attribute is replaced: 0x1E with background 4 becomes 0x4E.
void TColorDialog::TakeColor(const TColorSelector& selector) {
    if (colorIndex == 0) return;
    std::uint8_t attr = pal[colorIndex];
    if (selector.kind == TColorSel::Foreground)
        attr = static_cast<std::uint8_t>((attr & 0xF0) | selector.color);
    else
        attr = static_cast<std::uint8_t>((attr & 0x0F) | (selector.color << 4));
    pal.Set(colorIndex, attr);
    if (display != nullptr) display->SetColor(attr);
}

void TColorDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what != evBroadcast) return;
    void* sender = event.message.infoPtr;
    switch (event.message.command) {
    case cmNewColorGroup:
        if (sender == groups && items != nullptr) items->SetGroup(groups->FocusedGroup());
        break;
    case cmNewColorItem:
        if (sender == items) {
            const TColorItem* item = items->FocusedItem();
            ShowEntry(item != nullptr ? item->index : 0);
        }
        break;
    case cmColorSelected:
        // The cast is valid only because the sender was first found to be one of the two
        // selectors.
        if (sender == forSel || sender == bakSel) TakeColor(*static_cast<TColorSelector*>(sender));
        break;
    default:
        return;
    }
}

void TColorDialog::GetData(void* rec) {
    *static_cast<TPalette*>(rec) = pal;
    if (groups == nullptr) return;
    ColorIndexes.groupIndex = groups->Focused;
    ColorIndexes.colorIndex.clear();
    for (const TColorGroup* g = groups->Groups(); g != nullptr; g = g->next.get())
        ColorIndexes.colorIndex.push_back(g->index);
}

void TColorDialog::SetData(const void* rec) {
    // The palette is replaced before ShowGroup runs, since the broadcasts it sets off read the
    // colours from pal.
    pal = *static_cast<const TPalette*>(rec);
    if (groups == nullptr) return;
    int group = 0;
    // A record taken from another group list would point at wrong items.
    if (static_cast<int>(ColorIndexes.colorIndex.size()) == ColorGroupCount(groups->Groups())) {
        int i = 0;
        // The remembered items must be back in the groups before ShowGroup, because SetGroup
        // focuses the item named by the group's index.
        for (TColorGroup* g = groups->Groups(); g != nullptr; g = g->next.get()) g->index = ColorIndexes.colorIndex[i++];
        group = ColorIndexes.groupIndex;
    }
    ShowGroup(group);
}
