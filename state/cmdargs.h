#pragma once

// The command-line queries the editor itself needs: where the cursor starts,
// whether the mail reader's tearline is kept, and how words are checked. Arguments are CP866
// strings (ProgramArgs), the program name excluded. Options may stand
// anywhere; after a "--" argument every argument is a file name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// "-N<line>" (any case, whatever follows) or "+<digits>".
bool IsStartLineArgument(const std::string& arg);

// The arguments that may be options: those before a "--".
std::vector<std::string> OptionArguments(const std::vector<std::string>& args);

// The start line: the number after the last "-N" or "+" option; 1 when
// there is none, 0 when the rest of "-N" is not a number.
std::int16_t StartLineArgument(const std::vector<std::string>& args);

// True when some option is exactly "/n" ("/N" does not count).
bool NoTearlineArgument(const std::vector<std::string>& args);

// "-spell:..." (any case).
bool IsSpellArgument(const std::string& arg);
// What follows "-spell:" in the last such option; nullopt when there is
// none (its meaning: ParseSpellChoice in state/spellsettings.h).
std::optional<std::string> SpellArgument(const std::vector<std::string>& args);
