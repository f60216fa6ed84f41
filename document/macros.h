#pragma once

// The rules of the keyboard macros: which entry of the macro table a key
// runs and what its text means. The editor view carries them out
// (TDocument::RunMacroKey, commands/macros.cpp).

#include <cstdint>
#include <string>

#include "state/config.h"

// What a macro's text does.
enum class TMacroKind : std::uint8_t {
    Text,  // typed at the cursor
    Exit,  // "$EXIT": save and quit
    Run,   // "$RUN command": save, run the command on the file, reload
};

// The number of used entries: those before the first free one (Key 0).
int UsedMacroCount(const TMacroTable& table);

// The first used entry bound to key; the first free entry (Key 0) ends the
// table. Null when the key runs no macro (key 0 never does).
const TMacroEntry* FindMacro(const TMacroTable& table, std::uint16_t key);

// "$EXIT" is the whole text, "$RUN" its first four characters, both in any
// case; every other text is typed as it stands.
TMacroKind MacroKind(const std::string& text);

// The command line of a "$RUN" text: the text from its fifth character on,
// its first "@FILE" (any case) replaced by fileName quoted for the shell.
std::string MacroCommandLine(const std::string& text, const std::string& fileName);
