#pragma once

// The command-line queries the editor itself needs: where the cursor starts
// and whether the mail reader's tearline is kept. Arguments are CP866
// strings (ProgramArgs), the program name excluded.

#include <cstdint>
#include <string>
#include <vector>

// The start line: the number after the last argument beginning "-N" (any
// case); 1 when there is none, 0 when its rest is not a number.
std::int16_t StartLineArgument(const std::vector<std::string>& args);

// True when some argument is exactly "/n" ("/N" does not count).
bool NoTearlineArgument(const std::vector<std::string>& args);
