#pragma once

// The rescue of a modified text when the terminal goes away (SIGHUP) or the
// program is told to end (SIGTERM). The event loop calls RescueText once it
// has seen the signal's flag and only when the text is Modified; it
// touches no terminal, only files.

#include <string>

inline constexpr const char* RescueSuffix = ".save";
// The rescue file's name, in ProgramDir, for a text that has no name.
inline constexpr const char* UnnamedRescueName = "Palvor";

struct TRescueResult {
    bool Written = false;
    std::string FileName;  // where the text went, when Written
};

// The first of base + ".save", base + ".save1", base + ".save2", ... that
// names nothing yet; empty when every number up to a limit is taken.
std::string RescueFileName(const std::string& base);

// Writes the text as it would be saved (MessageFileBytes) to a new rescue
// file beside textName, never over an existing file; in ProgramDir when
// textName is empty or its directory cannot take the file.
TRescueResult RescueText(const std::string& textName);
