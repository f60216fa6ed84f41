/*
 * Turns a block's two corners into one column range per line, keeping only lines from 1 to
 * lineCount. A stream block is read from its earlier corner to its later one, a column block as a
 * rectangle.
 */
#include "editor/blockranges.h"

#include <algorithm>
#include <climits>

TRect InReadingOrder(const TRect& block) {
    const bool reversed = block.b.y < block.a.y || (block.b.y == block.a.y && block.b.x < block.a.x);
    return reversed ? TRect(block.b, block.a) : block;
}

std::vector<TLineRange> BlockRanges(const TRect& block, bool columnBlock, int lineCount) {
    // A column block's corners are ordered each way on its own.
    const TRect ordered = columnBlock ? TRect(std::min(block.a.x, block.b.x), std::min(block.a.y, block.b.y),
                                              std::max(block.a.x, block.b.x), std::max(block.a.y, block.b.y))
                                      : InReadingOrder(block);
    const TPoint a = ordered.a;
    const TPoint b = ordered.b;
    std::vector<TLineRange> ranges;
    for (int y = std::max(a.y, 1); y <= std::min(b.y, lineCount); ++y) {
        if (columnBlock || a.y == b.y)
            ranges.push_back({y, a.x, b.x});
        else
            ranges.push_back({y, y == a.y ? a.x : 0, y == b.y ? b.x : INT_MAX});
    }
    return ranges;
}
