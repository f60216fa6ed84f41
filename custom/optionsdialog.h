#pragma once

// The "Editor Options" dialog: the three editor flags, the video mode, the
// two cut strings of GoldED's import lines and the tab size. OK takes them
// into the options and sets the screen up again; Cancel changes nothing. A
// cut string with a character CP866 lacks is refused (TCp866InputLine):
// the options keep the DOS record's code page.
//
// The video mode is kept and saved for the configuration file's sake, but a
// terminal has no text modes to switch: whatever is chosen, the terminal is
// left as it is; the program's VGA colours are applied again and the screen
// is drawn anew.

#include <cstdint>
#include <string>

#include "state/config.h"
#include "text/text.h"

class TDialog;

// The dialog's data record, the fields EditorFlags to TabSize in order.
struct TOptionsData {
    std::uint16_t EditorFlags = 0;  // ef* bits: the check boxes
    std::uint16_t VideoMode = 0;    // vm* value: the radio buttons
    TText CutBegin;                 // at most 80 characters
    TText CutEnd;                   // at most 80 characters
    TText TabSize;                  // at most 2 characters
};

TOptionsData OptionsDataFrom(const TEditorOptions& options);
// Stores the record into the options (the cut strings and the tab size cut
// to their fields' room).
void StoreOptionsData(const TOptionsData& data, TEditorOptions& options);

// The dialog, not yet run; ownership goes to the caller.
TDialog* MakeOptionsDialog();

// Runs the dialog on the application over EditorOptions; after OK the
// whole screen is drawn again.
void RunOptionsDialog();
