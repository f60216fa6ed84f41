#pragma once

// TColorDialog: the base of a palette editor. It holds the working copy of
// the palette and ties its controls together: the group list picks the
// items shown, the item list picks the entry edited, the two selectors
// change that entry's foreground and background, and the display shows the
// result. Nothing outside the dialog changes while it runs.
//
// A derived dialog builds and inserts the controls (it sets the five
// pointers, which stay owned as subviews), then calls ShowGroup(0).
//
// Data record: one TPalette. SetData loads the working copy and goes back
// to the group and items of ColorIndexes; GetData gives the copy back and
// stores the current group and items in ColorIndexes.

#include <cstdint>
#include <string>

#include "ui/dialog.h"
#include "ui/palette.h"

class TColorDisplay;
class TColorGroupList;
class TColorItemList;
class TColorSelector;

class TColorDialog : public TDialog {
public:
    TColorDialog(const TRect& bounds, const std::string& title, const TPalette& palette);

    void HandleEvent(TEvent& event) override;
    std::size_t DataSize() override { return sizeof(TPalette); }
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // Focuses group `group` (held inside the list) and shows its items.
    void ShowGroup(int group);

    TPalette pal;                       // the working copy
    std::uint8_t colorIndex = 0;        // the entry being edited, 0 for none
    TColorGroupList* groups = nullptr;
    TColorItemList* items = nullptr;
    TColorSelector* forSel = nullptr;
    TColorSelector* bakSel = nullptr;
    TColorDisplay* display = nullptr;

private:
    // Makes `entry` the one edited and shows its attribute everywhere.
    void ShowEntry(std::uint8_t entry);
    // Takes the colour a selector was set to into the edited entry.
    void TakeColor(const TColorSelector& selector);
};
