/*
 * Turns a block into column ranges per line: the ends are ordered first, then each line is worked
 * out alone by RangeOnLine, which both public range functions share.
 */
#include "document/blockranges.h"

#include <algorithm>
#include <climits>

TRect InReadingOrder(const TRect& block) {
    const bool reversed = block.b.y < block.a.y || (block.b.y == block.a.y && block.b.x < block.a.x);
    return reversed ? TRect(block.b, block.a) : block;
}

namespace {

// A column block's corners are ordered each way on their own.
TRect Ordered(const TRect& block, bool columnBlock) {
    // Corners (8, 2) and (3, 5) become (3, 2) and (8, 5); swapping whole points could not do that.
    return columnBlock ? TRect(std::min(block.a.x, block.b.x), std::min(block.a.y, block.b.y),
                               std::max(block.a.x, block.b.x), std::max(block.a.y, block.b.y))
                       : InReadingOrder(block);
}

TLineRange RangeOnLine(const TRect& ordered, bool columnBlock, int y) {
    const TPoint a = ordered.a;
    const TPoint b = ordered.b;
    if (y < a.y || y > b.y) return {y, 0, 0};
    if (columnBlock || a.y == b.y) return {y, a.x, b.x};
    return {y, y == a.y ? a.x : 0, y == b.y ? b.x : INT_MAX};
}

}  // namespace

TLineRange BlockLineRange(const TRect& block, bool columnBlock, int line) {
    return RangeOnLine(Ordered(block, columnBlock), columnBlock, line);
}

std::vector<TLineRange> BlockRanges(const TRect& block, bool columnBlock, int lineCount) {
    const TRect ordered = Ordered(block, columnBlock);
    std::vector<TLineRange> ranges;
    for (int y = std::max(ordered.a.y, 1); y <= std::min(ordered.b.y, lineCount); ++y)
        ranges.push_back(RangeOnLine(ordered, columnBlock, y));
    return ranges;
}
