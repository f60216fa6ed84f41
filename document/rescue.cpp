#include "document/rescue.h"

#include <vector>

#include "document/messagefile.h"
#include "system/environment.h"
#include "system/files.h"
#include "state/globals.h"
#include "text/strutil.h"

namespace {

// The mode of a rescue of a text without a file: only its owner reads it.
constexpr unsigned UnnamedRescueMode = 0600;

// A new rescue file for base; false when the name is taken up to the limit
// or the file could not be made there (someone may have taken the name in
// between: exclusive creation never writes over it).
bool WriteRescue(const std::string& base, const std::string& bytes, unsigned mode, TRescueResult& result) {
    const std::string name = RescueFileName(base);
    if (name.empty() || CreateNewFile(name, bytes, mode) != TWriteResult::Ok) return false;
    result.Written = true;
    result.FileName = name;
    return true;
}

}  // namespace

std::string RescueFileName(const std::string& base) { return FirstFreeName(base + RescueSuffix); }

TRescueResult RescueText(const std::string& textName) {
    TRescueResult result;
    const std::string bytes = MessageFileBytes();
    const int permissions = textName.empty() ? -1 : FilePermissions(textName);
    const unsigned mode = permissions >= 0 ? static_cast<unsigned>(permissions) : UnnamedRescueMode;

    const std::string base = textName.empty() ? std::string(UnnamedRescueName) : BaseName(textName);
    std::vector<std::string> places;
    if (!textName.empty()) {
        const std::string own = textName.substr(0, textName.size() - base.size());
        places.push_back(own.empty() ? "./" : own);
    }
    places.push_back(ProgramDir);
    places.push_back(EnvironmentValue("HOME"));
    places.push_back(TemporaryDirectory());
    std::string tried;
    for (const std::string& dir : places) {
        if (dir.empty()) continue;
        if (WriteRescue(WithSlash(dir) + base, bytes, mode, result)) return result;
        tried += (tried.empty() ? "" : ", ") + WithSlash(dir);
    }
    result.Failure = "no rescue file could be created in " + tried;
    return result;
}
