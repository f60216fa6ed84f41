// Replaying the undo journal: the newest record is taken back, and with it
// every older record its chain flag joins to it.

#include <algorithm>
#include <vector>

#include "document/clipboard.h"
#include "document/columnlimits.h"
#include "document/document.h"
#include "state/undojournal.h"
#include "text/linestore.h"

namespace {

// The n stored lines before entry `record`.
std::vector<TText> StoredLines(int record, int n) {
    std::vector<TText> lines;
    for (int i = record - n; i < record; ++i) lines.push_back(UndoLog.GetLine(i));
    return lines;
}

// The clipboard text of those lines.
TText ClipboardTextOf(const std::vector<TText>& lines) {
    TText text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += U"\r\n";
        text += lines[i];
    }
    return text;
}

void DropNewest(int entries) {
    for (int i = 0; i < entries && UndoLog.Count() > 0; ++i) UndoLog.DeleteLine(UndoLog.Count());
}

}  // namespace

void TDocument::UndoLastStep() {
    while (UndoLog.Count() > 0) {
        const int index = UndoLog.Count();
        const TUndoRecord rec = DecodeUndoRecord(UndoLog.GetLine(index));
        switch (rec.Kind) {
        case ukInserted: {
            const TRect before = Block;
            Block = TRect(rec.A, rec.B);
            ColumnBlock = rec.Column;
            if (!DeleteBlock(false, false)) {
                Block = before;
                return;
            }
            DropNewest(1);
            break;
        }
        case ukDeleted: {
            if (rec.Count > index - 1) {
                // Trimming took the oldest lines of this step: what is left
                // cannot be put back faithfully, so it goes unreplayed.
                UndoLog.Clear();
                break;
            }
            // The text goes through the clipboard file as a paste does, but
            // comes back from the journal itself: no reading of the file
            // can change a character or cut a line of it.
            const std::vector<TText> stored = StoredLines(index, rec.Count);
            if (!WriteClipboardFile(ClipboardTextOf(stored))) return;
            const TPoint cursor{CurX, CurY};
            CurX = static_cast<int>(rec.A.x);
            CurY = static_cast<int>(rec.A.y);
            WorkLine = Lines.GetLine(CurY);
            ColumnBlock = rec.Column;
            if (!InsertPieces(stored, false)) {
                CurX = static_cast<int>(cursor.x);
                CurY = static_cast<int>(cursor.y);
                WorkLine = Lines.GetLine(CurY);
                return;
            }
            DropNewest(rec.Count + 1);
            break;
        }
        default:  // ukCursor: the step only moves the cursor
            DropNewest(1);
            break;
        }
        CurX = static_cast<int>(std::clamp(rec.A.x, 0, MaxCursorColumn));
        CurY = static_cast<int>(std::max(rec.A.y, 1));
        UnmarkBlock();
        WorkLine = Lines.GetLine(CurY);
        Modified = true;
        LastUndoKind = tkNone;
        if (!rec.Chained) return;
    }
}
