#pragma once

// Code page 866, the one character set inside the program, and its
// conversion at the edges. Every byte has a glyph: 00h-1Fh and 7Fh are
// the classic PC symbols (01h is a smiling face, 10h a right-pointing
// triangle), never control characters, so a converted text can never
// carry a terminal control sequence.

#include <cstdint>
#include <string>

// The Unicode character drawn for a CP866 byte (00h draws as a blank).
char32_t Cp866ToUnicode(std::uint8_t ch);

// The CP866 byte for a Unicode character, or -1 when there is none.
// U+0000-U+007F map to themselves (so Tab and CR survive), and the glyphs
// of the control range map back to their bytes.
int UnicodeToCp866(char32_t c);

// A CP866 string as UTF-8 glyphs.
std::string Cp866ToUtf8(const std::string& cp866);

// A UTF-8 string as CP866; characters without a CP866 form and malformed
// bytes are dropped.
std::string Utf8ToCp866(const std::string& utf8);
