#pragma once

// Bringing the program up and taking it down, in the fixed order the rest
// of the program relies on. main() calls StartUp, runs the application and
// calls ShutDown.

#include <string>

struct TStartupResult {
    bool Finished = false;  // usage or version shown, or a bad "-cs:": end at once
    int ExitCode = 0;
};

// Converts the arguments, computes ProgramDir, ConfigFileName and the file
// name, shows usage/version when asked, refuses an unknown "-cs:" set (exit
// status 2) and takes a known one as ChosenCharset, reads the
// configuration, imports "-pal:" palettes and sets StartDir.
TStartupResult StartUp(int argc, char** argv);

// Writes the configuration (a failure is reported on standard error),
// removes the clipboard file and, after a run that ended in order, prints
// the sign-off line. Returns the exit code: 0 when `ran`, else 1 (the
// editor could not start). Pre: the terminal is restored.
int ShutDown(bool ran = true);

// Receives each "-pal:" palette file that exists, in command-line order, to
// import it into EditorOptions.Palette; main sets the DN palette import.
using TPaletteImporter = void (*)(const std::string& fileName);
void SetPaletteImporter(TPaletteImporter importer);
