/*
 * Reads environment variables through getenv and converts them with NameFromLocale, then builds
 * the temporary and home directories on top. An unset variable and an empty one look alike to
 * everything but EnvironmentVariable.
 */
#include "system/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "system/files.h"

std::optional<std::string> EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return NameFromLocale(value);
}

std::string EnvironmentValue(const char* name) { return EnvironmentVariable(name).value_or(std::string()); }

std::string TemporaryDirectory() {
    const std::string tmp = EnvironmentValue("TMPDIR");
    return tmp.empty() ? std::string("/tmp") : tmp;
}

std::string HomeDirectory() {
    const std::string home = EnvironmentValue("HOME");
    if (!home.empty() && home.front() == '/' && IsDirectory(home)) return home;
    // The effective user counts here, so a program running under another identity gets that user's
    // directory.
    const passwd* user = getpwuid(geteuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/') return {};
    const std::string own = NameFromLocale(user->pw_dir);
    return IsDirectory(own) ? own : std::string();
}
