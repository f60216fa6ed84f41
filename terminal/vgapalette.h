#pragma once

// The standard colours of the VGA text mode: the terminal's colours until
// the program sets its own.

#include "terminal/terminal.h"

TColorTable StandardVgaColors();
