#pragma once

// Bringing the program up and taking it down, in the fixed order the rest
// of the program relies on. main() calls StartUp, runs the application and
// calls ShutDown.

#include <string>

#include "app/runapplication.h"

// The exit status of a wrong command line.
inline constexpr int UsageExitCode = 2;

struct TStartupResult {
    bool Finished = false;  // usage, version, a wrong argument or "-cs:" set: end at once
    int ExitCode = 0;
};

// Converts the arguments and reads the command line: shows usage or the
// version when asked, and stops a wrong command line (a line naming the
// argument and the usage line on standard error) or an unknown "-cs:" set
// with exit status UsageExitCode, before anything is read or made on disk.
// Otherwise takes a "-cs:" set as ChosenCharset, computes ProgramDir
// (saying on standard error when a directory was passed over),
// ConfigFileName and the file name, reads the configuration (GoldED's
// too, with its spell settings, then "-spell:"), imports "-pal:" palettes
// and sets StartDir.
TStartupResult StartUp(int argc, char** argv);

// After a run that showed its screen: writes the configuration (a failure
// is reported on standard error), removes the clipboard file and either
// reports on standard error what became of a modified text when a signal
// ended the run (exit status 128 + the signal) or prints the sign-off line
// (0). A run that never started writes nothing and gives 1. Pre: the
// terminal is restored.
int ShutDown(const TRunResult& run);

// Receives each "-pal:" palette file that exists, in command-line order, to
// import it into EditorOptions.Palette; main sets the DN palette import.
using TPaletteImporter = void (*)(const std::string& fileName);
void SetPaletteImporter(TPaletteImporter importer);
