#include "app/cmdline.h"

#include "text/strutil.h"

namespace {

bool TakenInFileName(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x27 && b <= 0x3A) || (b >= 0x41 && b <= 0xAF) || (b >= 0xE0 && b <= 0xEF);
}

}  // namespace

bool IsUsageRequest(const std::string& firstArg) {
    return firstArg == "/?" || firstArg == "/h" || firstArg == "?" || firstArg == "--help";
}

bool IsVersionRequest(const std::string& firstArg) { return firstArg == "--version"; }

std::string CheckedFileName(const std::string& firstArg) {
    for (char c : firstArg)
        if (!TakenInFileName(c)) return {};
    if (firstArg.empty() || firstArg.front() == '-') return {};
    // A slash and one letter is an option as "/n" is; any longer name
    // beginning with "/" is an absolute path.
    if (firstArg.front() == '/' && firstArg.size() <= 2) return {};
    return firstArg;
}

std::optional<std::string> CharsetArgument(const std::vector<std::string>& args) {
    std::optional<std::string> name;
    for (const std::string& a : args)
        if (UpperCase(a.substr(0, 4)) == "-CS:") name = a.substr(4);
    return name;
}

std::vector<std::string> PaletteArguments(const std::vector<std::string>& args) {
    std::vector<std::string> names;
    for (const std::string& a : args) {
        if (UpperCase(a.substr(0, 4)) != "-PAL") continue;
        // The fifth character (normally ":") is skipped whatever it is.
        std::string name = a.size() > 5 ? a.substr(5) : std::string();
        if (BaseName(name).find('.') == std::string::npos) name += ".PAL";
        names.push_back(name);
    }
    return names;
}

std::vector<TConsoleLine> UsageLines(const std::string& programPath) {
    return {
        {0x0B, ""},
        {0x0F, "Usage:    Palvor <File_Name> [-N@line] [/n] [-pal:Pal_name]"},
        {0x0F, "Examples: Palvor Golded.msg -N2 -pal:dn/colors/bw"},
        {0x0E, ""},
        {0x0E, "To Run With Golded:"},
        {0x0E, "Editinternal No"},
        {0x0E, "Editor " + programPath + " @File -N@Line /n"},
        {0x0E, "Edithardlines No"},
    };
}

std::vector<TConsoleLine> CharsetHelpLines() {
    return {
        {0x0F, ""},
        {0x0F, "-cs:Name  The message file's character set, for example -cs:utf-8, -cs:koi8-r,"},
        {0x0F, "          -cs:cp1251 or -cs:cp866. Without it: GoldED's XLATLOCALSET; else,"},
        {0x0F, "          when a golded.cfg was found, the locale's set; else CP866. A file"},
        {0x0F, "          that is valid UTF-8 with non-ASCII letters is read as UTF-8 unless"},
        {0x0F, "          -cs: says otherwise. The file is saved in the set it was read in."},
    };
}
