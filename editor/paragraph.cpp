// The paragraph commands Justify, Right, Left and Center: the marked
// block's whole lines go through the clipboard file and the formatter and
// come back reflowed, as one undo step.

#include <algorithm>

#include "commands/clipboard.h"
#include "commands/editorcommands.h"
#include "commands/editordialog.h"
#include "document/editorview.h"
#include "editor/formatblock.h"
#include "system/environment.h"
#include "system/files.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"

namespace {

// Lines shorter than this are taken whole when the block ends inside them.
constexpr int kWholeLineColumn = 200;

TAlignKind KindOf(std::uint16_t command) {
    switch (command) {
    case cmAlignRight: return TAlignKind::Right;
    case cmJustify: return TAlignKind::Justify;
    case cmAlignCenter: return TAlignKind::Center;
    default: return TAlignKind::Left;
    }
}

// Where the formatter's work file is made: the program directory, else the
// user's temporary directory.
std::string WorkDirectory() {
    return IsWritableDirectory(ProgramDir) ? ProgramDir : TemporaryDirectory();
}

}  // namespace

void TMessageEditor::ParagraphCommand(std::uint16_t command) {
    if (!BlockMarked()) return;
    const bool column = ColumnBlock;
    ColumnBlock = false;
    OrderBlock();
    Block.a.x = 0;
    if (Block.b.x != 0)
        Block.b.x = static_cast<std::int16_t>(
            std::max<int>(kWholeLineColumn, static_cast<int>(Lines.GetLine(Block.b.y).size())));
    if (Block.a == Block.b) {
        ColumnBlock = column;
        return;
    }

    Lock();
    // The block is formatted in the clipboard file before the text is
    // touched, so a file error leaves the text as it was. It is work, not
    // a copy: the desktop clipboard is left alone.
    const TRect block = Block;
    bool done = WriteBlockToClipboardFile(Lines, Block, ColumnBlock);
    if (done) {
        std::string fileName = ClipboardFileName();
        const TFormatResult formatted =
            FormatBlockFile(fileName, EditorOptions.ParagraphIndent, EditorOptions.LeftMargin,
                            EditorOptions.RightMargin, KindOf(command), WorkDirectory());
        if (!formatted.Ok) {
            std::string name = formatted.FileName;
            RunEditorDialog(formatted.Dialog, &name);
            done = false;
        }
    }
    if (done) done = DeleteBlock(false, true);
    if (done) {
        Modified = true;
        CurY = static_cast<std::int16_t>(block.a.y);
        CurX = 0;
        WorkLine = Lines.GetLine(CurY);
        const int before = UndoLog.Count();
        if (PasteClipboard(true, true)) {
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
    Update(ufView);
    Unlock();
}
