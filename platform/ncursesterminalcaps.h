#pragma once

// Capabilities of the terminal's description as they are sent. Kept apart
// because <term.h>, which tputs needs, defines a macro for every
// capability name (buttons, lines, ...).

#include <string>

// The string capability `name` of the current terminal expanded as tputs
// sends it (padding handled), or empty when the terminal has none.
// Pre: ncurses' screen has been made.
std::string ExpandedCapability(const char* name);
