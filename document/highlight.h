#pragma once

// Message highlighting: which palette entry each cell of an editor row gets
// from the line's class (quote, tagline, tearline, origin, kludge) and from
// the text marked with "*", "/" and "_". Works on one line at a time and
// never changes characters; the block, current-line and current-column
// colours are laid over the result by the caller.

#include <cstdint>
#include <span>
#include <string>

#include "text/text.h"

// Application palette entries of the editing area that highlighting uses.
enum : std::uint8_t {
    NormalTextEntry = 76,
    QuotingEntry = 81,       // odd run of ">"
    Quoting2Entry = 82,      // even run of ">"
    TaglineEntry = 83,
    TearlineEntry = 84,
    OriginEntry = 85,
    KludgeEntry = 86,
    // Text styles: StyleEntryBase + the sum of the markers' bits,
    // "*" 1, "/" 2, "_" 4 (87 "*" ... 93 all three).
    StyleEntryBase = 86,
};

// A quote: a ">" among the line's first seven characters, so that
// initials in front of it ("AB>") still count. Shared by the highlighting,
// the word wrap and the line joins.
bool IsQuoteLine(const TText& line);

// Where a quote line's leading quote mark ends: just past the first run of
// ">" (initials in front of it belong to the mark). 0 when the line is not
// a quote.
std::size_t QuoteMarkEnd(const TText& line);

// The entry that colours the whole row of `line` (as stored), 0 when the
// line has no class. lineNumber is 1-based; lineCount the text's length,
// which decides whether the closing-line rules apply (last four lines).
std::uint8_t LineClassEntry(const TText& line, int lineNumber, int lineCount);

// The entry for a run of marker characters, 0 when the run is not one of
// the seven styles (a repeated marker such as "**").
std::uint8_t StyleEntry(const TText& markers);

// Recolours the cells of `visible` (the line's visible slice; cell k shows
// its column k) that lie in marked spans. Only what is visible counts;
// the word characters are the message's (document/textrules.h).
// Pre: cells.size() >= visible.size().
void ApplyTextStyles(const TText& visible, std::span<std::uint8_t> cells);

// The whole highlighting of one row: the line class over every cell, then
// the text styles of the slice that starts at column deltaX (0-based) and
// shows cells.size() characters. Cells without highlighting keep their
// entry, so the caller fills them with NormalTextEntry first.
void HighlightRow(const TText& line, int deltaX, int lineNumber, int lineCount,
                  std::span<std::uint8_t> cells);
