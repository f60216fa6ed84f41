#pragma once

// The program-wide names of the start-up: where the program keeps its files,
// the configuration file, the directory it was started in, the message
// file's name and the command line. All strings are CP866. Inline so that
// every library can read them without caring about link order.

#include <string>
#include <vector>

// Directory of the program's own files, always ending in "/".
inline std::string ProgramDir;
// ProgramDir + "Palvor.cfg".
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
// The character set of message files (a name CharsetName gave), chosen at
// start-up from "-cs:", GoldED's XLATLOCALSET or the locale; CP866 before.
inline std::string ChosenCharset = "CP866";
// ChosenCharset came from "-cs:": a file's content does not overrule it.
inline bool CharsetForced = false;

// ProgramDir + "Block.tmp": the clipboard file.
inline std::string ClipboardFileName() { return ProgramDir + "Block.tmp"; }
