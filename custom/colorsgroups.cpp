/*
 * Builds a chain of groups, each owning a chain of items, where an item ties a row of text to one
 * palette entry. The groups are gathered in a vector in display order and then linked from last to
 * first, just as Items links the items of one group. Rows can be reordered freely, but a changed
 * index makes the row edit another colour.
 */
#include "custom/colorsgroups.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// CP866 tree marks: a branch and the last branch, each with its line.
const std::string kBranch = "\xC3\xC4\xC4";
// Marks the last sub-group of a parent, as "List" under "Dialogs" and "Menu" under "Editor". The
// tree exists only in the names; the group chain itself is flat.
const std::string kLastBranch = "\xC0\xC4\xC4";

struct TItemSpec {
    const char* name;
    std::uint8_t index;
};

// The items in the given order.
std::unique_ptr<TColorItem> Items(std::initializer_list<TItemSpec> specs) {
    std::unique_ptr<TColorItem> list;
    // Each new item takes the list built so far as its tail, so the specs are walked backwards:
    // for {A, B}, B is made first and A is then put in front of it.
    for (auto it = std::rbegin(specs); it != std::rend(specs); ++it) list = ColorItem(it->name, it->index, std::move(list));
    return list;
}

}  // namespace

std::unique_ptr<TColorGroup> EditorColorGroups() {
    std::vector<std::pair<std::string, std::unique_ptr<TColorItem>>> groups;
    groups.emplace_back("Timer", Items({{"Color", 1}}));
    groups.emplace_back("Menus", MenuColorItems());
    groups.emplace_back("Dialogs", Items({{"Frame/background", 33}, {"Frame icons", 34}, {"Scroll bar page", 35},
                                          {"Scroll bar icons", 36}}));
    groups.emplace_back(kBranch + "Static text", Items({{"Color", 37}}));
    groups.emplace_back(kBranch + "Label",
                        Items({{"Label normal", 38}, {"Label selected", 39}, {"Label shortcut", 40}}));
    // Entries 62 and 63 stand between 45 and 46 here, because rows follow display order and not
    // entry numbers.
    groups.emplace_back(kBranch + "Button",
                        Items({{"Button normal", 41}, {"Button default", 42}, {"Button selected", 43},
                               {"Button disabled", 44}, {"Button shortcut", 45}, {"Shortcut selected", 62},
                               {"Shortcut default", 63}, {"Button shadow", 46}}));
    groups.emplace_back(kBranch + "Cluster",
                        Items({{"Cluster normal", 47}, {"Cluster selected", 48}, {"Cluster shortcut", 49}}));
    groups.emplace_back(kBranch + "Input", Items({{"Input normal", 50}, {"Input selected", 51}, {"Input arrow", 52}}));
    groups.emplace_back(kBranch + "History", Items({{"History button", 53}, {"History sides", 54},
                                                    {"History bar page", 55}, {"History bar icons", 56}}));
    groups.emplace_back(kLastBranch + "List",
                        Items({{"List normal", 57}, {"List focused", 58}, {"List selected", 59},
                               {"List divider", 60}, {"Information pane", 61}}));
    // "Current line selected" is entry 94, away from the rest of this group, which lies within 70
    // to 80.
    groups.emplace_back("Editor", Items({{"Frame passive", 70}, {"Frame active", 71}, {"Frame icons", 73},
                                         {"Frame title", 72}, {"Scroll bar page", 74}, {"Scroll bar icons", 75},
                                         {"Current line", 78}, {"Current line selected", 94},
                                         {"Current column", 79}, {"Header", 80}}));
    groups.emplace_back(kBranch + "HighLight",
                        Items({{" Normal Text      ", 76}, {" Selected Text    ", 77}, {" Quoting          ", 81},
                               {" Quoting2         ", 82}, {" Tagline          ", 83}, {" Tearline         ", 84},
                               {" Origin           ", 85}, {" Kludhid          ", 86}, {" *TextString*     ", 87},
                               {" /TextString/     ", 88}, {" /*TextString*/   ", 89}, {" _TextString_     ", 90},
                               {" _*TextString*_   ", 91}, {" /_TextString_/   ", 92}, {" _/*TextString*/_ ", 93}}));
    groups.emplace_back(kLastBranch + "Menu", Items({{"Normal", 64}, {"Disabled", 65}, {"Shortcut", 66},
                                                     {"Selected", 67}, {"Selected disabled", 68},
                                                     {"Shortcut selected", 69}}));

    std::unique_ptr<TColorGroup> list;
    // Linked back to front, which leaves "Timer" at the head. Each item chain moves out of the
    // vector into its group.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) list = ColorGroup(it->first, std::move(it->second), std::move(list));
    return list;
}
