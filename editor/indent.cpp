// Indent and unindent: the block's whole lines shifted one column right or
// left, whatever the block mode. The shift moves every later character of
// those lines, so it is journalled (one undo step) to keep the positions
// of earlier records true.

#include <algorithm>
#include <vector>

#include "commands/undo.h"
#include "document/editorview.h"
#include "text/linestore.h"

namespace {

// The lines the block's ends span in reading order; the last one only when
// the block ends past its first column.
std::vector<int> ShiftedLines(const TRect& block) {
    TPoint a = block.a;
    TPoint b = block.b;
    if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
    const int last = std::min(b.x == 0 ? b.y - 1 : b.y, Lines.Count());
    std::vector<int> lines;
    for (int y = std::max(a.y, 1); y <= last; ++y) lines.push_back(y);
    return lines;
}

bool JournalHasRoom(int entries) { return UndoLog.Count() + entries <= UndoLog.Capacity(); }

}  // namespace

bool TMessageEditor::IndentBlock() {
    if (!BlockMarked()) return false;
    const std::vector<int> lines = ShiftedLines(Block);
    const bool fits = std::all_of(lines.begin(), lines.end(), [](int y) {
        return static_cast<int>(Lines.LineRef(y).size()) < TLineStore::MaxLineLength;
    });
    if (!fits || !JournalHasRoom(static_cast<int>(lines.size()) + 1)) {
        RefuseEdit();
        return false;
    }
    Modified = true;
    if (lines.empty()) return true;
    JournalCursor(TPoint{CurX, CurY});
    for (int y : lines) {
        JournalInserted(TPoint{0, y}, TPoint{1, y}, true);
        Lines.SetLine(y, " " + Lines.GetLine(y));
    }
    LastUndoKind = tkNone;
    WorkLine = Lines.GetLine(CurY);
    return true;
}

// Takes the first character of each line whatever it is, so a line that
// does not start with a blank loses a letter, as the user asked.
bool TMessageEditor::UnindentBlock() {
    if (!BlockMarked()) return false;
    std::vector<int> lines = ShiftedLines(Block);
    std::erase_if(lines, [](int y) { return Lines.LineRef(y).empty(); });
    if (!JournalHasRoom(2 * static_cast<int>(lines.size()) + 1)) {
        RefuseEdit();
        return false;
    }
    Modified = true;
    if (lines.empty()) return true;
    JournalCursor(TPoint{CurX, CurY});
    for (int y : lines) {
        const std::string line = Lines.GetLine(y);
        RecordDeletion(y, 0, line.substr(0, 1), true);
        Lines.SetLine(y, line.substr(1));
    }
    LastUndoKind = tkNone;
    WorkLine = Lines.GetLine(CurY);
    return true;
}
