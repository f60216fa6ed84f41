// The paragraph commands Justify, Right, Left and Center: the marked
// block's whole lines go through the formatter and come back reflowed, as
// one undo step. The work is done in memory: no file is written, so the
// commands work in a read-only or full directory and leave the clipboard
// alone.

#include <algorithm>

#include "document/clipboard.h"
#include "document/document.h"
#include "document/formatblock.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"

namespace {

// Lines shorter than this are taken whole when the block ends inside them.
constexpr int kWholeLineColumn = 200;

}  // namespace

void TDocument::FormatParagraphs(TAlignKind kind) {
    if (!BlockMarked()) return;
    const bool column = ColumnBlock;
    ColumnBlock = false;
    OrderBlock();
    Block.a.x = 0;
    if (Block.b.x != 0)
        Block.b.x = static_cast<int>(
            std::max<int>(kWholeLineColumn, static_cast<int>(Lines.GetLine(Block.b.y).size())));
    if (Block.a == Block.b) {
        ColumnBlock = column;
        return;
    }

    const TRect block = Block;
    const TText formatted =
        FormatBlockText(BlockClipboardText(Lines, Block, ColumnBlock), EditorOptions.ParagraphIndent,
                        EditorOptions.LeftMargin, EditorOptions.RightMargin, kind);
    if (DeleteBlock(false, true)) {
        Modified = true;
        CurY = static_cast<int>(block.a.y);
        CurX = 0;
        WorkLine = Lines.GetLine(CurY);
        const int before = UndoLog.Count();
        if (PasteText(formatted, true)) {
            // The reflowed text and the removed lines go back as one step.
            if (UndoLog.Count() > before) {
                TUndoRecord r = NewestUndoRecord();
                r.Chained = true;
                r.Size = 0;
                UndoLog.SetLine(UndoLog.Count(), EncodeUndoRecord(r));
            }
        } else {
            UndoLastStep();  // the paste did not fit: put the lines back
        }
    } else {
        Block = block;
    }
    ColumnBlock = column;
    LastUndoKind = tkNone;
    Changed(ufView);
}
