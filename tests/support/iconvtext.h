#pragma once

// Text converted between character sets by iconv, for tests that need the
// bytes a terminal or a file of another set would hold.

#include <iconv.h>

#include <string>

// `text` from set `from` in set `to` (iconv names, "//TRANSLIT" allowed);
// what cannot be converted ends the result.
inline std::string ConvertText(const char* to, const char* from, const std::string& text) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string out(text.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(text.data());
    char* dst = out.data();
    std::size_t srcLeft = text.size(), dstLeft = out.size();
    iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return out;
}
