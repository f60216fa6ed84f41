/*
 * Lists the fixed colour register names, with the range taken from the array's size.
 */
#include "custom/colornamelist.h"

TColorNameList::TColorNameList(const TRect& bounds, TScrollBar* scrollBar) : TListViewer(bounds, 1, nullptr, scrollBar) {
    SetRange(static_cast<int>(VgaColorNames.size()));
}

std::string TColorNameList::GetText(int item, int maxLen) {
    if (item < 0 || item >= static_cast<int>(VgaColorNames.size())) return {};
    // A maxLen of 2 leaves just the number, "00" for row 0.
    return std::string(VgaColorNames[static_cast<std::size_t>(item)]).substr(0, static_cast<std::size_t>(maxLen));
}
