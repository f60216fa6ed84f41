/*
 * Builds the message editor, routes its events and carries out its file commands. Construction
 * loads the named file or starts a one-line text, and keeps load messages back until
 * ShowStartMessages. HandleEvent takes save, open and reload itself, hands the rest to Dispatch,
 * then brings WorkLine back in step with the cursor. WorkLine is a copy of line CurY in the shared
 * store Lines, so a save stores it first, and a load or cursor jump must fetch it again. Both save
 * commands pass MaySaveOver before writing.
 */
#include "document/editorview.h"

#include <algorithm>

#include "commands/editorcommands.h"
#include "commands/editordialog.h"
#include "document/headerblock.h"
#include "document/headerview.h"
#include "document/messagefile.h"
#include "editor/indicator.h"
#include "system/charset.h"
#include "system/files.h"
#include "ui/msgbox.h"
#include "ui/program.h"
#include "ui/scrollbar.h"
#include "state/cmdargs.h"
#include "state/config.h"
#include "state/globals.h"
#include "text/linestore.h"


namespace {

// The file-error message of a failed load or save, for the file's name
// (a refused save brings its own message).
void ShowFileError(TFileError error, std::string name, std::string message = {}) {
    // The strings are by-value copies because the dialogs take non-const pointers and may write to
    // them. None shows nothing, so callers can pass the result of a successful save without
    // testing it.
    switch (error) {
    case TFileError::Refused: RunEditorDialog(dlgSaveRefused, &message); break;
    case TFileError::Read: RunEditorDialog(dlgReadError, &name); break;
    case TFileError::Write: RunEditorDialog(dlgWriteError, &name); break;
    case TFileError::Create: RunEditorDialog(dlgCreateError, &name); break;
    case TFileError::None: break;
    }
}

// Tells what a load had to leave out, cut or replace, so nothing is lost
// silently.
void ShowLoadReport(std::string report) {
    if (!report.empty()) RunEditorDialog(dlgLoadReport, &report);
}

// The load's report for the user; empty when there is nothing to tell.
std::string LoadReportOf(const TLoadResult& result) { return result.Loaded ? result.Message : std::string(); }

}  // namespace

TMessageEditor::TMessageEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               TPositionIndicator* indicator, const std::string& fileName)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), Indicator(indicator) {
    // The name is never cut: a cut path would load and save another file.
    const std::string& name = fileName;
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    eventMask = evMouseDown | evMouseWheel | evKeyDown | evPaste | evCommand | evBroadcast;
    ShowCursor();
    ColumnBlock = false;
    UndoLog.Clear();
    Lines.Clear();
    DeletedLines.Clear();
    BlockShown = true;
    EditMode = emText;
    if (HeaderView) HeaderView->state &= static_cast<std::uint16_t>(~sfVisible);

    bool loaded = false;
    // Defaults for a text that comes from no file; they are set before LoadFile so that they
    // cannot overwrite what a load establishes.
    MessageCharset = ChosenCharset;
    MessageLineEnd = TLineEnd::Lf;
    IncompleteSource.clear();
    if (!name.empty() && FileExists(name)) {
        FileName = ExpandPath(name);
        const TLoadResult result = LoadFile(FileName);
        loaded = result.Loaded;
        startReport_ = LoadReportOf(result);
        if (!loaded) {
            startError_ = result.Error;
            startErrorName_ = FileName;
            // After a failed load the view has no file name, but the path is kept here so that a
            // later save over that file can be questioned.
            IncompleteSource = FileName;
            FileName.clear();
        }
    } else if (PathExists(name)) {
        // Something stands under the name but cannot be read: say so, so the
        // user does not save a new text over it unawares.
        startError_ = TFileError::Read;
        startErrorName_ = name;
        IncompleteSource = ExpandPath(name);
    }
    if (!loaded) Lines.SetLine(1, " ");
    UnmarkBlock();
    SetHeaderVisible(EditorOptions.ShowHeader != 0);

    int line = StartLineArgument(ProgramArgs);
    // The start line counts from the top of the file, so it moves up by the header block's lines
    // when ReadHeaderBlock reports one.
    if (ReadHeaderBlock()) line -= HeaderBlockLines;
    CurX = 0;
    CurY = static_cast<std::int16_t>(std::max(1, std::min(line, Lines.Count())));
    WorkLine = Lines.GetLine(CurY);
    Update(ufCenter | ufUpdate);
    BroadcastTitle();
}

void TMessageEditor::ShowStartMessages() {
    ShowFileError(startError_, startErrorName_);
    ShowLoadReport(startReport_);
    // Resetting the error and the report makes a second call show nothing; the name may stay, as
    // it is only used with an error.
    startError_ = TFileError::None;
    startReport_.clear();
}

bool TMessageEditor::MaySaveOver(const std::string& name) {
    // The two questions are independent, and a No to either stops the save. IncompleteSource is
    // cleared only after a Yes to the second, so the next save does not repeat it.
    if (SaveReplacesNewer(name) && RunEditorDialog(dlgChangedOnDisk) != cmYes) return false;
    if (!SaveLosesText(name)) return true;
    if (RunEditorDialog(dlgSaveIncomplete) != cmYes) return false;
    IncompleteSource.clear();
    return true;
}

void TMessageEditor::HandleEvent(TEvent& event) {
    if (event.what == evCommand) {
        switch (event.message.command) {
        case cmReload:
            ReloadText();
            ClearEvent(event);
            return;
        case cmSave:
            SaveText();
            Update(ufView);
            ClearEvent(event);
            return;
        case cmSaveAs:
            SaveTextAs();
            Update(ufView);
            ClearEvent(event);
            return;
        case cmOpen:
            OpenText();
            ClearEvent(event);
            return;
        default:
            break;
        }
    }
    // The event is not cleared here, so the broadcast stays available to other views.
    if (event.what == evBroadcast && event.message.command == cmRefreshCommands && GetState(sfActive)) {
        UpdateCommands();
        return;
    }
    // An event handled inside this one (a scroll bar's broadcast) leaves
    // the outer event free to go by the last clipboard answer.
    const bool outerKeeps = keepsClipboard_;
    keepsClipboard_ = KeepsClipboard(event);
    Dispatch(event);
    keepsClipboard_ = outerKeeps;
    // The edits store the cursor's line at once; WorkLine follows the
    // cursor, so a later store of it (save, move, rescue) never writes one
    // line's text over another.
    FollowCursorLine();
}

void TMessageEditor::SetState(std::uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & sfActive) {
        // The casts give the braced list a single element type, which the loop needs; null entries
        // are skipped because each of the three is optional.
        for (TView* view : {static_cast<TView*>(HScrollBar), static_cast<TView*>(VScrollBar),
                            static_cast<TView*>(Indicator)}) {
            if (!view) continue;
            if (enable)
                view->Show();
            else
                view->Hide();
        }
        UpdateCommands();
    }
    if ((state & sfExposed) && enable) Unlock();
}

void TMessageEditor::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    // Columns end at 255, so a view 80 wide scrolls at most 175. For a text shorter than the view
    // the difference is negative, and the outer max turns it into 0.
    DeltaX = static_cast<std::int16_t>(std::max(0, std::min<int>(DeltaX, 255 - size.x)));
    DeltaY = static_cast<std::int16_t>(std::max(0, std::min<int>(DeltaY, Lines.Count() - size.y)));
    Update(ufView);
}

bool TMessageEditor::SaveText() {
    if (CurFileName.empty()) return SaveTextAs();
    if (!MaySaveOver(CurFileName)) return false;
    // Puts the working copy into the store, since SaveFile is given no text of its own.
    Lines.SetLine(CurY, WorkLine);
    const TSaveResult result = SaveFile();
    ShowFileError(result.Error, CurFileName, result.Message);
    if (result.Written) Modified = false;
    return result.Written;
}

bool TMessageEditor::SaveTextAs() {
    std::string name = "*.*";
    // The dialog writes the chosen name back into this string; an empty one counts as cancelled.
    if (RunEditorDialog(dlgSaveAs, &name) == cmCancel || name.empty()) return false;
    if (FileExists(name) &&
        MessageBox(CentredLines(OverwritePromptText(name)), mfWarning | mfOKCancel) != cmOK)
        return false;
    // Asked in addition to the overwrite prompt, and before the store is touched, so a No leaves
    // everything as it was.
    if (!MaySaveOver(name)) return false;
    Lines.SetLine(CurY, WorkLine);
    const TSaveResult result = SaveFileAs(name);
    ShowFileError(result.Error, name, result.Message);
    if (result.Written) {
        Modified = false;
        BroadcastTitle();
    }
    return result.Written;
}

void TMessageEditor::OpenText() {
    if (AskToSaveModified() != TDiscardAnswer::Go) return;
    TFileDialogRec rec{"Open a File", "~O~pen", "*.*"};
    if (RunEditorDialog(dlgFileDialog, &rec) != cmOK || rec.Name.empty() || !FileExists(rec.Name)) return;
    const std::string fullName = ExpandPath(rec.Name);
    const TLoadResult result = LoadFile(fullName);
    // A failed load returns before the file name, cursor, block or Modified are changed.
    if (!result.Loaded) {
        ShowFileError(result.Error, fullName);
        return;
    }
    FileName = fullName;
    UnmarkBlock();
    // No typing record counts as the newest any more, so typing in the new text does not continue
    // one from the old text.
    LastUndoKind = 0;
    Modified = false;
    BroadcastTitle();
    CurY = 1;
    CurX = 0;
    WorkLine = Lines.GetLine(CurY);
    Update(ufView);
    ShowLoadReport(LoadReportOf(result));
}

void TMessageEditor::ReloadText() {
    if (FileName.empty()) return;
    const TLoadResult result = LoadFile(FileName);
    if (!result.Loaded) {
        ShowFileError(result.Error, FileName);
        return;
    }
    ShowLoadReport(LoadReportOf(result));
    UnmarkBlock();
    LastUndoKind = 0;
    Modified = false;
    CurY = static_cast<std::int16_t>(std::max(1, std::min<int>(CurY, Lines.Count())));
    WorkLine = Lines.GetLine(CurY);
    Update(ufView);
    BroadcastTitle();
}

void TMessageEditor::BroadcastTitle() {
    // Does nothing without an application or desktop, so the view can be built without them.
    if (Application && Application->desktop) Message(Application->desktop, evBroadcast, cmUpdateTitle, nullptr);
}
