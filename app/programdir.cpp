/*
 * Settles which directory holds the settings and words the warning when a preferred one is passed
 * over. ComputeProgramDir takes the environment as an argument, so the choice depends on its
 * inputs and the file system, not on the process's variables directly. It tries an explicit or
 * portable directory first, then the one under the configuration home, and leaves Dir empty when
 * neither passes IsPrivateDirectory.
 */
#include "app/programdir.h"

#include "system/environment.h"
#include "system/files.h"
#include "text/strutil.h"

namespace {

bool HasXdgConfigHome(const TProgramDirEnv& env) {
    // A relative value counts as unset, so "conf" falls through to $HOME/.config while
    // "/home/u/conf" is taken.
    return env.XdgConfigHome && !env.XdgConfigHome->empty() && env.XdgConfigHome->front() == '/';
}

bool HasConfigHome(const TProgramDirEnv& env) { return HasXdgConfigHome(env) || (env.Home && !env.Home->empty()); }

// $XDG_CONFIG_HOME/palvor/ or ~/.config/palvor/, created as needed; empty
// when there is no home to put it in or it cannot be made.
std::string ConfigHomeDir(const TProgramDirEnv& env) {
    if (!HasConfigHome(env)) return {};
    const std::string base = HasXdgConfigHome(env) ? ExpandPath(*env.XdgConfigHome) : ExpandPath(*env.Home + "/.config");
    // The result is not looked at: if the base is missing, making the directory below it fails
    // too, and that result decides.
    MakeDirectory(base, 0700);
    const std::string dir = WithSlash(base) + "palvor";
    return MakeDirectory(dir, 0700) ? WithSlash(dir) : std::string();
}

// Why dir is passed over, for the warning.
std::string Refusal(const std::string& dir) {
    // A directory that exists can only have failed the privacy test; one that does not exist could
    // not be made.
    return dir + (IsDirectory(dir) ? " is not used: it is not the user's own or others may write to it"
                                   : " is not used: it cannot be made");
}

}  // namespace

TProgramDirEnv CurrentProgramDirEnv() {
    // Without a usable $HOME the user database still knows the home.
    const std::string home = HomeDirectory();
    return {EnvironmentVariable("PALVOR_DIR"), EnvironmentVariable("XDG_CONFIG_HOME"),
            home.empty() ? std::nullopt : std::optional<std::string>(home)};
}

std::string InvokedDirectory(const std::string& argv0) {
    const std::size_t slash = argv0.rfind('/');
    // The slash is kept in the part taken, so "/palvor" gives "/" and not an empty path.
    if (slash != std::string::npos) return WithSlash(ExpandPath(argv0.substr(0, slash + 1)));
    const std::string found = FindInPath(argv0);
    return WithSlash(found.empty() ? CurrentDirectory() : ExpandPath(found));
}

TSettingsPlace ComputeProgramDir(const std::string& argv0, const TProgramDirEnv& env) {
    TSettingsPlace place;
    const std::string invoked = InvokedDirectory(argv0);
    std::string chosen;
    if (env.PalvorDir && !env.PalvorDir->empty()) {
        chosen = WithSlash(ExpandPath(*env.PalvorDir));
        // Failure needs no branch here, because IsPrivateDirectory below is what accepts or
        // refuses the directory.
        MakeDirectory(chosen, 0700);
        place.GoldedSearchStart = chosen;
    } else {
        place.GoldedSearchStart = invoked;
        // Without a configuration file there, chosen stays empty and the fallback is taken with no
        // warning, as the normal case.
        if (FileExists(invoked + "Palvor.cfg", TFileKind::Private)) chosen = invoked;
    }
    if (!chosen.empty() && IsPrivateDirectory(chosen)) {
        place.Dir = chosen;
        return place;
    }
    const std::string fallback = ConfigHomeDir(env);
    if (!fallback.empty() && IsPrivateDirectory(fallback)) {
        place.Dir = fallback;
        if (!chosen.empty())
            place.Warning = "Palvor: the settings directory " + Refusal(chosen) + "; " + fallback + " is used instead.";
        return place;
    }
    // From here Dir stays empty; the text tells apart a refused fallback, one that could not be
    // made and a missing home.
    std::string why;
    if (!chosen.empty()) why = "the settings directory " + Refusal(chosen) + "; ";
    if (!fallback.empty())
        why += "the settings directory " + Refusal(fallback);
    else if (HasConfigHome(env))
        why += "no settings directory could be made in the home directory";
    else
        why += "there is no home directory to make a settings directory in";
    place.Warning = "Palvor: " + why + "; the built-in settings are used and nothing is saved.";
    return place;
}
