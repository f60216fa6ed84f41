#pragma once

// Capabilities of the terminal's description as they are sent. Kept apart
// because <term.h>, which tputs needs, defines a macro for every
// capability name (buttons, lines, ...).

#include <string>

// The string capability `name` of the current terminal as its description
// holds it, empty when absent or not a string. Pre: ncurses' screen (or
// setupterm) has been made.
std::string TerminfoString(const char* name);

// The string capability `name` of the current terminal expanded as tputs
// sends it (padding handled), or empty when the terminal has none.
// Pre: ncurses' screen has been made.
std::string ExpandedCapability(const char* name);

struct TTermCaps;

// The capabilities the output stage uses, from the current terminal's
// description, formatted and padded as tputs sends them.
// Pre: ncurses' screen has been made.
TTermCaps TerminfoCaps();

// A capability with up to two parameters formatted by terminfo, without
// padding (for descriptions given by hand).
std::string FormatCapability(const std::string& cap, int a, int b);
