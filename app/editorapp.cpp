#include "app/editorapp.h"

#include <utility>

#include "app/clockview.h"
#include "app/editdesktop.h"
#include "app/promptline.h"
#include "app/standarddialog.h"
#include "document/editordialog.h"
#include "editor/editorcommands.h"
#include "editor/keybindings.h"
#include "custom/vgaregisters.h"
#include "editor/editorview.h"
#include "document/rescue.h"
#include "state/config.h"
#include "state/globals.h"
#include "state/spellsettings.h"
#include "text/linestore.h"

namespace {

// Installs the editor's dialog function: from now on its questions and
// messages appear on the screen.
void InstallEditorDialog() { EditorDialog = StandardEditorDialog; }

// A status-line item; its key is the key table's when the table has the
// status line catch it, else the item is for the mouse only.
TStatusItem StatusKey(const char* text, std::uint16_t command) {
    const TKeyBinding* binding = FindBinding(command, rtStatus);
    return {text, binding ? binding->key : TKeyCode{kbNoKey}, command};
}

}  // namespace

std::vector<TStatusDef> EditorStatusDefs() {
    std::vector<TStatusItem> editorKeys = {
        StatusKey("~F1~ Help", cmHelp),         StatusKey("~F2~ Save", cmSave),
        StatusKey("~F3~ Paste From", cmPasteFrom), StatusKey("~F5~ Block", cmBlockMode),
        StatusKey("~F6~ Dupe", cmDuplicateLine), StatusKey("~F7~ Search", cmFind),
        StatusKey("~F10~ Menu", cmMenu),
    };
    // The table's other status-line keys, without text.
    for (const TKeyBinding& binding : KeyBindings()) {
        if ((binding.route & rtStatus) == 0) continue;
        bool listed = false;
        for (const TStatusItem& item : editorKeys) listed = listed || item.command == binding.command;
        if (!listed) editorKeys.push_back({"", binding.key, binding.command});
    }
    std::vector<TStatusItem> aboutKeys = {{"~I~ About Author", 0x1769, cmAboutAuthor}};
    for (const TStatusItem& key : StandardStatusKeys()) {
        editorKeys.push_back(key);
        aboutKeys.push_back(key);
    }
    return {TStatusDef{0, 0xEFFF, editorKeys},
            TStatusDef{TEditorApp::hcAboutFirst, TEditorApp::hcAboutLast, aboutKeys}};
}

TEditorApp::TEditorApp(TTerminal& term, std::function<bool()> terminationRequested)
    : TApplication(term) {
    this->terminationRequested = std::move(terminationRequested);
    // The screen is drawn once, when it is complete, not again for every
    // view as it comes in.
    Lock();
    Initialize();
    // The terminal's own colours are never changed; the options' VGA
    // registers only change how the program draws.
    SetVgaRegisters(VgaRegisterColors(EditorOptions.VgaPalette));
    SetTitle(Title);
    appPalette = AppPaletteFrom(EditorOptions.Palette.Get());
    InstallEditorDialog();

    const TRect all = GetExtent();
    const int w = all.b.x;
    const int h = all.b.y;
    EditDesktop = new TEditDesktop(TRect(0, 0, w, h - 2));
    desktop->Insert(EditDesktop);

    PromptLine = new TPromptLine(TRect(0, h - 2, w, h - 1), StartDir);
    Insert(PromptLine);

    ClockView = new TClockView(TRect(w - ClockWidth, 0, w, 1));
    ClockView->growMode = gfGrowLoX | gfGrowHiX;
    if (!EditorOptions.ShowClock) ClockView->state &= static_cast<std::uint16_t>(~sfVisible);
    Insert(ClockView);
    Redraw();   // under the lock: drawn by the Unlock
    Unlock();
    // The load's messages appear over the complete screen.
    if (EditorView) EditorView->ShowStartMessages();
}

TEditorApp::~TEditorApp() {
    // The views go with the program; the program-wide pointers must not
    // outlive them.
    ClockView = nullptr;
}

TDesktop* TEditorApp::InitDesktop(TRect r) {
    r.b.y -= 1;
    return new TDesktop(r);
}

TStatusLine* TEditorApp::InitStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    return new TStatusLine(r, EditorStatusDefs());
}

void TEditorApp::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && PromptLine) PromptLine->SetNote({});
    if (event.what == evBroadcast && event.message.command == cmDirectoryChanged && PromptLine &&
        event.message.infoPtr)
        PromptLine->SetDir(*static_cast<const std::string*>(event.message.infoPtr));
    TApplication::HandleEvent(event);
}

void TEditorApp::RenewClock() {
    if (ClockView && ClockView->GetState(sfVisible)) ClockView->UpdateTime();
}

void TEditorApp::Idle() {
    RenewClock();
    TakeSpeller();
    // The status line and the menus follow the enabled commands only
    // through the framework's idle work, so it runs here as well.
    TApplication::Idle();
}

void TEditorApp::TakeSpeller() {
    if (!EditorView) return;
    if (EditorView->SpellMarking) EditorView->StartSpeller();
    if (const TSpeller* speller = EditorView->TakeReadySpeller(); speller && PromptLine)
        PromptLine->SetNote(MissingDictionariesText(*speller));
}

void TEditorApp::Terminate() {
    if (EditorView && EditorView->Doc.Modified) {
        if (EditorView->Doc.CurY >= 1 && EditorView->Doc.CurY <= Lines.Count()) Lines.SetLine(EditorView->Doc.CurY, WorkLine);
        Rescue = RescueText(CurFileName);
        Rescued = true;
    }
    TApplication::Terminate();
}
