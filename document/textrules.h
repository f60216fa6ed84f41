#pragma once

// The rules of the text that depend on the message's character set: a
// CP866 message keeps the DOS rules of its bytes (the case pairs of А..я,
// Ё and ё keeping their case, the word characters of the code page), any
// other message follows Unicode (letters, marks and digits are word
// characters; case and folding by Unicode's simple mappings, so Ё/ё, І/і
// and Ґ/ґ pair up). A character a CP866 message holds that the code page
// lacks (typed or pasted) follows Unicode as well. Used by search, word
// movement, case conversion, emphasis and the paragraph formatter.

#include "text/text.h"

// Whether the message's set is CP866 (MessageCharset).
bool Cp866Rules();

// A word character for word movement, whole-word search and emphasis.
bool IsTextWordChar(char32_t element);
// The same for column x of s, a wide character's tail counting as its
// character; a blank beyond the end.
bool IsWordCharAt(const TText& s, int x);

char32_t TextUpper(char32_t element);
char32_t TextLower(char32_t element);
TText TextUpperCase(const TText& s);
TText TextLowerCase(const TText& s);

// The element as the case-insensitive search compares it, and a text of
// such elements (one for one, so a hit's column stays the text's).
char32_t SearchFold(char32_t element);
TText SearchFolded(const TText& s);

// A separator of the formatter's gap rule: codes 1..48 and 91..96, and in
// a message that is not CP866 any other character that is no word
// character. A tail is never one: a gap never opens inside a character.
bool IsGapSeparator(char32_t element);

// The word at column x (the default text of Find): the run of word
// characters ending at the cursor's character plus the run right after it;
// in a CP866 message Ё and ё count as letters here too. Empty beyond the
// end of s.
TText WordAt(const TText& s, int x);
