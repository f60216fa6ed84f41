#pragma once

// TCluster: the common part of check boxes and radio buttons, a group of
// items with ~shortcut~ letters laid out in columns (as many rows per
// column as the view is high). `value` is the 16-bit record field; `sel`
// is the item with the cursor. Up/Down move through the items, Left/Right
// between columns, Space presses the current item; Alt with an item's
// letter (or the plain letter, when the focused control leaves the key
// alone) focuses the cluster and presses that item; a click presses the
// item under the mouse.
//
// Palette (4 entries): normal, focused cluster, shortcut, shortcut when focused.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/view.h"

class TCluster : public TView {
public:
    TCluster(const TRect& bounds, std::vector<std::string> items);

    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t aState, bool enable) override;
    const TPalette& GetPalette() const override;

    std::size_t DataSize() override { return sizeof(std::uint16_t); }
    std::size_t DataAlign() override { return alignof(std::uint16_t); }
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // Whether item is shown marked.
    virtual bool Mark(int item) = 0;
    // What a press on item does to value.
    virtual void Press(int item) = 0;
    // Called when the cursor moves onto item (radio buttons select it).
    virtual void MovedTo(int item) { (void)item; }

    int ItemCount() const { return static_cast<int>(strings.size()); }
    // The item under a point in view coordinates, -1 for none.
    int FindSel(TPoint where) const;

    std::uint16_t value = 0;
    int sel = 0;
    std::vector<std::string> strings;

protected:
    // Draws every item as `icon` (e.g. " [ ] ") with `marker` in the icon's
    // column markerPos when Mark(item).
    void DrawBox(const std::string& icon, std::uint8_t marker, int markerPos);

private:
    int Column(int item) const;   // the x where item's column starts
    void MoveSel(int item);
    void PressItem(int item);
};
