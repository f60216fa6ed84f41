#pragma once

// The Find dialog: the text to find (with the search-text history) and the
// boxes "Case sensitive" and "Whole words only". Its data record is a
// TFindDialogRec; the boxes act on srCaseSensitive and srWholeWords and
// leave the other bits of Options as they came in.

class TDialog;

// The dialog, not yet run; ownership goes to the caller (ExecuteDialog
// destroys it). The text field has the focus.
TDialog* MakeFindDialog();
