/*
 * Moves the two ends of a marked block in place after an edit, testing each end separately and
 * clamping columns so that none lands left of the edit point.
 */
#include "document/blockfollow.h"

#include <algorithm>

namespace {

bool Marked(const TRect& b) { return b.a.x != -1 && b.a.y != -1 && b.b.x != -1 && b.b.y != -1; }

}  // namespace

void FollowColumns(TRect& block, int line, int column, int delta) {
    if (!Marked(block)) return;
    // With column 4 and delta -3, an end at 9 moves to 6, but one at 5 stops at 4.
    for (TPoint* end : {&block.a, &block.b})
        if (end->y == line && end->x > column)
            end->x = std::max(end->x + delta, column);
}

void FollowLineInserted(TRect& block, int at) {
    if (!Marked(block)) return;
    for (TPoint* end : {&block.a, &block.b})
        if (end->y >= at) ++end->y;
}

void FollowLineRemoved(TRect& block, int line) {
    if (!Marked(block)) return;
    for (TPoint* end : {&block.a, &block.b})
        if (end->y > line) --end->y;
}

void FollowJoin(TRect& block, int joined, int offset, int dropped) {
    if (!Marked(block)) return;
    for (TPoint* end : {&block.a, &block.b}) {
        // With offset 10 and dropped 2, column 5 becomes 13; column 1 was cut off and becomes 10.
        if (end->y == joined)
            *end = {offset + std::max(end->x - dropped, 0), joined - 1};
        else if (end->y > joined)
            --end->y;
    }
}

void FollowSplit(TRect& block, int line, int column, int added, int dropped) {
    if (!Marked(block)) return;
    auto move = [&](TPoint& end, bool atSplitToo) {
        if (end.y > line) {
            ++end.y;
        } else if (end.y == line && (end.x > column || (atSplitToo && end.x == column))) {
            end = {added + std::max(end.x - column - dropped, 0), line + 1};
        }
    };
    // At the split itself, a follows the text it starts while b stays behind the text it closes.
    move(block.a, true);
    move(block.b, false);
}
