// The small commands the dispatcher carries out itself: quit and new text
// with the save question, delete quoted text, insert from the ASCII table.

#include "commands/editorcommands.h"
#include "commands/editordialog.h"
#include "document/editorview.h"
#include "editor/highlight.h"
#include "ui/msgbox.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

TRect TMessageEditor::SavePromptBounds() const {
    const int x = size.x / 2 - SavePromptWidth / 2;
    const int y = size.y / 2 - 1;
    return TRect(x, y, x + SavePromptWidth, y + SavePromptHeight);
}

TMessageEditor::TDiscardAnswer TMessageEditor::AskToSaveModified() {
    if (!Modified) return TDiscardAnswer::Go;
    switch (MessageBoxRect(SavePromptBounds(), SavePromptText, mfWarning | mfYesNoCancel)) {
    case cmYes: return SaveText() ? TDiscardAnswer::Go : TDiscardAnswer::Failed;
    case cmNo: return TDiscardAnswer::Go;
    default: return TDiscardAnswer::Cancel;
    }
}

void TMessageEditor::QuitEditor() {
    if (AskToSaveModified() == TDiscardAnswer::Go) EndModal(cmQuit);
}

// New text: no lines at all, no name; the block marks, the journal and the
// deleted lines stay.
void TMessageEditor::NewText() {
    const TDiscardAnswer answer = AskToSaveModified();
    if (answer == TDiscardAnswer::Failed) return;
    if (answer == TDiscardAnswer::Go) {
        CurFileName.clear();
        Lines.Clear();
        WorkLine.clear();
        CurY = 1;
        CurX = 0;
        DeltaY = 0;
        DeltaX = 0;
        Modified = false;
    }
    BroadcastTitle();
}

// Replaces the quoted block at the cursor (with the empty lines in it and
// right after it) by one empty line for the reply. The last line of the
// text is never removed.
void TMessageEditor::DeleteQuotes() {
    int removable = 0;
    for (int i = CurY; i < Lines.Count(); ++i) {
        const std::string s = RTrim(i == CurY ? WorkLine : Lines.GetLine(i));
        if (!IsQuoteLine(s) && !s.empty()) break;
        ++removable;
    }
    if (removable == 0 && Lines.Full()) {
        RefuseEdit();
        return;
    }
    Modified = true;
    JournalCursor(TPoint{CurX, CurY});
    Lines.SetLine(CurY, WorkLine);
    for (int n = 0; n < removable; ++n) {
        JournalLine(RTrim(Lines.GetLine(CurY)));
        Lines.DeleteLine(CurY);
    }
    if (removable > 0) {
        JournalLine(std::string());
        JournalDeleted(TPoint{0, CurY}, removable + 1, true);
    }
    // The new line is empty from column 0: undoing the split must take out
    // just that line, whatever column the cursor stood in.
    RecordTyping(LastUndoKind, TPoint{0, CurY}, tkSplitLine);
    Lines.InsertLine(CurY, std::string());
    WorkLine = Lines.GetLine(CurY);
    CurX = 0;
}

void TMessageEditor::InsertFromAsciiTable() {
    const std::uint16_t answer = RunEditorDialog(dlgAsciiTable);
    if (answer == cmCancel) return;
    std::string line = PadRight(Lines.GetLine(CurY), CurX);
    line.insert(static_cast<std::size_t>(CurX), 1, static_cast<char>(answer >> 8));
    if (static_cast<int>(line.size()) > TLineStore::MaxLineLength || CurY > Lines.Count() + 1) {
        RefuseEdit();
        return;
    }
    WorkLine = line;
    Lines.SetLine(CurY, WorkLine);
    RecordInsertion(TPoint{CurX, CurY}, 1, false);
    ++CurX;
    Modified = true;
}
