#pragma once

// TEditorApp: the application. It lays out the screen for any terminal
// size W x H:
//   row 0        the editor window's top frame line with the file name;
//                the clock in the last ten columns
//   row 1        the window's menu bar
//   rows 2..H-4  header view (when shown) and the editor view
//   row H-3      the window's bottom frame: indicator, horizontal scroll bar
//   row H-2      the prompt line
//   row H-1      the status line
// It follows the file dialog's directory reports on the prompt line, drives
// the clock from the idle step and, when the program is told to end
// (SIGHUP, SIGTERM), rescues a modified text before the loop ends.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/rescue.h"
#include "ui/program.h"

class TEditDesktop;
class TPromptLine;

class TEditorApp : public TApplication {
public:
    // Builds the whole screen, the editor window and the editor view (which
    // loads CurFileName). Pre: the start-up has run. `terminationRequested`
    // holds from the start, so a message box of the load (an unreadable
    // file) also ends on a hang-up instead of waiting on a dead terminal.
    explicit TEditorApp(TTerminal& terminal, std::function<bool()> terminationRequested = {});
    ~TEditorApp() override;

    // cmDirectoryChanged (infoPtr: a std::string with the directory, CP866)
    // updates the prompt line; the rest is the framework's.
    void HandleEvent(TEvent& event) override;
    // Renews the clock while it is shown, goes on with the spell checker's
    // loading, then the framework's idle work.
    void Idle() override;
    // The first idle step (the first paint is out) starts loading the
    // dictionaries while marking is on; a later one takes the speller and
    // says on the prompt line which dictionaries are missing.
    void TakeSpeller();
    // Reads the clock and redraws it when it is shown and its time moved on.
    void RenewClock();
    // Every row but the last.
    TDesktop* InitDesktop(TRect r) override;
    // The editor's keys, and the About box's own definition.
    TStatusLine* InitStatusLine(TRect r) override;
    // Writes a modified text to its rescue file, then ends the loop.
    void Terminate() override;

    TEditDesktop* EditDesktop = nullptr;  // owned through the desktop
    bool Rescued = false;                 // Terminate tried a rescue ...
    TRescueResult Rescue;                 // ... with this result
    TPromptLine* PromptLine = nullptr;    // owned as a subview

    static constexpr const char* Title = "Palvor 1.60";
    static constexpr int ClockWidth = 10;
    // The help contexts of the About box, which has its own status line.
    static constexpr std::uint16_t hcAboutFirst = 0xF000;
    static constexpr std::uint16_t hcAboutLast = 0xF001;
};

// The status-line definitions: the editor's keys for help contexts 0 to
// EFFFh, the About box's for F000h to F001h.
std::vector<TStatusDef> EditorStatusDefs();
