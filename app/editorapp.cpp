#include "app/editorapp.h"

#include <utility>

#include "app/clockview.h"
#include "app/editdesktop.h"
#include "app/promptline.h"
#include "app/standarddialog.h"
#include "editor/editorcommands.h"
#include "document/editordialog.h"
#include "custom/vgaregisters.h"
#include "editor/editorview.h"
#include "document/rescue.h"
#include "state/config.h"
#include "state/globals.h"
#include "text/linestore.h"

namespace {

// Installs the editor's dialog function: from now on its questions and
// messages appear on the screen.
void InstallEditorDialog() { EditorDialog = StandardEditorDialog; }

}  // namespace

std::vector<TStatusDef> EditorStatusDefs() {
    std::vector<TStatusItem> editorKeys = {
        {"~F1~ Help", kbF1, cmAbout},
        {"~F2~ Save", kbNoKey, cmSave},
        {"~F3~ Paste From", kbF3, cmPasteFrom},
        {"~F5~ Block", kbF5, cmBlockMode},
        {"~F6~ Dupe", kbF6, cmDuplicateLine},
        {"~F7~ Search", kbF7, cmFind},
        {"~F10~ Menu", kbF10, cmMenu},
        {"", kbAltZ, cmDeleteQuotes},
        {"", kbCtrlQ, cmCtrlQ},
    };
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
    // The status line and the menus follow the enabled commands only
    // through the framework's idle work, so it runs here as well.
    TApplication::Idle();
}

void TEditorApp::Terminate() {
    if (EditorView && EditorView->Doc.Modified) {
        if (EditorView->Doc.CurY >= 1 && EditorView->Doc.CurY <= Lines.Count()) Lines.SetLine(EditorView->Doc.CurY, WorkLine);
        Rescue = RescueText(CurFileName);
        Rescued = true;
    }
    TApplication::Terminate();
}
