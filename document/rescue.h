#pragma once

// The rescue of a modified text when the terminal goes away (SIGHUP) or the
// program is told to end (SIGTERM). The event loop calls RescueText once it
// has seen the signal's flag and only when the text is Modified; it
// touches no terminal, only files, and the caller reports the result once
// the terminal is restored.

#include <string>

inline constexpr const char* RescueSuffix = ".save";
// The rescue file's name for a text that has no name.
inline constexpr const char* UnnamedRescueName = "Palvor";

struct TRescueResult {
    bool Written = false;
    std::string FileName;  // where the text went, when Written
    std::string Failure;   // why it could not be written, when not Written
};

// The first of base + ".save", base + ".save1", base + ".save2", ... that no
// directory entry has (a dangling symlink counts); empty when every number
// up to a limit is taken.
std::string RescueFileName(const std::string& base);

// Writes the text as it would be saved (MessageFileBytes) to a new rescue
// file, never over or through an existing entry, with the message file's
// permission bits (0600 for a text without a file). Tried in turn: beside
// textName, in ProgramDir, in $HOME, in $TMPDIR (or /tmp).
TRescueResult RescueText(const std::string& textName);
