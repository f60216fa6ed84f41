// The commands that change characters of the block in place: upper and
// lower case, and the conversion between the keyboard layouts. The lines
// they change are journalled whole (one undo step).

#include <algorithm>
#include <functional>
#include <vector>

#include "document/document.h"
#include "document/blockranges.h"
#include "document/charspan.h"
#include "document/keyboardlayout.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "document/textrules.h"

namespace {

// Every character of the ranges mapped through `map`, once.
// A range edge inside a wide character takes the whole character.
// The lines from the first changed one to the last are journalled as they
// were; refused (bell, nothing changed) when the journal has no room.
void MapRanges(TDocument& doc, const std::vector<TLineRange>& ranges, const std::function<char32_t(char32_t)>& map) {
    std::vector<TLineRange> changed;
    std::vector<TText> mapped;
    for (const TLineRange& range : ranges) {
        TText line = Lines.GetLine(range.line);
        int from = std::max(range.from, 0);
        int to = std::max(range.to, from);
        if (from < static_cast<int>(line.size())) WidenToCharacters(line, from, to);
        const std::size_t end = std::min(line.size(), static_cast<std::size_t>(to));
        bool differs = false;
        for (std::size_t x = static_cast<std::size_t>(from); x < end; ++x) {
            if (line[x] == WideTail) continue;
            const char32_t c = map(line[x]);
            differs = differs || c != line[x];
            line[x] = c;
        }
        if (!differs) continue;
        changed.push_back(range);
        mapped.push_back(std::move(line));
    }
    if (changed.empty()) return;
    const int first = changed.front().line;
    const int last = changed.back().line;
    if (UndoLog.Count() + (last - first + 2) > UndoLog.Capacity()) {
        doc.RefuseEdit();
        return;
    }
    std::vector<TText> old;
    for (int y = first; y <= last; ++y) old.push_back(Lines.GetLine(y));
    JournalReplaced(UndoLog, first, old, last - first + 1, false);
    for (std::size_t i = 0; i < changed.size(); ++i) Lines.SetLine(changed[i].line, mapped[i]);
    doc.LastUndoKind = tkNone;
}

}  // namespace

void TDocument::ChangeBlockCase(bool upper) {
    if (!BlockMarked()) return;
    MapRanges(*this, BlockRanges(Block, ColumnBlock, Lines.Count()), upper ? TextUpper : TextLower);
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
    MapRanges(*this, BlockRanges(range, ColumnBlock, Lines.Count()),
              [direction, table](char32_t c) { return ConvertLayoutChar(c, direction, table); });
    Modified = true;
    WorkLine = Lines.GetLine(CurY);
}
