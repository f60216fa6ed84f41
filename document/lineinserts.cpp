// Text put into the document at the cursor without typing: the date, the
// time, a character from the ASCII table and a copy of the cursor's line.

#include "document/charspan.h"
#include "document/document.h"
#include "document/datetimetext.h"
#include "state/undojournal.h"
#include "system/cp866.h"
#include "text/linestore.h"
#include "text/strutil.h"

// The text goes in before the cursor's column, or at the line's end when
// the cursor stands beyond it (the line is not padded); the cursor stays.
// The journal records where the text really went, so Undo removes it.
bool TDocument::InsertAtCursor(const TText& text) {
    TText line = Lines.GetLine(CurY);
    const std::size_t at = std::min(line.size(), static_cast<std::size_t>(CurX));
    if (line.size() + text.size() > static_cast<std::size_t>(TLineStore::MaxLineLength) || CurY > Lines.Count()) {
        RefuseEdit();
        return false;
    }
    line.insert(at, text);
    Lines.SetLine(CurY, line);
    WorkLine = line;
    RecordInsertion(TPoint{static_cast<int>(at), CurY}, static_cast<int>(text.size()), false);
    LastUndoKind = tkNone;
    Modified = true;
    return true;
}

bool TDocument::InsertDate() {
    return InsertAtCursor(TextFromCp866(DateText(Listener ? Listener->Now() : SystemDateTime())));
}

bool TDocument::InsertTime() {
    return InsertAtCursor(TextFromCp866(TimeText(Listener ? Listener->Now() : SystemDateTime())));
}

// The copy becomes line CurY and the cursor stays on it; the original
// follows. The block keeps its line numbers. The journal takes the copy
// out again on Undo, which also works when the copied line is the last.
bool TDocument::DuplicateLine() {
    if (Lines.Full() || CurY > Lines.Count()) {
        RefuseEdit();
        return false;
    }
    const TText line = Lines.GetLine(CurY);
    JournalCursor(TPoint{CurX, CurY});
    JournalInserted(TPoint{0, CurY}, TPoint{0, CurY + 1}, true);
    LastUndoKind = tkNone;
    Lines.InsertLine(CurY, line);
    WorkLine = line;
    Modified = true;
    return true;
}

bool TDocument::InsertCharacter(char32_t c) {
    const TText put = CharElements(c);
    TText line = PadRight(Lines.GetLine(CurY), CurX);
    line.insert(static_cast<std::size_t>(CurX), put);
    if (static_cast<int>(line.size()) > TLineStore::MaxLineLength || CurY > Lines.Count() + 1) {
        RefuseEdit();
        return false;
    }
    WorkLine = line;
    Lines.SetLine(CurY, WorkLine);
    RecordInsertion(TPoint{CurX, CurY}, static_cast<int>(put.size()), false);
    CurX = static_cast<int>(CurX + static_cast<int>(put.size()));
    Modified = true;
    return true;
}
