// Indent and unindent: the block's whole lines shifted one column right or
// left, whatever the block mode. The shift moves every later character of
// those lines, so it is journalled (one undo step) to keep the positions
// of earlier records true.

#include <algorithm>
#include <vector>

#include "document/document.h"
#include "document/blockranges.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/unicode.h"

namespace {

// The lines the block's ends span in reading order; the last one only when
// the block ends past its first column.
std::vector<int> ShiftedLines(const TRect& block) {
    const TRect ordered = InReadingOrder(block);
    const TPoint a = ordered.a;
    const TPoint b = ordered.b;
    const int last = std::min(b.x == 0 ? b.y - 1 : b.y, Lines.Count());
    std::vector<int> lines;
    for (int y = std::max(a.y, 1); y <= last; ++y) lines.push_back(y);
    return lines;
}

// Shifts each of `lines` with `shift` (which journals `entriesPerLine`
// entries and stores the line), after one cursor record: one undo step.
// Refused whole (bell) when a line does not fit or the journal is full.
template <typename Shift>
bool ShiftLines(TDocument& doc, const std::vector<int>& lines, bool fits, int entriesPerLine, Shift shift) {
    const int entries = entriesPerLine * static_cast<int>(lines.size()) + 1;
    if (!fits || UndoLog.Count() + entries > UndoLog.Capacity()) {
        doc.RefuseEdit();
        return false;
    }
    doc.Modified = true;
    if (lines.empty()) return true;
    JournalCursor(TPoint{doc.CurX, doc.CurY});
    for (int y : lines) shift(y, Lines.GetLine(y));
    doc.LastUndoKind = tkNone;
    WorkLine = Lines.GetLine(doc.CurY);
    return true;
}

}  // namespace

bool TDocument::IndentBlock() {
    if (!BlockMarked()) return false;
    const std::vector<int> lines = ShiftedLines(Block);
    const bool fits = std::all_of(lines.begin(), lines.end(), [](int y) {
        return static_cast<int>(Lines.LineRef(y).size()) < TLineStore::MaxLineLength;
    });
    return ShiftLines(*this, lines, fits, 1, [](int y, const TText& line) {
        JournalInserted(TPoint{0, y}, TPoint{1, y}, true);
        Lines.SetLine(y, U" " + line);
    });
}

// Takes the first character of each line whatever it is (both columns of
// a wide one), so a line that does not start with a blank loses a letter,
// as the user asked.
bool TDocument::UnindentBlock() {
    if (!BlockMarked()) return false;
    std::vector<int> lines = ShiftedLines(Block);
    std::erase_if(lines, [](int y) { return Lines.LineRef(y).empty(); });
    return ShiftLines(*this, lines, true, 2, [](int y, const TText& line) {
        const auto n = static_cast<std::size_t>(CharColumnsAt(line, 0));
        RecordDeletion(y, 0, line.substr(0, n), true);
        Lines.SetLine(y, line.substr(n));
    });
}
