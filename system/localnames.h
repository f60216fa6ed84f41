#pragma once

// File names between CP866, the program's own, and the locale's encoding of
// names on disk (normally UTF-8).
//
// A name is never changed on the way to the disk: a name from the system
// (the environment, the current directory) with a character that has no
// exact CP866 form keeps that character's local bytes, each behind a
// KeptByteMark. No real name holds a 00h byte, so the form can never be
// taken for another file; it shows as blanks between the kept bytes.

#include <string>

inline constexpr char KeptByteMark = '\0';

// CP866 name -> name on disk (the locale's encoding, normally UTF-8), kept
// bytes restored. Empty (a name no file has) when a character cannot be
// spelled in the locale or a mark ends the name.
std::string NameToLocale(const std::string& cp866Name);
// Name on disk -> CP866. False when the name has no exact CP866 form; out
// then keeps the characters that lack one (see above), so NameToLocale
// gives the very same name back either way.
bool NameFromLocale(const std::string& localeName, std::string& cp866Name);
std::string NameFromLocale(const std::string& localeName);
// False when name holds kept bytes: it cannot be shown or typed as it is.
bool HasCp866Form(const std::string& cp866Name);
