// The commands that change characters of the block in place: upper and
// lower case, and the conversion between the keyboard layouts. Each
// character keeps its place, so these changes are not journalled: the
// positions of the journal's records stay true.

#include <algorithm>
#include <functional>

#include "document/document.h"
#include "document/blockranges.h"
#include "document/charspan.h"
#include "document/keyboardlayout.h"
#include "text/linestore.h"
#include "document/textrules.h"

namespace {

// Every character of the ranges mapped through `map`, once.
// A range edge inside a wide character takes the whole character.
void MapRanges(const std::vector<TLineRange>& ranges, const std::function<char32_t(char32_t)>& map) {
    for (const TLineRange& range : ranges) {
        TText line = Lines.GetLine(range.line);
        int from = std::max(range.from, 0);
        int to = std::max(range.to, from);
        if (from < static_cast<int>(line.size())) WidenToCharacters(line, from, to);
        const std::size_t end = std::min(line.size(), static_cast<std::size_t>(to));
        for (std::size_t x = static_cast<std::size_t>(from); x < end; ++x)
            if (line[x] != WideTail) line[x] = map(line[x]);
        Lines.SetLine(range.line, line);
    }
}

}  // namespace

void TDocument::ChangeBlockCase(bool upper) {
    if (!BlockMarked()) return;
    MapRanges(BlockRanges(Block, ColumnBlock, Lines.Count()), upper ? TextUpper : TextLower);
    Modified = true;
    WorkLine = Lines.GetLine(CurY);
}

// Without a block, the text typed since the last letter that was typed in
// the right layout is converted: it ends at the cursor.
void TDocument::ConvertLayout(TLayoutDirection direction) {
    const TLayoutTable table = MessageLayout();
    TRect range = Block;
    if (!BlockMarked()) {
        const int start = WrongLayoutStart(Lines.GetLine(CurY), CurX, direction, table);
        range = TRect(start, CurY, CurX, CurY);
    }
    MapRanges(BlockRanges(range, ColumnBlock, Lines.Count()),
              [direction, table](char32_t c) { return ConvertLayoutChar(c, direction, table); });
    Modified = true;
    WorkLine = Lines.GetLine(CurY);
}
