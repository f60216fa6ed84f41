#pragma once

// TListBox: a list viewer over a vector of strings it keeps a copy of.
// Data record: TListBoxRec, the items and the focused index.

#include <string>
#include <vector>

#include "ui/listviewer.h"

struct TListBoxRec {
    std::vector<std::string> items;
    int selection = 0;
};

class TListBox : public TListViewer {
public:
    TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar);

    std::string GetText(int item, int maxLen) override;
    // Replaces the items; the first one gets the focus.
    virtual void NewList(std::vector<std::string> items);
    const std::vector<std::string>& List() const { return items_; }

    std::size_t DataSize() override { return sizeof(TListBoxRec); }
    std::size_t DataAlign() override { return alignof(TListBoxRec); }
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

private:
    std::vector<std::string> items_;
};
