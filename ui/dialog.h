#pragma once

// TDialog: a window that holds controls, in the gray dialog palette.
// Tab and Shift-Tab move between the controls (insertion order), Enter
// presses the default button (a cmDefault broadcast), Esc and the close
// icon give cmCancel. While it runs modally, the commands cmOK, cmCancel,
// cmYes and cmNo end it with that command.
//
// Data record: a dialog's record is a C++ struct whose members are the
// controls' fields in insertion order (std::string for an input line,
// std::uint16_t for check boxes and radio buttons, ...). Each field is
// placed at the next offset of the control's DataAlign, as the compiler
// lays out the struct's members, so `ExecuteDialog(dialog, &rec)` moves
// the struct in and out member by member. Controls without data (labels,
// buttons, static text) take no room.

#include <cstdint>
#include <string>

#include "ui/window.h"

class TDialog : public TWindow {
public:
    // The dialog may be moved and closed, not resized or zoomed.
    TDialog(const TRect& bounds, const std::string& title);

    const TPalette& GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    // Every command may end a dialog; cmCancel never asks the controls.
    bool Valid(std::uint16_t command) override;

    std::size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;
};

// Rounds offset up to a multiple of align (a power of two, or 0/1 for none).
std::size_t AlignDataOffset(std::size_t offset, std::size_t align);
