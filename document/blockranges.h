#pragma once

// The pieces of text a block covers, line by line, for the commands that
// change characters in place (case, keyboard layout).

#include <vector>

#include "text/geometry.h"

// Columns [from, to) of one line (1-based); `to` may lie past the line's end.
struct TLineRange {
    int line = 0;
    int from = 0;
    int to = 0;

    friend bool operator==(const TLineRange&, const TLineRange&) = default;
};

// The block with its ends in reading order: a before b.
TRect InReadingOrder(const TRect& block);

// The columns `block` covers on `line` (the same rules as BlockRanges);
// from == to when the line lies outside it.
TLineRange BlockLineRange(const TRect& block, bool columnBlock, int line);

// The ranges of `block` (a and b in any order; x column, y line). A column
// block covers the same columns on every line; a stream block runs from
// its start to the end of the first line, over whole lines, and from the
// start of its last line to its end. Lines past `lineCount` are left out.
std::vector<TLineRange> BlockRanges(const TRect& block, bool columnBlock, int lineCount);
