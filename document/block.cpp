// The marked block: ordering its ends, deleting it, moving and duplicating
// it. Copy and paste through the clipboard file are in clipboard.cpp.

#include <algorithm>
#include <utility>

#include "document/charspan.h"
#include "document/clipboard.h"
#include "document/document.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

bool TDocument::BlockMarked() const {
    return Block.a.x != -1 && Block.a.y != -1 && Block.b.x != -1 && Block.b.y != -1;
}

void TDocument::UnmarkBlock() { Block = TRect(-1, -1, -1, -1); }

// A stream block is ordered as two text positions, a column block corner
// by corner, so that afterwards a is the start and b the end.
void TDocument::OrderBlock() {
    if (ColumnBlock) {
        if (Block.b.x < Block.a.x) std::swap(Block.a.x, Block.b.x);
        if (Block.b.y < Block.a.y) std::swap(Block.a.y, Block.b.y);
    } else if (Block.b.y < Block.a.y || (Block.b.y == Block.a.y && Block.b.x < Block.a.x)) {
        std::swap(Block.a, Block.b);
    }
}

// Removes the block. The new lines are worked out first: a stream deletion
// whose joined line would pass the line length is refused with the bell
// and nothing changes.
bool TDocument::DeleteBlock(bool moveCursor, bool journal) {
    if (!BlockMarked()) return false;
    OrderBlock();
    const TPoint start = Block.a;
    const TPoint end{Block.b.x, std::min(Block.b.y, Lines.Count())};
    if (end.y < start.y) return false;
    const int count = end.y - start.y + 1;

    if (ColumnBlock) {
        // A row whose edge lies inside a wide character loses that whole
        // character; its undo cannot be the rectangle at the block's
        // columns, so then every row is journalled as its own deletion.
        bool widened = false;
        for (int y = start.y; y <= end.y; ++y) {
            int from = start.x, to = end.x;
            widened = WidenToCharacters(Lines.LineRef(y), from, to) || widened;
        }
        Modified = true;
        if (journal && widened) JournalCursor(TPoint{CurX, CurY});
        for (int y = start.y; y <= end.y; ++y) {
            const TText line = Lines.GetLine(y);
            int from = start.x, to = end.x;
            WidenToCharacters(line, from, to);
            const TText piece = Columns(line, from, to);
            if (journal && widened && !piece.empty()) RecordDeletion(y, from, piece, true);
            if (journal && !widened) JournalLine(piece);
            Lines.SetLine(y, RTrim(Columns(line, 0, from) + Columns(line, to, static_cast<int>(line.size()))));
        }
        if (journal && !widened) JournalDeleted(start, count, false, true);
    } else {
        const TText first = Lines.GetLine(start.y);
        const TText last = Lines.GetLine(end.y);
        const TText joined = PadRight(Columns(first, 0, start.x), start.x) +
                                   Columns(last, end.x, static_cast<int>(last.size()));
        if (static_cast<int>(joined.size()) > TLineStore::MaxLineLength) {
            RefuseEdit();
            return false;
        }
        Modified = true;
        if (journal) {
            const int firstEnd = count == 1 ? end.x : static_cast<int>(first.size());
            JournalLine(Columns(first, start.x, firstEnd));
        }
        if (journal)
            for (int y = start.y + 1; y <= end.y; ++y) {
                const TText& line = Lines.LineRef(y);
                JournalLine(y == end.y ? Columns(line, 0, end.x) : line);
            }
        // At once: one line at a time moves the rest of the text each time.
        Lines.DeleteLines(start.y + 1, end.y - start.y);
        Lines.SetLine(start.y, joined);
        if (journal) JournalDeleted(start, count);
    }
    if (moveCursor) {
        CurX = static_cast<int>(start.x);
        CurY = static_cast<int>(start.y);
        UnmarkBlock();
    }
    return true;
}

// Moves the block to the cursor. The removal is journalled in both
// directions, so Undo takes the inserted copy away and then brings the text
// back at its old place; a move towards the end never loses the block. A
// move whose paste cannot be carried out puts the text back as it was; a
// target inside a stream block changes nothing.
void TDocument::MoveBlock() {
    if (!BlockMarked()) return;
    Modified = true;
    Lines.SetLine(CurY, WorkLine);
    OrderBlock();
    const TPoint start = Block.a;
    const TPoint end = Block.b;
    const bool cursorBefore = CurY < start.y || (CurY == start.y && CurX < start.x);
    const bool cursorAfter = start.y < CurY || (start.y == CurY && start.x < CurX);
    if (!cursorBefore && !cursorAfter) return;
    // A stream block cannot be moved into itself.
    const bool insideStream = cursorAfter && (CurY < end.y || (CurY == end.y && CurX < end.x));
    if (!ColumnBlock && insideStream) return;
    // The block goes on the clipboard and into the file, and comes back from
    // the file: a desktop clipboard may not hold it yet when it is read.
    if (!CopyBlockToClipboard(true)) return;

    const TLineStore savedLines = Lines;
    const int savedJournal = UndoLog.Count();
    const TPoint savedCursor{CurX, CurY};
    const TRect savedBlock = Block;
    if (!DeleteBlock(false, true)) return;
    if (cursorAfter && !ColumnBlock) {
        if (end.y == CurY) CurX = static_cast<int>(CurX + start.x - end.x);
        CurY = static_cast<int>(CurY + start.y - end.y);
    }
    WorkLine = Lines.GetLine(CurY);
    if (PasteClipboard(true, true)) return;
    Lines = savedLines;
    while (UndoLog.Count() > savedJournal) UndoLog.DeleteLine(UndoLog.Count());
    CurX = static_cast<int>(savedCursor.x);
    CurY = static_cast<int>(savedCursor.y);
    Block = savedBlock;
    WorkLine = Lines.GetLine(CurY);
}

// Copy block: the marked block is duplicated at the cursor.
void TDocument::DuplicateBlock() {
    if (CopyBlockToClipboard(true)) PasteClipboard(true, true);
}
