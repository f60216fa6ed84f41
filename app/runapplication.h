#pragma once

// Builds the application (screen, editor window, editor view, message
// file), runs its event loop until the user quits or a signal ends it and
// destroys it again, restoring the terminal. Pre: StartUp has run.

#include "document/rescue.h"

struct TRunResult {
    bool Started = false;  // false: no terminal (said on standard error)
    int Signal = 0;        // the signal that ended the run, 0 for none
    bool Rescued = false;  // a modified text was rescued (or tried) ...
    TRescueResult Rescue;  // ... with this result
};

TRunResult RunApplication();
