#include "document/editorview.h"

#include <algorithm>

#include "app/cmdline.h"
#include "app/globals.h"
#include "commands/editorcommands.h"
#include "commands/editordialog.h"
#include "document/headerblock.h"
#include "document/messagefile.h"
#include "editor/indicator.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/scrollbar.h"
#include "text/linestore.h"

TMessageEditor* EditorView = nullptr;
std::string WorkLine;
std::uint8_t CharUnderCursor = 0;
bool Overwrite = false;

namespace {

constexpr std::size_t MaxFileNameLength = 79;

// The file-error message of a failed load or save, for the file's name.
void ShowFileError(TFileError error, std::string name) {
    switch (error) {
    case TFileError::Read: RunEditorDialog(dlgReadError, &name); break;
    case TFileError::Write: RunEditorDialog(dlgWriteError, &name); break;
    case TFileError::Create: RunEditorDialog(dlgCreateError, &name); break;
    case TFileError::None: break;
    }
}

}  // namespace

TMessageEditor::TMessageEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               TPositionIndicator* indicator, const std::string& fileName)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), Indicator(indicator) {
    const std::string name = fileName.substr(0, MaxFileNameLength);
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    eventMask = evMouseDown | evKeyDown | evCommand | evBroadcast;
    ShowCursor();
    ColumnBlock = false;
    UndoLog.Clear();
    Lines.Clear();
    DeletedLines.Clear();
    BlockShown = true;
    EditMode = emText;
    // The header view is hidden here and shown by the option (header view code).

    bool loaded = false;
    if (!name.empty() && FileExists(name)) {
        FileName = ExpandPath(name).substr(0, MaxFileNameLength);
        const TLoadResult result = LoadFile(FileName);
        loaded = result.Loaded;
        if (!loaded) {
            ShowFileError(result.Error, FileName);
            FileName.clear();
        }
    }
    if (!loaded) Lines.SetLine(1, " ");
    UnmarkBlock();

    int line = StartLineArgument(ProgramArgs);
    if (ReadHeaderBlock()) line -= HeaderBlockLines;
    CurX = 0;
    CurY = static_cast<std::int16_t>(std::max(1, std::min(line, Lines.Count())));
    WorkLine = Lines.GetLine(CurY);
    Update(ufCenter | ufUpdate);
    BroadcastTitle();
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
            // Open needs the file dialog (file dialog code); until then the
            // command is taken and nothing happens.
            ClearEvent(event);
            return;
        default:
            break;
        }
    }
    Dispatch(event);
}

void TMessageEditor::SetState(std::uint16_t state, bool enable) {
    TView::SetState(state, enable);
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
    SetBounds(bounds);
    DeltaX = static_cast<std::int16_t>(std::max(0, std::min<int>(DeltaX, 255 - size.x)));
    DeltaY = static_cast<std::int16_t>(std::max(0, std::min<int>(DeltaY, Lines.Count() - size.y)));
    Update(ufView);
}

bool TMessageEditor::SaveText() {
    Lines.SetLine(CurY, WorkLine);
    const TSaveResult result = SaveFile();
    if (result.NeedsName) return SaveTextAs();
    ShowFileError(result.Error, CurFileName);
    if (result.Written) Modified = false;
    return result.Written;
}

bool TMessageEditor::SaveTextAs() {
    std::string name = CurFileName.empty() ? std::string("*.*") : CurFileName;
    if (RunEditorDialog(dlgSaveAs, &name) == cmCancel || name.empty()) return false;
    Lines.SetLine(CurY, WorkLine);
    const TSaveResult result = SaveFileAs(name);
    ShowFileError(result.Error, name);
    if (result.Written) {
        Modified = false;
        BroadcastTitle();
    }
    return result.Written;
}

void TMessageEditor::ReloadText() {
    if (FileName.empty()) return;
    const TLoadResult result = LoadFile(FileName);
    if (!result.Loaded) {
        ShowFileError(result.Error, FileName);
        return;
    }
    UnmarkBlock();
    LastUndoKind = 0;
    Modified = false;
    CurY = static_cast<std::int16_t>(std::max(1, std::min<int>(CurY, Lines.Count())));
    WorkLine = Lines.GetLine(CurY);
    Update(ufView);
    BroadcastTitle();
}

void TMessageEditor::BroadcastTitle() {
    if (Application && Application->desktop) Message(Application->desktop, evBroadcast, cmUpdateTitle, nullptr);
}
