// The document's life: the start-up load, Open, Reload, New and Save, and
// the small services every operation uses.

#include "document/document.h"

#include <algorithm>

#include "document/documentstate.h"
#include "document/headerblock.h"
#include "system/cp866.h"
#include "state/cmdargs.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "system/files.h"
#include "text/linestore.h"

namespace {


}  // namespace

TStartLoad TDocument::Start(const std::string& fileName) {
    // The name is never cut: a cut path would load and save another file.
    const std::string& name = fileName;
    TStartLoad start;
    ColumnBlock = false;
    UndoLog.Clear();
    RedoLog.Clear();
    Lines.Clear();
    DeletedLines.Clear();
    BlockShown = true;
    EditMode = emText;

    bool loaded = false;
    MessageCharset = ChosenCharset;
    MessageLineEnd = TLineEnd::Lf;
    IncompleteSource.clear();
    if (!name.empty() && FileExists(name)) {
        FileName = ExpandPath(name);
        const TLoadResult result = LoadFile(FileName);
        loaded = result.Loaded;
        if (loaded) start.Report = result.Message;
        if (!loaded) {
            start.Error = result.Error;
            start.ErrorName = FileName;
            IncompleteSource = FileName;
            FileName.clear();
        }
    } else if (PathExists(name)) {
        // Something stands under the name but cannot be read: say so, so the
        // user does not save a new text over it unawares.
        start.Error = TFileError::Read;
        start.ErrorName = name;
        IncompleteSource = ExpandPath(name);
    }
    if (!loaded) Lines.SetLine(1, U" ");
    UnmarkBlock();

    int line = StartLineArgument(ProgramArgs);
    // The mail reader counts the lines of the message it wrote; the
    // identification kludge an earlier save of ours put in front of them
    // is not one of those ("Continue writing" passes the same -N again).
    if (loaded && Lines.Count() > 1 && Lines.GetLine(1) == TextFromCp866(MsgPidKludge)) ++line;
    if (ReadHeaderBlock()) line -= HeaderBlockLines;
    CurX = 0;
    CurY = static_cast<int>(std::max(1, std::min(line, Lines.Count())));
    WorkLine = Lines.GetLine(CurY);
    return start;
}

TLoadResult TDocument::Open(const std::string& fullName) {
    TLoadResult result = LoadFile(fullName);
    if (!result.Loaded) return result;
    FileName = fullName;
    RedoLog.Clear();
    UnmarkBlock();
    LastUndoKind = 0;
    Modified = false;
    CurY = 1;
    CurX = 0;
    WorkLine = Lines.GetLine(CurY);
    return result;
}

TLoadResult TDocument::Reload() {
    TLoadResult result = LoadFile(FileName);
    if (!result.Loaded) return result;
    RedoLog.Clear();
    UnmarkBlock();
    LastUndoKind = 0;
    Modified = false;
    CurY = static_cast<int>(std::max(1, std::min<int>(CurY, Lines.Count())));
    WorkLine = Lines.GetLine(CurY);
    return result;
}

// New text: no lines at all, no name; the block marks, the journal and the
// deleted lines stay. Nothing is left to redo on a text that is gone.
void TDocument::Clear() {
    CurFileName.clear();
    RedoLog.Clear();
    Lines.Clear();
    WorkLine.clear();
    CurY = 1;
    CurX = 0;
    Modified = false;
}

TSaveResult TDocument::Save() {
    Lines.SetLine(CurY, WorkLine);
    const TSaveResult result = SaveFile();
    if (result.Written) Modified = false;
    return result;
}

TSaveResult TDocument::SaveAs(const std::string& name) {
    Lines.SetLine(CurY, WorkLine);
    const TSaveResult result = SaveFileAs(name);
    if (result.Written) Modified = false;
    return result;
}

std::uint8_t TDocument::TakeChanges() {
    const std::uint8_t changes = Changes;
    Changes = 0;
    return changes;
}

void TDocument::RefuseEdit() {
    if (Listener) Listener->EditRefused();
}

void TDocument::FollowCursorLine() {
    if (CurY >= 1 && CurY <= Lines.Count())
        WorkLine.assign(Lines.LineRef(CurY));
    else
        WorkLine.clear();
}

void TDocument::EndTypingGroup() {
    if (LastUndoKind != 0) RecordTyping(LastUndoKind, TPoint{CurX, CurY}, tkNone);
}
