// Delete quoted text (Alt-Z): the quote under the cursor makes room for
// the reply.

#include "document/document.h"
#include "document/documentstate.h"
#include "document/highlight.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

// Replaces the quoted block at the cursor (with the empty lines in it and
// right after it) by one empty line for the reply. The last line of the
// text is never removed.
void TDocument::DeleteQuotes() {
    int removable = 0;
    for (int i = CurY; i < Lines.Count(); ++i) {
        const TText s = RTrim(i == CurY ? WorkLine : Lines.GetLine(i));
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
        JournalLine(TText());
        JournalDeleted(TPoint{0, CurY}, removable + 1, true);
    }
    // The new line is empty from column 0: undoing the split must take out
    // just that line, whatever column the cursor stood in.
    RecordTyping(LastUndoKind, TPoint{0, CurY}, tkSplitLine);
    Lines.InsertLine(CurY, TText());
    WorkLine = Lines.GetLine(CurY);
    CurX = 0;
}

