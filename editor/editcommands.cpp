// The small commands the dispatcher carries out itself: quit and new text
// with the save question, delete quoted text, insert from the ASCII table.

#include "editor/editorcommands.h"
#include "document/editordialog.h"
#include "editor/editorview.h"
#include "document/highlight.h"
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
    if (!Doc.Modified) return TDiscardAnswer::Go;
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
        Doc.Clear();
        DeltaY = 0;
        DeltaX = 0;
    }
    BroadcastTitle();
}

void TMessageEditor::InsertFromAsciiTable() {
    char32_t chosen = 0;
    if (RunEditorDialog(dlgAsciiTable, &chosen) == cmOK && chosen != 0) Doc.InsertCharacter(chosen);
}
