/*
 * Answers questions about the command line by scanning the argument list afresh each time. The
 * queries over the whole list first cut it at "--" through OptionArguments, so a file name after
 * it is not mistaken for an option.
 */
#include "state/cmdargs.h"

#include <algorithm>

#include "text/strutil.h"

bool IsStartLineArgument(const std::string& arg) {
    if (UpperCase(arg.substr(0, 2)) == "-N") return true;
    // The size test refuses a lone "+", since all_of is true for an empty range.
    return arg.size() > 1 && arg[0] == '+' &&
           std::all_of(arg.begin() + 1, arg.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> OptionArguments(const std::vector<std::string>& args) {
    return {args.begin(), std::find(args.begin(), args.end(), "--")};
}

std::int16_t StartLineArgument(const std::vector<std::string>& args) {
    std::int16_t line = 1;
    // "+25" loses one character and "-N25" two; both give 25.
    for (const std::string& a : OptionArguments(args))
        if (IsStartLineArgument(a)) line = StrToInt(a.substr(a[0] == '+' ? 1 : 2));
    return line;
}

bool NoTearlineArgument(const std::vector<std::string>& args) {
    const std::vector<std::string> options = OptionArguments(args);
    return std::find(options.begin(), options.end(), "/n") != options.end();
}

namespace {
constexpr char SpellPrefix[] = "-SPELL:";
}  // namespace

// sizeof counts the terminating zero, hence 8 - 1 = 7 characters compared.
bool IsSpellArgument(const std::string& arg) { return UpperCase(arg.substr(0, sizeof SpellPrefix - 1)) == SpellPrefix; }

std::optional<std::string> SpellArgument(const std::vector<std::string>& args) {
    std::optional<std::string> value;
    for (const std::string& a : OptionArguments(args))
        if (IsSpellArgument(a)) value = a.substr(sizeof SpellPrefix - 1);
    return value;
}
