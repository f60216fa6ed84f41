// The paragraph commands Justify, Right, Left and Center: the marked
// block's whole lines, or without a block the paragraph at the cursor, go
// through the formatter and come back reflowed, as one undo step. The work
// is done in memory: no file is written, so the commands work in a
// read-only or full directory and leave the clipboard alone.

#include <algorithm>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/formatblock.h"
#include "document/paragraphat.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"

namespace {

// Lines shorter than this are taken whole when the block ends inside them.
constexpr int kWholeLineColumn = 200;

// The journal's newest record joined to the step before it.
void ChainNewestRecord() {
    TUndoRecord r = NewestUndoRecord();
    r.Chained = true;
    r.Size = 0;
    UndoLog.SetLine(UndoLog.Count(), EncodeUndoRecord(r));
}

// The lines of a block of whole lines (it starts at column 0 and ends at
// column 0 or past its last line's end), for the formatter, and whether they
// end with a line break. Lines past the text's end are empty.
struct TWholeLines {
    std::vector<TText> Lines;
    bool EndsWithBreak = false;
};

TWholeLines WholeLinesOf(const TLineStore& store, const TRect& block) {
    static const TText noLine;
    auto line = [&](int y) -> const TText& { return y >= 1 && y <= store.Count() ? store.LineRef(y) : noLine; };
    TWholeLines whole;
    for (int y = block.a.y; y < block.b.y; ++y) whole.Lines.push_back(line(y));
    const TText& last = block.b.x == 0 ? noLine : line(block.b.y);
    if (last.empty()) {
        whole.EndsWithBreak = block.b.y > block.a.y;
    } else {
        whole.Lines.push_back(last);
        whole.EndsWithBreak = last.back() == U'\n' || last.back() == U'\r';
    }
    return whole;
}

// The block's whole lines reflowed; false when nothing changed. With
// `chained` the step joins the journal's newest record (the cursor's).
bool FormatBlockLines(TDocument& doc, TAlignKind kind, bool chained) {
    const bool column = doc.ColumnBlock;
    doc.ColumnBlock = false;
    doc.OrderBlock();
    doc.Block.a.x = 0;
    if (doc.Block.b.x != 0)
        doc.Block.b.x = static_cast<int>(
            std::max<int>(kWholeLineColumn, static_cast<int>(Lines.GetLine(doc.Block.b.y).size())));
    if (doc.Block.a == doc.Block.b) {
        doc.ColumnBlock = column;
        return false;
    }

    const TRect block = doc.Block;
    const TWholeLines whole = WholeLinesOf(Lines, doc.Block);
    std::vector<TText> formatted = FormatLines(whole.Lines, EditorOptions.ParagraphIndent, EditorOptions.LeftMargin,
                                               EditorOptions.RightMargin, kind);
    // As pasted: the last piece is what follows the last line end.
    if (whole.EndsWithBreak || formatted.empty()) formatted.emplace_back();
    bool done = false;
    if (doc.DeleteBlock(false, true)) {
        if (chained) ChainNewestRecord();
        doc.Modified = true;
        doc.CurY = static_cast<int>(block.a.y);
        doc.CurX = 0;
        WorkLine = Lines.GetLine(doc.CurY);
        const int before = UndoLog.Count();
        if (doc.InsertPieces(std::move(formatted), true)) {
            // The reflowed text and the removed lines go back as one step.
            if (UndoLog.Count() > before) ChainNewestRecord();
            done = true;
        } else {
            doc.UndoLastStep();  // the paste did not fit: put the lines back
        }
    } else {
        doc.Block = block;
    }
    doc.ColumnBlock = column;
    doc.LastUndoKind = tkNone;
    return done;
}

}  // namespace

void TDocument::FormatParagraphs(TAlignKind kind) {
    if (BlockMarked()) {
        FormatBlockLines(*this, kind, false);
        Changed(ufView);
        return;
    }
    // Without a block: the paragraph at the cursor, as a block of its
    // lines would be, the cursor kept on its word and its undo put back
    // where it was.
    const TParagraphLines paragraph = ParagraphAt(Lines, CurY);
    if (paragraph.First == 0) return;
    const int prefix = static_cast<int>(QuotePrefix(Lines.LineRef(CurY)).size());
    const TTextAnchor anchor = AnchorOf(Lines, paragraph.First, prefix, TPoint{CurX, CurY});
    const int count = Lines.Count();
    const TPoint cursor{CurX, CurY};
    const int journal = UndoLog.Count();
    JournalCursor(cursor);
    Block = TRect(0, paragraph.First, 0, paragraph.Last);
    if (paragraph.Last < count)
        Block.b = {0, paragraph.Last + 1};
    else
        Block.b.x = static_cast<int>(Lines.LineRef(paragraph.Last).size());
    const bool done = FormatBlockLines(*this, kind, true);
    UnmarkBlock();
    if (done) {
        const TPoint at = PlaceOf(Lines, paragraph.First, paragraph.Last + Lines.Count() - count, prefix, anchor);
        CurX = at.x;
        CurY = at.y;
    } else {
        CurX = cursor.x;
        CurY = cursor.y;
        while (UndoLog.Count() > journal) UndoLog.DeleteLine(UndoLog.Count());
    }
    WorkLine = Lines.GetLine(CurY);
    Changed(ufView);
}
