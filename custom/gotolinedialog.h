#pragma once

// The "Goto Line" dialog: one field for the line number. Its Cancel
// button confirms the dialog like OK; only Esc and the close icon cancel.

#include <cstdint>

class TDialog;

// The dialog, not yet run; its data record is one TText (the field, at
// most 10 characters). Ownership goes to the caller.
TDialog* MakeGotoLineDialog();

// Runs the dialog on the application with an empty field and returns the
// line number typed, 0 when it was cancelled or the text is not a number
// or is negative. A text holds 100 000 lines: the number is not cut to 16
// bits.
unsigned RunGotoLineDialog();
