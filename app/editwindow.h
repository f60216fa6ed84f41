#pragma once

// TEditWindow: the one window of the program, filling the area above the
// prompt line. It holds its own menu bar, the header view, the editor view,
// both scroll bars and the position indicator, carries out the option
// toggles and opens the window's dialogs; everything else goes on to the
// editor. Its close box asks the editor to quit (with the save question)
// rather than closing the window.
//
// Palette (14 entries): application entries 70 71 73 74 75 76 77 72 and
// 64..69 (the menu roles, window colours 9..14).

#include <cstdint>
#include <string>

#include "terminal/keys.h"
#include "ui/window.h"

class TMenuBar;

class TEditWindow : public TWindow {
public:
    // Builds the window and everything in it, including the editor view,
    // which loads CurFileName.
    explicit TEditWindow(const TRect& bounds);

    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;
    // The platform's limits with a minimum of MinWidth x MinHeight.
    void SizeLimits(TPoint& min, TPoint& max) override;
    // MessageTitle in at most MaxTitleLength characters (and maxSize).
    std::string GetTitle(int maxSize) override;

    TMenuBar* MenuBar = nullptr;  // owned as a subview

    static constexpr int MinWidth = 29;
    static constexpr int MinHeight = 9;
    static constexpr int MaxTitleLength = 80;

private:
    // The window's own commands (close, toggles, dialogs); clears the event
    // when it took it.
    void HandleCommand(TEvent& event);
    // The toggle commands; false when `command` is none of them.
    bool HandleToggle(std::uint16_t command);
    // The commands that open a dialog; false when `command` is none of them.
    bool HandleDialogCommand(std::uint16_t command);
    // Sets the six toggle items' "On"/"Off" from the options.
    void ShowToggleTexts();
};
