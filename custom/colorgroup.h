#pragma once

// The lists the Colors dialog edits by: named groups, each a list of named
// items, each item one entry of the application palette. Both are singly
// linked; every node owns the rest of its list, so the head owns it all.

#include <cstdint>
#include <memory>
#include <string>

struct TColorItem {
    std::string name;
    std::uint8_t index = 0;            // application palette entry (1-based)
    std::unique_ptr<TColorItem> next;
};

struct TColorGroup {
    std::string name;
    std::unique_ptr<TColorItem> items;
    std::unique_ptr<TColorGroup> next;
    int index = 0;                     // the item last focused in this group
};

// An item in front of `next`.
std::unique_ptr<TColorItem> ColorItem(const std::string& name, std::uint8_t index,
                                      std::unique_ptr<TColorItem> next = nullptr);
// A group of `items` in front of `next`.
std::unique_ptr<TColorGroup> ColorGroup(const std::string& name, std::unique_ptr<TColorItem> items,
                                        std::unique_ptr<TColorGroup> next = nullptr);
// The six menu roles, entries 2-7, in front of `next`.
std::unique_ptr<TColorItem> MenuColorItems(std::unique_ptr<TColorItem> next = nullptr);

// Number of nodes of a list (nullptr: 0).
int ColorItemCount(const TColorItem* items);
int ColorGroupCount(const TColorGroup* groups);
// Node `n` (0-based) of a list, nullptr past its end.
const TColorItem* ColorItemAt(const TColorItem* items, int n);
TColorGroup* ColorGroupAt(TColorGroup* groups, int n);
