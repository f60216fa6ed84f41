#pragma once

// Text between CP866 and UTF-8 through iconv, for text that leaves the
// program as text rather than as screen glyphs (the desktop clipboard):
// control bytes stay what they are, so line ends survive.

#include <string>

// CP866 bytes as UTF-8.
std::string Cp866TextToUtf8(const std::string& cp866);

// UTF-8 as CP866; a character without a CP866 form becomes its closest
// CP866 form, and a malformed sequence "?", never dropping the rest.
std::string Utf8TextToCp866(const std::string& utf8);
