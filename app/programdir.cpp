#include "app/programdir.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "text/strutil.h"

namespace {

// $XDG_CONFIG_HOME/palvor/ or ~/.config/palvor/, created as needed; empty
// when there is no home to put it in.
std::string ConfigHomeDir(const TProgramDirEnv& env) {
    std::string base;
    if (env.XdgConfigHome && !env.XdgConfigHome->empty() && env.XdgConfigHome->front() == '/') {
        base = ExpandPath(*env.XdgConfigHome);
    } else if (env.Home && !env.Home->empty()) {
        base = ExpandPath(*env.Home + "/.config");
    } else {
        return {};
    }
    MakeDirectory(base, 0700);
    const std::string dir = WithSlash(base) + "palvor";
    return MakeDirectory(dir, 0700) ? WithSlash(dir) : std::string();
}

}  // namespace

TProgramDirEnv CurrentProgramDirEnv() {
    return {EnvironmentVariable("PALVOR_DIR"), EnvironmentVariable("XDG_CONFIG_HOME"), EnvironmentVariable("HOME")};
}

std::string InvokedDirectory(const std::string& argv0) {
    const std::size_t slash = argv0.rfind('/');
    if (slash != std::string::npos) return WithSlash(ExpandPath(argv0.substr(0, slash + 1)));
    const std::string found = FindInPath(argv0);
    return WithSlash(found.empty() ? CurrentDirectory() : ExpandPath(found));
}

std::string ComputeProgramDir(const std::string& argv0, const TProgramDirEnv& env) {
    if (env.PalvorDir && !env.PalvorDir->empty()) {
        const std::string dir = ExpandPath(*env.PalvorDir);
        MakeDirectory(dir, 0700);
        return WithSlash(dir);
    }
    const std::string invoked = InvokedDirectory(argv0);
    if (IsWritableDirectory(invoked)) return invoked;
    const std::string fallback = ConfigHomeDir(env);
    return fallback.empty() ? invoked : fallback;
}
