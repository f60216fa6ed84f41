#pragma once

// TButton: a push button with a ~shortcut~ letter and a shadow. Pressing it
// (mouse click, Space or Enter while focused, Alt-letter anywhere in its
// dialog, the plain letter when the focused control does not take it, or
// Enter on the default button) sends its command: as a command event to
// the program queue, or with bfBroadcast as a broadcast to its owner
// (infoPtr: the button). A button whose command is disabled is drawn
// dimmed and cannot be pressed; it follows cmCommandSetChanged.
//
// The default button (bfDefault) answers the cmDefault broadcast that a
// dialog sends for Enter. While another button has the focus, that button
// takes the default role (cmGrabDefault/cmReleaseDefault), so Enter presses
// the button the user is on.
//
// Palette (8 entries): normal, default, focused, disabled, shortcut,
// default shortcut, focused shortcut, shadow.

#include <cstdint>
#include <string>

#include "ui/view.h"

// Button flags.
enum : std::uint8_t {
    bfNormal = 0x00,
    bfDefault = 0x01,
    bfLeftJust = 0x02,   // the text starts at the left instead of centred
    bfBroadcast = 0x04,  // the command goes as a broadcast to the owner
    bfGrabFocus = 0x08,  // a click also focuses the button
};

// Broadcasts between buttons about the default role (infoPtr: the sender).
enum : std::uint16_t {
    cmGrabDefault = 61,
    cmReleaseDefault = 62,
};

class TButton : public TView {
public:
    TButton(const TRect& bounds, const std::string& title, std::uint16_t command, std::uint8_t flags);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t aState, bool enable) override;
    const TPalette& GetPalette() const override;

    // Sends the command (the press itself; no check of the disabled state).
    virtual void Press();
    // Shows the default look or not, as the default role moves.
    void MakeDefault(bool enable);

    std::string title;
    std::uint16_t command;
    std::uint8_t flags;
    bool amDefault;

protected:
    // Draws the button, shifted right without shadow while held down.
    void DrawState(bool down);
};
