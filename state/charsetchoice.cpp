/*
 * Finds the value of the last XLATLOCALSET line in a configuration's bytes and settles on one set
 * name from several sources. XlatLocalSetValue splits the bytes into lines and lets
 * XlatLocalSetLine judge each; ChooseCharset works only on its arguments, so it can run without a
 * configuration.
 */
#include "state/charsetchoice.h"

#include "system/charset.h"
#include "state/goldedcfg.h"
#include "text/strutil.h"
#include "text/textreader.h"

namespace {

constexpr std::string_view Keyword = "XLATLOCALSET";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool XlatLocalSetLine(const std::string& line, std::string& value) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (!StartsWithKeyword(std::string_view(line).substr(at), Keyword)) return false;
    at += Keyword.size();
    // A blank must follow, so the keyword alone or a longer word beginning with it is refused, and
    // value stays untouched.
    if (at >= line.size() || !IsBlank(line[at])) return false;
    while (at < line.size() && IsBlank(line[at])) ++at;
    std::size_t end = at;
    if (end < line.size() && line[end] == '"') {
        const std::size_t close = line.find('"', at + 1);
        // Without a closing quote the rest of the line counts: in XLATLOCALSET "AB the quote is at
        // 13 and the size 16, so 16 - 13 - 1 = 2 characters.
        value = line.substr(at + 1, (close == std::string::npos ? line.size() : close) - at - 1);
        return true;
    }
    while (end < line.size() && !IsBlank(line[end])) ++end;
    value = line.substr(at, end - at);
    return true;
}

TCharsetChoice ChooseCharset(const std::string& argument, bool goldedCfgFound, const std::string& xlatLocalSet,
                             const std::string& localeCharset) {
    if (!argument.empty()) return {argument, true};
    if (!goldedCfgFound) return {Cp866Charset, false};
    const std::string configured = CharsetName(xlatLocalSet);
    return {configured.empty() ? localeCharset : configured, false};
}

std::string XlatLocalSetValue(const std::string& cfgBytes) {
    TTextReader reader(MaxCfgLineLength);
    reader.Feed(cfgBytes);
    reader.Finish();
    std::string line, value, found;
    while (reader.Next(line))
        if (XlatLocalSetLine(line, value)) found = value;
    return found;
}
