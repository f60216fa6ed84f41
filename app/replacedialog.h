#pragma once

// The Replace dialog: the text to find and the new text (each with its
// history) and the boxes "Case sensitive", "Whole words only", "Prompt on
// replace" and "Replace all". Its data record is a TReplaceDialogRec; the
// boxes act on the four low bits of Options and leave the others as they
// came in.

class TDialog;

// The dialog, not yet run; ownership goes to the caller (ExecuteDialog
// destroys it). The first text field has the focus.
TDialog* MakeReplaceDialog();
