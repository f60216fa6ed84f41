#pragma once

// The program-wide state below the editor: the settings, the names and
// paths of the start-up, and what was taken from GoldED's configuration.
// The strings are CP866; GoldED's texts for the message are text (TText).
// Defined in state/globals.cpp.

#include <string>
#include <vector>

#include "state/config.h"
#include "state/goldedcfg.h"
#include "state/spellsettings.h"

extern TEditorOptions EditorOptions;       // the settings, read at start-up and written at the end
extern TMacroTable MacroTable;             // the keyboard macros, saved with the settings
extern std::string ProgramDir;             // the settings directory, ending in "/"; empty: none safe, nothing written
extern std::string ConfigFileName;         // ProgramDir + "Palvor.cfg"; empty with ProgramDir
extern std::string StartDir;               // current directory at start-up, no trailing "/" ("/" at the root)
extern std::string CurFileName;            // the message file saved to and shown as title; empty: a new text
extern bool WriteTearline;                 // a mail reader's tearline is replaced on load (false with "/n")
extern std::vector<std::string> ProgramArgs;  // the command-line arguments after the program name
extern std::string ChosenCharset;          // the set of message files (CharsetName's), chosen at start-up
extern bool CharsetForced;                 // ChosenCharset came from "-cs:": no file's content overrules it
extern bool WinClipboard;                  // the clipboard is the desktop's (its tools are there), not the file
extern TCompletionTable CompletionTable;   // GoldED's EDITCOMPLETION words, in file order
extern int CompletionCount;                // entries of CompletionTable in use
extern TText ImportBegin;                  // line before a pasted file ("@FILE": its name)
extern TText ImportEnd;                    // line after a pasted file
extern TSpellSettings SpellSettings;       // spell checking: locale, GoldED's SCHECKER* lines, "-spell:"

// ProgramDir + "Block.tmp": the clipboard file; empty without ProgramDir.
std::string ClipboardFileName();
