#include "system/environment.h"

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
