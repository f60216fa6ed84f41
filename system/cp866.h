#pragma once

// Code page 866, the one character set inside the program, and its
// conversion at the edges. Every byte has a glyph: 00h-1Fh and 7Fh are
// the classic PC symbols (01h is a smiling face, 10h a right-pointing
// triangle), never control characters, so a converted text can never
// carry a terminal control sequence.

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text.h"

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

// --- the message text (text/text.h) ---
// A CP866 message maps one to one: each byte is one character, 00h-1Fh and
// 7Fh the control characters of the same numbers (drawn with the glyphs
// above), 80h-FFh the Cyrillic letters, box characters and symbols.

// The character of a CP866 byte in the text.
char32_t Cp866TextChar(std::uint8_t ch);
// The CP866 byte of a text element, or -1 when CP866 has none (a cluster,
// a tail, a character outside the code page).
int Cp866ByteOf(char32_t element);
// CP866 bytes as text, and text as CP866 bytes (an element without a byte
// becomes "?", counted in *unmapped when given).
TText TextFromCp866(const std::string& cp866);
// The characters of bytes, written to out[0 .. bytes.size()).
void Cp866BytesToText(std::string_view bytes, char32_t* out);
std::string Cp866FromText(const TText& text, std::size_t* unmapped = nullptr);
