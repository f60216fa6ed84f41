#pragma once

// What the editor's rows were last drawn for beyond each line's own text:
// the block, and the text's length (the closing lines' colours depend on
// it). When either changes, the rows it touches are drawn again, also
// those away from the cursor.

#include "text/geometry.h"

struct TDrawnFor {
    TRect block{-1, -1, -1, -1};
    bool columnBlock = false;
    bool blockShown = true;
    int lineCount = 0;

    friend bool operator==(const TDrawnFor&, const TDrawnFor&) = default;
};

// Whether `line` shows its block cells alike when drawn for `a` and for `b`,
// with `current` the cursor's line (its line highlight shows the block too).
bool SameBlockCells(const TDrawnFor& a, const TDrawnFor& b, int line, bool current);
