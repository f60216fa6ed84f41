#pragma once

// Whole characters of a line: a wide character covers two columns (its
// tail the second, text/text.h), and an edit never keeps one half of it.

#include "text/text.h"

// The column after the character that starts at x (x + 1 past the end).
int CharEnd(const TText& s, int x);

// The elements of character c (a code point) as the text holds them: a
// wide character with its tail, else the one element.
TText CharElements(char32_t c);

// What overwriting the characters from column x with `put` leaves there:
// `put`, followed by a blank for each column of a wide character it only
// half covered. *end gets the column after the replaced characters.
// Pre: x is a character's start; s reaches past x + put.size().
TText Overwritten(const TText& s, int x, const TText& put, int* end);

// Columns [from, to) widened to whole characters: an edge inside a wide
// character takes the whole character. True when an edge moved.
bool WidenToCharacters(const TText& s, int& from, int& to);
