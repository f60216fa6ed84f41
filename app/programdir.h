#pragma once

// Where the program keeps its files. The program directory is the one the
// program was started from (argument 0's directory, or the PATH directory it
// was found in), symlinks not resolved, so a link in a FidoNet directory
// makes that directory its home. When that directory is not writable the
// files go to $XDG_CONFIG_HOME/palvor/ (~/.config/palvor/), and PALVOR_DIR
// names the directory outright.

#include <optional>
#include <string>

// The environment as the rules read it (unset = nullopt).
struct TProgramDirEnv {
    std::optional<std::string> PalvorDir;
    std::optional<std::string> XdgConfigHome;
    std::optional<std::string> Home;
};

// The process's own environment, converted to CP866.
TProgramDirEnv CurrentProgramDirEnv();

// The absolute directory (ending in "/") the program file was started from.
std::string InvokedDirectory(const std::string& argv0);

// The program directory, ending in "/". Creates the fallback directory
// (mode 0700) when it is the one chosen.
std::string ComputeProgramDir(const std::string& argv0, const TProgramDirEnv& env);
