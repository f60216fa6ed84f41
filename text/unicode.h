#pragma once

// Unicode properties of the text's elements (text/text.h), from utf8proc:
// display width, simple case mapping, general categories, and the
// building of elements from code points (wide characters take a tail,
// combining marks join the character before them into a cluster).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text.h"

// Columns a code point takes on the terminal: 0 for combining marks and
// other zero-width characters, 2 for wide ones (CJK, most emoji), else 1.
// Control characters count as 1: the editor shows a glyph for them.
int CodePointWidth(char32_t cp);

// The code points an element stands for: itself, those of its cluster, or
// nothing for a wide character's tail.
std::u32string CodePointsOf(char32_t element);
// The first code point of an element (the base of a cluster); 0 for a tail.
char32_t BaseOf(char32_t element);
// Columns an element takes: 2 for a wide character, 0 for its tail, else 1.
int ElementWidth(char32_t element);

// Appends code point cp to text as elements: a wide character with its
// tail, a combining mark (or the character after a zero-width joiner) into
// the element before it. Returns the number of columns text grew by.
int AppendCodePoint(TText& text, char32_t cp);
// The elements of a string of code points.
TText TextFromCodePoints(const std::u32string& cps);
// The code points of a text, tails left out and clusters spelled out.
std::u32string CodePointsOfText(const TText& text);

// Whether lead and next are a whole two-byte UTF-8 sequence; such a pair
// is always well-formed (U+0080 to U+07FF).
inline bool IsTwoByteUtf8(unsigned char lead, unsigned char next) {
    return lead >= 0xC2 && lead <= 0xDF && (next & 0xC0) == 0x80;
}

// The text of UTF-8 bytes (each byte of a malformed sequence becomes
// U+FFFD, counted into *malformed when given) and back.
TText TextFromUtf8(std::string_view utf8, std::size_t* malformed = nullptr);
std::string Utf8FromText(const TText& text);

// Simple (one-to-one) case mapping of an element; a cluster maps its base.
char32_t UpperOf(char32_t element);
char32_t LowerOf(char32_t element);
// The element folded for case-insensitive comparison.
char32_t FoldOf(char32_t element);

// General categories: letters, combining marks, decimal and other digits.
bool IsUnicodeLetter(char32_t element);
bool IsUnicodeWordChar(char32_t element);  // a letter, a mark or a digit

// Whether column x of text is the start of a character (not a tail); x past
// the end counts as a start.
bool IsCharStart(const TText& text, int x);
// The start of the character covering column x (x itself, or x - 1 for the
// tail of a wide character).
int CharStartAt(const TText& text, int x);
// Columns of the character starting at x: 2 for a wide one, else 1.
int CharColumnsAt(const TText& text, int x);
// The first `columns` columns of text; a wide character that the edge
// would halve is left out whole.
TText TextPrefix(const TText& text, std::size_t columns);
