#pragma once

// The command line: which argument means what, and the usage text.
// Arguments are CP866 strings (ProgramArgs), the program name excluded.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/consoletext.h"

// "/?", "/h" or "?", exactly, or "--help".
bool IsUsageRequest(const std::string& firstArg);
// "--version".
bool IsVersionRequest(const std::string& firstArg);

// The message file named by the first argument, or empty when the argument
// is not taken as a file name (a character outside 27h..3Ah, 41h..AFh,
// E0h..EFh, or a leading "-" or "/").
std::string CheckedFileName(const std::string& firstArg);

// The name after the last "-cs:" argument (any case), nullopt when no
// argument begins so.
std::optional<std::string> CharsetArgument(const std::vector<std::string>& args);

// The palette file names of the "-pal:" arguments, in order: the name from
// the sixth character on, ".PAL" appended when it has no ".".
std::vector<std::string> PaletteArguments(const std::vector<std::string>& args);

// The usage text with its attributes; programPath is the program's Unix
// path, shown in the line that tells the mail reader how to start it.
std::vector<TConsoleLine> UsageLines(const std::string& programPath);

// The lines "--help" adds to the usage text: the "-cs:" option.
std::vector<TConsoleLine> CharsetHelpLines();

inline constexpr const char* VersionText = "Palvor 1.60";
