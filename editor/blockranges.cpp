#include "editor/blockranges.h"

#include <algorithm>
#include <climits>

std::vector<TLineRange> BlockRanges(const TRect& block, bool columnBlock, int lineCount) {
    TPoint a = block.a;
    TPoint b = block.b;
    if (columnBlock) {
        a = {std::min(block.a.x, block.b.x), std::min(block.a.y, block.b.y)};
        b = {std::max(block.a.x, block.b.x), std::max(block.a.y, block.b.y)};
    } else if (b.y < a.y || (b.y == a.y && b.x < a.x)) {
        std::swap(a, b);
    }
    std::vector<TLineRange> ranges;
    for (int y = std::max(a.y, 1); y <= std::min(b.y, lineCount); ++y) {
        if (columnBlock || a.y == b.y)
            ranges.push_back({y, a.x, b.x});
        else
            ranges.push_back({y, y == a.y ? a.x : 0, y == b.y ? b.x : INT_MAX});
    }
    return ranges;
}
