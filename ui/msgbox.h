#pragma once

// Message boxes: a modal dialog with a title by kind ("Warning", "Error",
// "Information", "Confirm"), a text (lines centred with the mark 03h,
// broken with CR) and a row of buttons ("Yes", "No", "OK", "Cancel", in
// that order, the first one the default unless mfDefaultNo). They answer the command of the
// button pressed, cmCancel for Esc or the close icon, and cmCancel when
// no program runs.

#include <cstdint>
#include <string>

#include "text/geometry.h"

enum : std::uint16_t {
    mfWarning = 0x0000,
    mfError = 0x0001,
    mfInformation = 0x0002,
    mfConfirmation = 0x0003,

    mfYesButton = 0x0100,
    mfNoButton = 0x0200,
    mfOKButton = 0x0400,
    mfCancelButton = 0x0800,

    // The No button is the default and has the focus (for a question whose
    // Yes loses something).
    mfDefaultNo = 0x1000,

    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

class TDialog;

// A text of lines separated by "\n" as a message box's text with every
// line centred.
std::string CentredLines(const std::string& text);

// Shows the box sized to its text and centred on the desktop.
std::uint16_t MessageBox(const std::string& text, std::uint16_t flags);
// Shows the box in `bounds` (desktop coordinates).
std::uint16_t MessageBoxRect(const TRect& bounds, const std::string& text, std::uint16_t flags);

// The box MessageBox would show, not yet run (for callers that place or
// test it themselves). Ownership goes to the caller.
TDialog* MakeMessageBox(const TRect& bounds, const std::string& text, std::uint16_t flags);
// The rectangle MessageBox gives a text, centred in an area of `area` cells.
TRect MessageBoxBounds(const std::string& text, std::uint16_t flags, TPoint area);
