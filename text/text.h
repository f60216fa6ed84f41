#pragma once

// The program's text: Unicode characters, one element for each screen
// column, so that an index into a text is a column. A character two columns
// wide is followed by WideTail; a character with combining marks (or a
// sequence joined by zero-width joiners) is one element, a cluster number
// from ClusterBase up that stands for its code points (text/unicode.h). The
// message, the undo journal, the clipboard, the input lines and the
// screen's cells all hold such text.

#include <string>

using TText = std::u32string;

// The second column of a wide character: no character of its own.
inline constexpr char32_t WideTail = 0x110000;
// Elements from here on are clusters of several code points.
inline constexpr char32_t ClusterBase = 0x110001;

// Whether an element is a character that starts a column of its own (not
// the tail of a wide one).
inline bool StartsColumn(char32_t element) { return element != WideTail; }
