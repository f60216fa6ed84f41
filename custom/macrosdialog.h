#pragma once

// The "Macros" dialog: the macro table as a list to edit. It has no data
// record; every change goes into the table at once, so OK and Esc both
// just close it.

#include "state/config.h"

class TDialog;

// The dialog over `table`, not yet run; ownership goes to the caller.
// Pre: table outlives the dialog.
TDialog* MakeMacrosDialog(TMacroTable& table);

// Runs the dialog on the application over MacroTable.
void RunMacrosDialog();
