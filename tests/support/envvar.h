#pragma once

// Sets an environment variable for one test (nullptr unsets it) and puts
// the old value back when it goes.

#include <cstdlib>
#include <optional>
#include <string>

class TEnvVar {
public:
    TEnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    TEnvVar(const char* name, const std::optional<std::string>& value)
        : TEnvVar(name, value ? value->c_str() : nullptr) {}
    ~TEnvVar() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }
    TEnvVar(const TEnvVar&) = delete;
    TEnvVar& operator=(const TEnvVar&) = delete;

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};
