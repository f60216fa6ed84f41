#pragma once

// The "Goto Line" dialog: one field for the line number. Its Cancel
// button confirms the dialog like OK; only Esc and the close icon cancel.

#include <cstdint>

class TDialog;

// The dialog, not yet run; its data record is one std::string (the field,
// at most 10 characters). Ownership goes to the caller.
TDialog* MakeGotoLineDialog();

// Runs the dialog on the application with an empty field and returns the
// line number typed (its low 16 bits), 0 when it was cancelled or the text
// is not a number.
std::uint16_t RunGotoLineDialog();
