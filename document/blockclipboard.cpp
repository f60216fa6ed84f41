// The document's block on the clipboard: copying the marked block, and
// pasting the clipboard's text (or any text given as such) at the cursor.

#include <algorithm>
#include <utility>

#include "document/clipboard.h"
#include "document/document.h"
#include "document/documentstate.h"
#include "document/editordialog.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"
#include "text/unicode.h"

// Puts the marked block on the clipboard (see PutUserClipboard), and also
// into the clipboard file with forceFile. A block larger than the transfer
// limit is refused whole, as is a failed write: the old clipboard stays
// then.
bool TDocument::CopyBlockToClipboard(bool forceFile) {
    if (!BlockMarked()) return false;
    OrderBlock();
    const TText text = BlockClipboardText(Lines, Block, ColumnBlock);
    if (text.size() > TransferLimit) return OutOfMemory();
    if (!PutUserClipboard(text)) return false;
    if (Listener) Listener->CopiedToClipboard(text);
    return !(WinClipboard && forceFile) || WriteClipboardFile(text);
}

// Inserts the clipboard text at the cursor and marks it as the block. The
// whole paste is checked against the line store first, so it is carried out
// in full or not at all.
bool TDocument::PasteClipboard(bool forceFile, bool journal) {
    TText buf;
    if (!ReadUserClipboard(buf, forceFile)) return false;
    return PasteText(buf, journal);
}

bool TDocument::PasteText(const TText& text, bool journal) {
    // A line end always follows the text, as behind the clipboard file's,
    // so a desktop text pastes exactly like the same text in the file.
    return InsertPieces(SplitClipboardText(text + ClipboardLineEnd), journal);
}

// The pieces go in whole or not at all: every resulting line is checked
// against the line store before the text is touched. A column paste whose
// column falls inside a wide character of a row goes in before that
// character there, and each row is then journalled as its own insertion.
bool TDocument::InsertPieces(std::vector<TText> pieces, bool journal) {
    const int x = CurX;
    const int y = CurY;
    bool appended = false;

    if (ColumnBlock) {
        // The line end appended above leaves an empty last piece; it is no
        // part of the block and must not add or trim a line.
        std::vector<TText> rows = std::move(pieces);
        if (rows.size() > 1 && rows.back().empty()) rows.pop_back();
        const int count = static_cast<int>(rows.size());
        if (y - 1 + count > Lines.Capacity()) return OutOfMemory();
        std::vector<TText> result;
        std::vector<int> at;
        int endColumn = 0;
        for (int i = 0; i < count; ++i) {
            const TText& piece = rows[static_cast<std::size_t>(i)];
            if (endColumn == 0) endColumn = x + static_cast<int>(piece.size());
            TText line = PadRight(Lines.GetLine(y + i), x);
            const int column = CharStartAt(line, x);
            line.insert(static_cast<std::size_t>(column), piece);
            line = RTrim(line);
            if (static_cast<int>(line.size()) > TLineStore::MaxLineLength) return OutOfMemory();
            result.push_back(line);
            at.push_back(column);
        }
        Modified = true;
        // Rows past the text's end are new lines: journalled as a line
        // split after the last one, so Undo takes them out again.
        const int oldCount = Lines.Count();
        appended = journal && oldCount > 0 && y + count - 1 > oldCount;
        if (appended)
            JournalInserted(TPoint{static_cast<int>(Lines.LineRef(oldCount).size()), oldCount},
                            TPoint{0, y + count - 1});
        for (int i = 0; i < count; ++i) Lines.SetLine(y + i, result[static_cast<std::size_t>(i)]);
        Block = TRect(x, y, endColumn, y + count - 1);
        if (journal && std::any_of(at.begin(), at.end(), [x](int column) { return column != x; })) {
            JournalCursor(TPoint{x, y});
            for (int i = 0; i < count; ++i) {
                const int n = static_cast<int>(rows[static_cast<std::size_t>(i)].size());
                if (n > 0) RecordInsertion(TPoint{at[static_cast<std::size_t>(i)], y + i}, n, true);
            }
            return true;
        }
    } else {
        const TText cursorLine = PadRight(RTrim(Lines.GetLine(y)), x);
        const TText head = cursorLine.substr(0, static_cast<std::size_t>(x));
        const TText tail = cursorLine.substr(static_cast<std::size_t>(x));
        const int added = static_cast<int>(pieces.size()) - 1;
        if (Lines.Count() + added > Lines.Capacity()) return OutOfMemory();
        std::vector<TText> result;
        result.reserve(pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            TText line = i == 0 ? head + pieces[i] : std::move(pieces[i]);
            if (i + 1 == pieces.size()) line += tail;
            if (static_cast<int>(line.size()) > TLineStore::MaxLineLength) return OutOfMemory();
            result.push_back(std::move(line));
        }
        Modified = true;
        const int endColumn = static_cast<int>(result.back().size() - tail.size());
        Lines.SetLine(y, std::move(result.front()));
        // At once: one line at a time moves the rest of the text each time.
        result.erase(result.begin());
        Lines.InsertLines(y + 1, std::move(result));
        Block = TRect(x, y, endColumn, y + added);
        WorkLine = Lines.GetLine(CurY);
    }
    if (journal) JournalInserted(Block.a, Block.b, appended, ColumnBlock);
    return true;
}
