/*
 * Sets up the editor window with its menu bar, scroll bars, header and message editor, and carries
 * out the commands that concern the window or open a dialog. HandleEvent renews the title when
 * told to, then offers the event to HandleCommand and last to TWindow. HandleCommand tries the
 * toggles first, then the dialogs, and clears what either has taken. The toggles keep their state
 * in EditorOptions, except spell marking, which lives in the editor view.
 */
#include "app/editwindow.h"

#include <algorithm>

#include "app/clockview.h"
#include "app/editframe.h"
#include "app/editmenubar.h"
#include "app/keyhelp.h"
#include "app/windowdialogs.h"
#include "editor/editorcommands.h"
#include "editor/editorview.h"
#include "editor/headerview.h"
#include "document/messagefile.h"
#include "editor/indicator.h"
#include "system/clipboardtool.h"
#include "ui/program.h"
#include "ui/scrollbar.h"
#include "state/config.h"
#include "state/globals.h"

TEditWindow::TEditWindow(const TRect& bounds) : TWindow(bounds, "", wnNoNumber) {
    // The desktop clipboard takes the file's place when its tools are
    // there; paste stays off until the editor finds a text in either.
    WinClipboard = FindClipboardTool().has_value();
    DisableCommand(cmPaste);

    options |= ofSelectable | ofTopSelect;
    state |= sfShadow;
    flags = wfMove | wfGrow | wfClose | wfZoom;
    growMode = gfGrowAll | gfGrowRel;
    ReplaceFrame(new TEditFrame(GetExtent()));

    // Right and bottom edges are exclusive. In a window of 80 by 23 the menu bar takes row 1, and
    // row 22 holds the indicator in columns 2 to 28 and the horizontal scroll bar in columns 29 to
    // 77.
    const int w = size.x;
    const int h = size.y;
    MenuBar = new TEditMenuBar(TRect(1, 1, w - 1, 2));
    Insert(MenuBar);

    auto* indicator = new TPositionIndicator(TRect(2, h - 1, 29, h));
    indicator->Hide();
    Insert(indicator);
    auto* vScrollBar = new TScrollBar(TRect(w - 1, 1, w, h - 1));
    Insert(vScrollBar);
    auto* hScrollBar = new TScrollBar(TRect(29, h - 1, w - 2, h));
    Insert(hScrollBar);

    // Header and editor both start at row 2; the header covers four rows, 2 to 5, of the area the
    // editor is given here. The editor receives the scroll bars and the indicator, so those must
    // be made first.
    HeaderView = new THeaderView(TRect(1, 2, w - 1, 6));
    EditorView = new TMessageEditor(TRect(1, 2, w - 1, h - 1), hScrollBar, vScrollBar, indicator, CurFileName);
    // Must be set before ShowToggleTexts below, which reads it for the menu text.
    EditorView->SpellMarking = SpellSettings.Enabled ? 1 : 0;
    Insert(HeaderView);
    Insert(EditorView);
    ShowToggleTexts();
}

// Passes false throughout, so no option changes and only the menu texts are brought up to date.
// MenuBar must exist; the spell item is skipped while there is no editor view.
void TEditWindow::ShowToggleTexts() {
    SetToggleText(*static_cast<TMenuView*>(MenuBar), kbToggleHeader, EditorOptions.ShowHeader, false);
    SetToggleText(*static_cast<TMenuView*>(MenuBar), kbToggleClock, EditorOptions.ShowClock, false);
    SetToggleText(*static_cast<TMenuView*>(MenuBar), kbToggleAutoWrap, EditorOptions.AutoWrap, false);
    SetToggleText(*static_cast<TMenuView*>(MenuBar), kbToggleJustifyOnWrap, EditorOptions.JustifyOnWrap, false);
    SetToggleText(*static_cast<TMenuView*>(MenuBar), kbToggleLineHighlight, EditorOptions.LineHighlight, false);
    SetToggleText(*static_cast<TMenuView*>(MenuBar), kbToggleColumnHighlight, EditorOptions.ColumnHighlight,
                  false);
    if (EditorView) SetToggleText(*static_cast<TMenuView*>(MenuBar), kbToggleSpellMarking, EditorView->SpellMarking, false);
}

// Returns true for every toggle command, even if there was no view to act on, so that
// HandleCommand clears the event. SetToggleText flips the option first; the code after it works
// with the new value.
bool TEditWindow::HandleToggle(std::uint16_t command) {
    TMenuView& bar = *MenuBar;
    switch (command) {
    case cmHeader:
        SetToggleText(bar, kbToggleHeader, EditorOptions.ShowHeader, true);
        // ShowHeader is already flipped: if it was 1, it is 0 here and the header is hidden.
        if (EditorView) EditorView->SetHeaderVisible(EditorOptions.ShowHeader != 0);
        if (HeaderView) HeaderView->state |= sfExposed;
        Redraw();
        return true;
    case cmAutoWrap:
        SetToggleText(bar, kbToggleAutoWrap, EditorOptions.AutoWrap, true);
        return true;
    case cmJustifyOnWrap:
        SetToggleText(bar, kbToggleJustifyOnWrap, EditorOptions.JustifyOnWrap, true);
        return true;
    case cmLineHighlight:
        SetToggleText(bar, kbToggleLineHighlight, EditorOptions.LineHighlight, true);
        Redraw();
        return true;
    case cmColumnHighlight:
        SetToggleText(bar, kbToggleColumnHighlight, EditorOptions.ColumnHighlight, true);
        Redraw();
        return true;
    case cmSpellMarking:
        // For the session only; the application's idle step loads the
        // dictionaries when they are wanted and not there yet.
        if (!EditorView) return true;
        SetToggleText(bar, kbToggleSpellMarking, EditorView->SpellMarking, true);
        EditorView->DrawView();
        return true;
    case cmClock:
        SetToggleText(bar, kbToggleClock, EditorOptions.ShowClock, true);
        // The option flips even without a clock. A clock shown again first draws its old TimeStr,
        // since the idle step does not renew a hidden one.
        if (ClockView) {
            if (EditorOptions.ShowClock)
                ClockView->Show();
            else
                ClockView->Hide();
        }
        Redraw();
        return true;
    default:
        return false;
    }
}

// Like HandleToggle, returns true when the command is one of its own, whatever the dialog's
// outcome.
bool TEditWindow::HandleDialogCommand(std::uint16_t command) {
    switch (command) {
    case cmGame:
        // The option itself is changed, so the 99 remains after the dialog.
        if (EditorOptions.BestTime == 0) EditorOptions.BestTime = 99;
        OpenGameDialog(EditorOptions.BestTime);
        return true;
    case cmGotoLine:
        if (const unsigned line = OpenGotoLineDialog(); line != 0 && EditorView) EditorView->Update(EditorView->Doc.GotoLine(line));
        return true;
    case cmColors: OpenColorsDialog(); return true;
    case cmMargins: OpenMarginsDialog(); return true;
    case cmMacros: OpenMacrosDialog(); return true;
    case cmOptions: OpenOptionsDialog(); return true;
    case cmHelp: RunKeyHelp(); return true;
    case cmAbout:
        OpenAboutDialog();
        // The About box has a status-line definition of its own, so the line is updated once the
        // box has closed to bring the editor's keys back.
        if (Application && Application->statusLine) Application->statusLine->Update();
        return true;
    default:
        return false;
    }
}

void TEditWindow::HandleCommand(TEvent& event) {
    if (event.what != evCommand) return;
    const std::uint16_t command = event.message.command;
    // Closing the window means quitting: the editor view gets cmQuit in its place. The event is
    // cleared so that TWindow, which runs afterwards, does not act on cmClose itself.
    if (command == cmClose) {
        if (EditorView) Message(EditorView, evCommand, cmQuit, nullptr);
        ClearEvent(event);
    } else if (HandleToggle(command) || HandleDialogCommand(command)) {
        ClearEvent(event);
    }
}

void TEditWindow::HandleEvent(TEvent& event) {
    // The broadcast is not cleared here, so it still goes on to TWindow.
    if (event.what == evBroadcast && event.message.command == cmUpdateTitle) {
        title = MessageTitle(MaxTitleLength);
        if (frame) frame->DrawView();
    }
    // Must run before TWindow::HandleEvent, so that commands taken here are already cleared when
    // the base class looks at the event.
    HandleCommand(event);
    TWindow::HandleEvent(event);
}

// Entries 1 to 8 serve the window and its frame, 9 to 14 the menu bar. TEditFrame takes the
// eighth, 72, for the active title, so the order must not change.
const TPalette& TEditWindow::GetPalette() const {
    static const TPalette palette{70, 71, 73, 74, 75, 76, 77, 72, 64, 65, 66, 67, 68, 69};
    return palette;
}

// The base class supplies max; only its min is replaced.
void TEditWindow::SizeLimits(TPoint& min, TPoint& max) {
    TWindow::SizeLimits(min, max);
    min = TPoint{MinWidth, MinHeight};
}

// Clamped before the cast, as a negative maxSize would turn into a huge unsigned length: -3
// becomes 0.
std::string TEditWindow::GetTitle(int maxSize) {
    return MessageTitle(static_cast<std::size_t>(std::clamp(maxSize, 0, MaxTitleLength)));
}
