#pragma once

// The process environment as the rest of the program sees it: values come
// back in CP866, converted from the locale's encoding like file names.

#include <optional>
#include <string>

// The variable `name`; nullopt when it is not set (set but empty gives "").
std::optional<std::string> EnvironmentVariable(const char* name);
// The variable `name`, empty when it is not set.
std::string EnvironmentValue(const char* name);
// Where temporary files go: $TMPDIR when set and not empty, else /tmp.
std::string TemporaryDirectory();
// The user's home directory: $HOME when it is an absolute name of a
// directory, else the one the user database gives; empty when neither is.
std::string HomeDirectory();
