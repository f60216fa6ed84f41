#pragma once

// Where the program keeps its files (the settings directory, ProgramDir):
// $PALVOR_DIR when set; else the program file's own directory when a
// "Palvor.cfg" already stands there (a portable install); else
// $XDG_CONFIG_HOME/palvor/ (~/.config/palvor/), created with mode 0700.
// The program file's directory is the one it was started from (argument
// 0's directory, or the PATH directory it was found in), symlinks not
// resolved. A directory that others could change (see IsPrivateDirectory)
// is not used: the program would run their macros and write through their
// links. The GoldED configuration search starts at $PALVOR_DIR when set,
// else at the program file's directory.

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

struct TSettingsPlace {
    // The settings directory, ending in "/"; empty when no safe one could
    // be had: the built-in settings are used and nothing is written.
    std::string Dir;
    // Where the GoldED configuration search starts, ending in "/".
    std::string GoldedSearchStart;
    // A line for standard error when a directory was passed over; empty
    // when the rule's own choice was taken.
    std::string Warning;
};

// Applies the rule above. Creates the directory it chooses (mode 0700,
// with a missing ~/.config) when that does not exist yet.
TSettingsPlace ComputeProgramDir(const std::string& argv0, const TProgramDirEnv& env);
