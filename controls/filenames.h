#pragma once

// The name rules of the file dialog: masks, the characters a new file name
// may hold, and a path's directory. Pure functions over CP866 names.

#include <string>

// Whether name matches the mask pattern ("*" any run, "?" one character),
// ignoring case as DOS did. A pattern ending in ".*" also matches names
// without a dot, so "*.*" lists every file.
bool MatchesMask(const std::string& name, const std::string& pattern);

// The pattern the directories are listed with: the file pattern up to its
// first "." followed by ".*" (a pattern "*.TXT" still lists every
// directory).
std::string DirectoryPattern(const std::string& pattern);

// The extension part of a pattern (after its first "."); "*" when it has none.
std::string PatternExtension(const std::string& pattern);

// The letters and digits file names are made of: digits, Latin letters
// and the Cyrillic letters of code page 866.
bool IsFileNameLetter(char c);

// Whether a name may be given to a new file: digits, Latin and Cyrillic
// letters and "!", "-", ".", "_", "~", "+", ",", "=", "@", "#". Not empty.
bool ValidFileName(const std::string& name);

// Everything before the last "/" ("/" for a name in the root); empty when
// there is no "/".
std::string DirectoryPart(const std::string& path);
