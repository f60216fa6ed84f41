#pragma once

// String helpers shared by every part of the editor. All strings are CP866
// byte strings; the case rules are those of that code page (Latin letters
// and the Cyrillic letters А..я with Ё and ё).

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text.h"

// Upper and lower case by the CP866 rules, byte by byte.
char UpCase(char c);
char LoCase(char c);
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);

// Keywords of configuration files, matched in any case without copying the
// text: upperKeyword is ASCII capitals. Where it first stands in s (npos
// when nowhere), and whether s begins with it.
std::size_t FindKeyword(std::string_view s, std::string_view upperKeyword);
bool StartsWithKeyword(std::string_view s, std::string_view upperKeyword);

// s without its trailing blanks (20h); tabs and other bytes stay.
std::string RTrim(const std::string& s);
TText RTrim(const TText& s);

// s with blanks appended (PadRight) or put in front (PadLeft) until it is at
// least width characters long; a longer s comes back unchanged.
std::string PadRight(const std::string& s, int width);
std::string PadLeft(const std::string& s, int width);
TText PadRight(const TText& s, int width);
TText PadLeft(const TText& s, int width);

// Decimal form of n, "-" for negatives, nothing padded.
std::string IntToStr(std::int32_t n);
// Decimal form of n (0 or more) in at least two digits: "07", "12", "123".
std::string TwoDigits(int n);

// The 16-bit number s holds after leading blanks: an optional sign and
// digits, nothing else. Anything else, empty, or outside -32768..32767 gives 0.
std::int16_t StrToInt(const std::string& s);

// The template with its first "@FILE" (any case) replaced by the bare file
// name (directory cut at the last "/"); unchanged when there is none.
std::string SubstFileName(const std::string& templ, const std::string& fileName);

// The bare name: everything after the last "/".
std::string BaseName(const std::string& fileName);
// The directory name ending in "/" (one added when it is not there yet).
std::string WithSlash(const std::string& dir);

// 1-based position of the first occurrence of pattern in s that starts after
// column c (position > c), overlapping occurrences included; 0 when none.
int PosAfter(const std::string& pattern, const std::string& s, int c);

// 1-based position of the last occurrence (scanned from the left) that ends
// before column c (position + length <= c); the scan stops at the first one
// that does not. 0 when none or when the pattern is empty.
int LastPosBefore(const std::string& pattern, const std::string& s, int c);

// The word characters of word movement, whole-word search and text emphasis:
// digits, Latin letters, CP866 80h..AFh and E0h..EFh (not Ё/ё).
bool IsWordChar(char c);

// The word at 0-based column x (the default text of Find): the run of letters
// ending at the cursor's character plus the run right after it. Letters here
// also include Ё and ё (F0h, F1h). Empty beyond the end of s.
std::string WordAt(const std::string& s, int x);

// True when a and b hold the same characters in any order.
bool SameLetters(const std::string& a, const std::string& b);
