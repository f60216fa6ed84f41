#pragma once

// Lines written to standard output or error outside the full-screen mode
// (the usage text, the sign-off line), each with a PC text attribute.

#include <cstdint>
#include <string>
#include <vector>

struct TConsoleLine {
    std::uint8_t Attr;  // PC attribute: foreground in bits 0-3, background 4-7
    std::string Text;   // CP866
};

// The lines as bytes for the console, each ended by a line break, the text
// in the locale's encoding. With colour, each line is set in its attribute's
// colours (ANSI SGR) and reset at its end; otherwise plain.
std::string FormatConsoleLines(const std::vector<TConsoleLine>& lines, bool colour);
