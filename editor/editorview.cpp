/*
 * Sets up and tears down the editor view, routes its events and carries out the file commands,
 * with Doc doing the loading and writing. HandleEvent takes save, open and reload itself; other
 * events go to Dispatch inside one undo step, and the change flags the document gathered then go
 * to Update. Both save paths pass MaySaveOver before anything is written, and results come back as
 * records that are turned into dialogs here. The constructor loads the text but only keeps its
 * messages, so ShowStartMessages has to be called afterwards.
 */
#include "editor/editorview.h"

#include <algorithm>

#include "document/columnlimits.h"

#include "editor/editorcommands.h"
#include "document/editordialog.h"
#include "document/headerblock.h"
#include "editor/headerview.h"
#include "document/messagefile.h"
#include "document/undogroup.h"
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
    // None shows nothing, so callers pass on each result without testing it first. The strings are
    // taken by value because the dialogs get a pointer to them.
    switch (error) {
    case TFileError::Refused: RunEditorDialog(dlgSaveRefused, &message); break;
    case TFileError::Read: RunEditorDialog(dlgReadError, &name); break;
    case TFileError::Write: RunEditorDialog(dlgWriteError, &name); break;
    case TFileError::Create: RunEditorDialog(dlgCreateError, &name); break;
    case TFileError::None: break;
    }
}

// Tells what a load had to leave out, cut or replaced, so nothing is lost
// silently.
void ShowLoadReport(std::string report) {
    if (!report.empty()) RunEditorDialog(dlgLoadReport, &report);
}

}  // namespace

// As the header view's: the program-wide pointer goes with the editor.
TMessageEditor::~TMessageEditor() {
    if (EditorView == this) EditorView = nullptr;
}

TMessageEditor::TMessageEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               TPositionIndicator* indicator, const std::string& fileName)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), Indicator(indicator) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    eventMask = evMouseDown | evMouseWheel | evKeyDown | evPaste | evCommand | evBroadcast;
    ShowCursor();
    Doc.Listener = this;
    // SetHeaderVisible does nothing when the visibility already matches. Clearing the flag first
    // makes a wanted header count as newly shown, so this new view gives up its top rows for it.
    if (HeaderView) HeaderView->state &= static_cast<std::uint16_t>(~sfVisible);
    start_ = Doc.Start(fileName);
    SetHeaderVisible(EditorOptions.ShowHeader != 0);
    Update(ufCenter | ufUpdate);
    BroadcastTitle();
}

void TMessageEditor::ShowStartMessages() {
    ShowFileError(start_.Error, start_.ErrorName);
    ShowLoadReport(start_.Report);
    // With an empty record left behind, a second call has nothing to show.
    start_ = TStartLoad();
}

bool TMessageEditor::MaySaveOver(const std::string& name) {
    // The dialog runs only when the check before it is true, and any answer but Yes stops the
    // save.
    if (SaveReplacesNewer(name) && RunEditorDialog(dlgChangedOnDisk) != cmYes) return false;
    if (SaveLosesText(name)) {
        if (RunEditorDialog(dlgSaveIncomplete) != cmYes) return false;
        IncompleteSource.clear();
    }
    // Only a single-byte set can lack a character the user typed or pasted.
    if (UnwritableCharacters() > 0) {
        // The dialog gets a copy, so it cannot change MessageCharset itself.
        std::string charset = MessageCharset;
        if (RunEditorDialog(dlgSaveUnwritable, &charset) != cmYes) return false;
    }
    return true;
}

void TMessageEditor::HandleEvent(TEvent& event) {
    // These commands return before the undo step and TakeChanges below, so each sees to its own
    // redraw.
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
    // The broadcast is not cleared, so it stays available to other views. While the editor is
    // inactive it goes on to Dispatch like any other event.
    if (event.what == evBroadcast && event.message.command == cmRefreshCommands && GetState(sfActive)) {
        UpdateCommands();
        return;
    }
    // An event handled inside this one (a scroll bar's broadcast) leaves
    // the outer event free to go by the last clipboard answer.
    const bool outerKeeps = keepsClipboard_;
    keepsClipboard_ = KeepsClipboard(event);
    {
        // Whatever the event changes is one undo step.
        const TUndoStepScope step(Doc);
        // The inner block ends the undo step before the changes are taken and drawn.
        Dispatch(event);
    }
    keepsClipboard_ = outerKeeps;
    if (const std::uint8_t changes = Doc.TakeChanges()) Update(changes);
    // The edits store the cursor's line at once; WorkLine follows the
    // cursor, so a later store of it (save, move, rescue) never writes one
    // line's text over another.
    Doc.FollowCursorLine();
}

void TMessageEditor::SetState(std::uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // Here state is the parameter, the flags being changed, and not the view's field of that name.
    if (state & sfActive) {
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
    // The new size has to be in place first, since both limits below are computed from it.
    SetBounds(bounds);
    DeltaX = std::max(0, std::min(DeltaX, MaxCursorColumn - size.x));
    // With 100 lines and 25 rows, an offset of 90 becomes 75. With 10 lines the inner limit is
    // -15, and the outer max brings it back to 0, so a short text starts at the top.
    DeltaY = static_cast<int>(std::max(0, std::min<int>(DeltaY, Lines.Count() - size.y)));
    Update(ufView);
}

bool TMessageEditor::SaveText() {
    if (CurFileName.empty()) return SaveTextAs();
    // A No gives false just as a failed write does; AskToSaveModified turns either into Failed,
    // which keeps quit, new and open from dropping the text.
    if (!MaySaveOver(CurFileName)) return false;
    const TSaveResult result = Doc.Save();
    ShowFileError(result.Error, CurFileName, result.Message);
    return result.Written;
}

bool TMessageEditor::SaveTextAs() {
    std::string name = "*.*";
    if (RunEditorDialog(dlgSaveAs, &name) == cmCancel || name.empty()) return false;
    // The overwrite question comes before those of MaySaveOver, and declining any of them leaves
    // the file unwritten.
    if (FileExists(name) &&
        MessageBox(CentredLines(OverwritePromptText(name)), mfWarning | mfOKCancel) != cmOK)
        return false;
    if (!MaySaveOver(name)) return false;
    const TSaveResult result = Doc.SaveAs(name);
    ShowFileError(result.Error, name, result.Message);
    if (result.Written) BroadcastTitle();
    return result.Written;
}

void TMessageEditor::OpenText() {
    // The save question comes before the file dialog, so a text saved here stays saved even when
    // no file is chosen afterwards.
    if (AskToSaveModified() != TDiscardAnswer::Go) return;
    TFileDialogRec rec{"Open a File", "~O~pen", "*.*"};
    // A name without an existing file ends the command just as Cancel does.
    if (RunEditorDialog(dlgFileDialog, &rec) != cmOK || rec.Name.empty() || !FileExists(rec.Name)) return;
    const std::string fullName = ExpandPath(rec.Name);
    const TLoadResult result = Doc.Open(fullName);
    if (!result.Loaded) {
        ShowFileError(result.Error, fullName);
        return;
    }
    BroadcastTitle();
    Update(ufView);
    ShowLoadReport(result.Message);
}

void TMessageEditor::ReloadText() {
    // Without a file name there is nothing to load again. AskToSaveModified is not called on this
    // path, so edits that must survive have to be saved beforehand.
    if (Doc.FileName.empty()) return;
    const TLoadResult result = Doc.Reload();
    if (!result.Loaded) {
        ShowFileError(result.Error, Doc.FileName);
        return;
    }
    ShowLoadReport(result.Message);
    Update(ufView);
    BroadcastTitle();
}

void TMessageEditor::BroadcastTitle() {
    // The checks let an editor be built without a running application or desktop, as the
    // constructor also comes through here.
    if (Application && Application->desktop) Message(Application->desktop, evBroadcast, cmUpdateTitle, nullptr);
}
