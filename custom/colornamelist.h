#pragma once

// TColorNameList: the "Vga Palette" dialog's list of the eight colour
// registers, one column, "00 Black" to "07 Gray". Its scroll bar's value is
// the register being edited.

#include <array>
#include <string>

#include "ui/listviewer.h"

// The list's texts, register 0 first (two of them end in a blank).
inline constexpr std::array<const char*, 8> VgaColorNames = {
    "00 Black", "01 Blue ", "02 Green", "03 Cyan", "04 Red ", "05 Magenta", "06 Brown", "07 Gray",
};

class TColorNameList : public TListViewer {
public:
    // Pre: scrollBar (or nullptr) belongs to the same owner.
    TColorNameList(const TRect& bounds, TScrollBar* scrollBar);

    // The name of register `item`; empty beyond register 7.
    std::string GetText(int item, int maxLen) override;
};
