#pragma once

// Settings taken from the configuration file of the mail reader GoldED:
// its word completions (EDITCOMPLETION), expanded while typing, the lines
// it puts around an imported file (IMPORTBEGIN, IMPORTEND), used by Paste
// From File, and its spell checking (SCHECKER*, state/spellsettings.h).
// Read once at start-up; read-only afterwards. Nothing is ever written to
// GoldED's file.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "text/text.h"

// One word completion: typing Abbrev (exactly, case matters) turns it into
// Expansion.
struct TCompletion {
    TText Abbrev;     // at most MaxCompletionLength columns
    TText Expansion;  // at most MaxCompletionLength columns
};

// GoldED's own limit for a configuration line, in bytes.
inline constexpr std::size_t MaxCfgLineLength = 255;

inline constexpr int MaxCompletions = 20;
inline constexpr std::size_t MaxCompletionLength = 80;

// The completions table and the import-line templates are program-wide
// variables of state/globals.h.
using TCompletionTable = std::array<TCompletion, MaxCompletions>;

// Resets the completions and templates from EditorOptions and the spell
// settings to their defaults (ProgramDir is known by then), finds GoldED's
// configuration (FindGoldedCfg from searchFrom), completes the choice of
// ChosenCharset (unless CharsetForced) and applies its lines, decoded from
// that set by the content of the lines used. The file is read line by line
// keeping only the lines used, and at most its first 64 MiB. A file that
// cannot be read leaves the defaults. Returns the notes for standard error
// (CP866): configurations passed over, a file not read to its end.
std::vector<std::string> ImportGoldedCfg(const std::string& searchFrom);

// The GoldED configuration file to read, empty when there is none: the
// first "golded.cfg" in programDir (ending in "/") or a directory above it
// up to "/"; then the file or directory named by $GOLDED, then $GED, then
// ~/fido/etc/, ~/ftn/etc/, ~/.golded/, looking in each directory for
// "golded.conf" before "golded.cfg". A file that is not IsTrustedFile is
// passed over, with a line about it added to notes when given.
std::string FindGoldedCfg(const std::string& programDir, std::vector<std::string>* notes = nullptr);

// Applies the rules to a configuration file's bytes, as ImportGoldedCfg
// does to the file it reads, the used lines decoded from `charset` (a name
// CharsetName gave): an EDITCOMPLETION line adds a completion (while fewer
// than MaxCompletions are taken); with searchCuts the last IMPORTBEGIN and
// IMPORTEND line that is no comment sets its template.
void ApplyGoldedCfgText(const std::string& bytes, const std::string& charset, bool searchCuts);
