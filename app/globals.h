#pragma once

// The program-wide names of the start-up: where the program keeps its files,
// the configuration file, the directory it was started in, the message
// file's name and the command line. All strings are CP866. Inline so that
// every library can read them without caring about link order.

#include <string>
#include <vector>

// Directory of the program's own files (the settings directory), ending in
// "/"; empty when no safe one exists (nothing is then written).
inline std::string ProgramDir;
// ProgramDir + "Palvor.cfg"; empty with ProgramDir.
inline std::string ConfigFileName;
// The current directory at start-up, fully expanded, no trailing "/"
// (just "/" at the root).
inline std::string StartDir;
// The message file's name (saved to, shown as title); empty for a new text.
inline std::string CurFileName;
// Whether a mail reader's tearline is replaced on load (false with "/n").
inline bool WriteTearline = false;
// The command-line arguments after the program name, converted to CP866.
inline std::vector<std::string> ProgramArgs;

// ProgramDir + "Block.tmp": the clipboard file; empty when there is no
// settings directory.
inline std::string ClipboardFileName() { return ProgramDir.empty() ? std::string() : ProgramDir + "Block.tmp"; }
