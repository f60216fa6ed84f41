#pragma once

// How the ends of the block follow an edit, so that they stay on the same
// text. Each function moves the ends of a marked block (all four numbers
// not -1); an unmarked block is left as it is. Columns are 0-based, lines
// 1-based.

#include "text/geometry.h"

// Ends on `line` at a column right of `column` move by delta; an end that
// would pass `column` on the left stops there.
void FollowColumns(TRect& block, int line, int column, int delta);

// A line was inserted as line `at`: ends on it and below move down.
void FollowLineInserted(TRect& block, int at);

// Line `line` was removed: ends below it move up (ends on it stay).
void FollowLineRemoved(TRect& block, int line);

// Line `joined` was appended to line joined - 1 at column `offset`, after
// its first `dropped` characters were cut off: ends on it move onto the
// line above, ends below move up.
void FollowJoin(TRect& block, int joined, int offset, int dropped);

// Line `line` was split at `column`: the rest went to a new line below
// with `added` characters put in front after `dropped` were cut off. Ends
// below the line move down, and so do ends on it right of the split (the
// end that comes first in reading order also at the split).
// Pre: the block is ordered (a before b).
void FollowSplit(TRect& block, int line, int column, int added, int dropped);
