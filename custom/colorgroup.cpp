/*
 * Builds and walks the linked lists of colour groups and items. The builders take over the tail
 * they are given and return the new head, so a list is written as nested calls in its reading
 * order. The counting and lookup functions only borrow raw pointers, and the nodes stay owned by
 * the list.
 */
#include "custom/colorgroup.h"

#include <utility>

std::unique_ptr<TColorItem> ColorItem(const std::string& name, std::uint8_t index,
                                      std::unique_ptr<TColorItem> next) {
    auto item = std::make_unique<TColorItem>();
    item->name = name;
    item->index = index;
    // The caller's pointer is null after the move; the new node owns the tail.
    item->next = std::move(next);
    return item;
}

std::unique_ptr<TColorGroup> ColorGroup(const std::string& name, std::unique_ptr<TColorItem> items,
                                        std::unique_ptr<TColorGroup> next) {
    auto group = std::make_unique<TColorGroup>();
    group->name = name;
    group->items = std::move(items);
    group->next = std::move(next);
    return group;
}

std::unique_ptr<TColorItem> MenuColorItems(std::unique_ptr<TColorItem> next) {
    // "Normal" becomes the head, and the list passed in follows "Shortcut selected".
    return ColorItem("Normal", 2,
           ColorItem("Disabled", 3,
           ColorItem("Shortcut", 4,
           ColorItem("Selected", 5,
           ColorItem("Selected disabled", 6,
           ColorItem("Shortcut selected", 7, std::move(next)))))));
}

int ColorItemCount(const TColorItem* items) {
    int n = 0;
    for (; items != nullptr; items = items->next.get()) ++n;
    return n;
}

int ColorGroupCount(const TColorGroup* groups) {
    int n = 0;
    for (; groups != nullptr; groups = groups->next.get()) ++n;
    return n;
}

const TColorItem* ColorItemAt(const TColorItem* items, int n) {
    // Without this test a negative n would skip the loop and return the head.
    if (n < 0) return nullptr;
    // In a list of three, n = 2 stops at the last node and n = 3 steps off the end to nullptr.
    for (; items != nullptr && n > 0; --n) items = items->next.get();
    return items;
}

// Same walk as ColorItemAt, but the node returned may be changed by the caller.
TColorGroup* ColorGroupAt(TColorGroup* groups, int n) {
    if (n < 0) return nullptr;
    for (; groups != nullptr && n > 0; --n) groups = groups->next.get();
    return groups;
}
