#pragma once

// Which words of the text spell checking looks at. Only the writer's own
// lines are checked (no quotes, kludges, tagline, tearline or origin), and
// in them no URL, e-mail or FidoNet address, path, word with a digit or an
// underscore, and no abbreviation (all capitals, up to four letters).
// Words are taken by Unicode's letters whatever the message's set, so a
// CP866, KOI8-R or UTF-8 message is checked alike.

#include <optional>
#include <string>
#include <vector>

#include "text/text.h"

// Columns [from, to) of a line.
struct TSpellWord {
    int from = 0;
    int to = 0;
    friend bool operator==(const TSpellWord&, const TSpellWord&) = default;
};

// The line is the writer's own text (line is 1-based, of lineCount lines:
// the closing lines' classes depend on where they stand).
bool IsOwnTextLine(const TText& line, int lineNumber, int lineCount);

// The words of a line to be checked, left to right. A word is a run of
// letters (with an apostrophe inside it); a hyphen parts words.
std::vector<TSpellWord> SpellWords(const TText& line);

// The word the cursor at column x is typing: x inside it or at its end.
// It is not judged until the cursor leaves it.
inline bool CursorTypesWord(const TSpellWord& word, int x) { return word.from < x && x <= word.to; }

// The word to be checked at column x (x on it or at its end), if any.
std::optional<TSpellWord> SpellWordAt(const TText& line, int x);

// The word as the dictionaries take it, in UTF-8. In a CP866 message a
// Latin "H" amid Cyrillic letters is read as the "Н" it stands for (the
// soft line end's byte is never typed).
std::string SpellWordText(const TText& line, const TSpellWord& word);
