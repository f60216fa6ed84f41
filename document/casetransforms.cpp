// The commands that change characters of the block in place: upper and
// lower case, and the conversion between the keyboard layouts. Each
// character keeps its place, so these changes are not journalled: the
// positions of the journal's records stay true.

#include <algorithm>
#include <functional>

#include "document/document.h"
#include "document/blockranges.h"
#include "document/keyboardlayout.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

// Every character of the ranges mapped through `map`, once.
void MapRanges(const std::vector<TLineRange>& ranges, const std::function<char(char)>& map) {
    for (const TLineRange& range : ranges) {
        std::string line = Lines.GetLine(range.line);
        const std::size_t end = std::min(line.size(), static_cast<std::size_t>(std::max(range.to, 0)));
        for (std::size_t x = static_cast<std::size_t>(std::max(range.from, 0)); x < end; ++x) line[x] = map(line[x]);
        Lines.SetLine(range.line, line);
    }
}

}  // namespace

void TDocument::ChangeBlockCase(bool upper) {
    if (!BlockMarked()) return;
    MapRanges(BlockRanges(Block, ColumnBlock, Lines.Count()), upper ? UpCase : LoCase);
    Modified = true;
    WorkLine = Lines.GetLine(CurY);
}

// Without a block, the text typed since the last letter that was typed in
// the right layout is converted: it ends at the cursor.
void TDocument::ConvertLayout(TLayoutDirection direction) {
    TRect range = Block;
    if (!BlockMarked()) {
        const int start = WrongLayoutStart(Lines.GetLine(CurY), CurX, direction);
        range = TRect(start, CurY, CurX, CurY);
    }
    MapRanges(BlockRanges(range, ColumnBlock, Lines.Count()),
              [direction](char c) { return ConvertLayoutChar(c, direction); });
    Modified = true;
    WorkLine = Lines.GetLine(CurY);
}
