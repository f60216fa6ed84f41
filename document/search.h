#pragma once

// The search state shared by Find, Replace, Search again and Reversed
// search, and the matching that works on the text alone. The commands
// are the view's (editor/searchcommands.cpp) and TDocument's
// (document/searchtext.cpp). Case folding and word characters are the
// message's (document/textrules.h).

#include <cstdint>
#include <optional>
#include <string>

#include "document/documentstate.h"
#include "text/geometry.h"
#include "text/text.h"

class TLineStore;

// Bits of SearchFlags and of the dialogs' options words.
enum : std::uint16_t {
    srCaseSensitive = 0x0001,   // letters must match in case
    srWholeWords = 0x0002,      // no word character directly before or after a hit
    srPromptOnReplace = 0x0004, // ask before each replacement
    srReplaceAll = 0x0008,      // repeat until no hit is left
    srDoReplace = 0x0010,       // replace hits (Replace sets it, Find clears it)
    srFromCursor = 0x0020,      // start at the cursor, not at the first (last) line
    srForward = 0x0040,         // towards the end of the text; clear: towards its start
};

// The options a Find or Replace dialog opens with: forward, prompting.
constexpr std::uint16_t DefaultSearchOptions = srForward | srPromptOnReplace;

// The program-wide search state (FindText, ReplaceText, SearchFlags) is in
// document/documentstate.h; it lives for the whole run and is never saved.

// Finds the next occurrence of pattern in lines, in the direction and with
// the case and whole-word rules of flags. With srFromCursor the search
// starts at `from` (x: the 0-based cursor column, y: the 1-based line):
// forward it takes an occurrence starting at or after the column, backward
// one ending at least one column before it, so that the hit just found
// (with the cursor behind it) is not found again. Without srFromCursor it
// starts at the first (or last) line. There is no wrapping; an empty
// pattern never matches. Returns the hit's start (0-based column, line).
std::optional<TPoint> FindOccurrence(const TLineStore& lines, const TText& pattern, std::uint16_t flags,
                                     TPoint from);
