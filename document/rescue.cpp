#include "document/rescue.h"

#include "document/messagefile.h"
#include "platform/files.h"
#include "state/globals.h"
#include "text/strutil.h"

namespace {

// Enough numbered rescues for any run of hang-ups; beyond it the search ends.
constexpr int MaxRescueNumber = 999;

bool NameTaken(const std::string& name) { return FileExists(name) || IsDirectory(name); }

bool WriteRescue(const std::string& base, const std::string& bytes, TRescueResult& result) {
    const std::string name = RescueFileName(base);
    if (name.empty() || WriteFileSafely(name, bytes) != TWriteResult::Ok) return false;
    result.Written = true;
    result.FileName = name;
    return true;
}

}  // namespace

std::string RescueFileName(const std::string& base) {
    const std::string first = base + RescueSuffix;
    if (!NameTaken(first)) return first;
    for (int n = 1; n <= MaxRescueNumber; ++n) {
        const std::string name = first + IntToStr(n);
        if (!NameTaken(name)) return name;
    }
    return {};
}

TRescueResult RescueText(const std::string& textName) {
    TRescueResult result;
    const std::string bytes = MessageFileBytes();
    if (!textName.empty() && WriteRescue(textName, bytes, result)) return result;
    const std::string base = textName.empty() ? std::string(UnnamedRescueName) : BaseName(textName);
    WriteRescue(ProgramDir + base, bytes, result);
    return result;
}
