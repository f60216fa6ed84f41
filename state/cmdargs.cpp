#include "state/cmdargs.h"

#include <algorithm>

#include "text/strutil.h"

std::int16_t StartLineArgument(const std::vector<std::string>& args) {
    std::int16_t line = 1;
    for (const std::string& a : args)
        if (UpperCase(a.substr(0, 2)) == "-N") line = StrToInt(a.substr(2));
    return line;
}

bool NoTearlineArgument(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "/n") != args.end();
}
