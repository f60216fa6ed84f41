#pragma once

// The standard colours of the VGA text mode: the terminal's colours until
// the program sets its own.

#include "platform/terminal.h"

TColorTable StandardVgaColors();
