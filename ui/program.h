#pragma once

// TProgram: the root group. It holds the screen buffer, runs the event loop
// over a TTerminal, owns the desktop, the status line and the menu bar, and
// keeps the application palette and the colour table.
//
// Event loop: GetEvent shows the screen (one flush per drained queue), then
// waits for input until the clock's next second; on every timeout it calls Idle, and
// also once as soon as the input after an event has run dry.
// A mouse button held down produces evMouseAuto. Key presses and clicks on
// the status line go to the status line first. A terminal resize is taken
// at once: the program, desktop and status line follow through
// ChangeBounds and their grow modes. Below MinScreenSize() the screen shows
// a short notice until the terminal is large enough again.
//
// Construction: a derived program's constructor calls Initialize() first,
// which builds the status line, menu bar and desktop through the Init*
// virtuals (Run() does it if nobody did).

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "system/clock.h"
#include "text/text.h"
#include "ui/desktop.h"
#include "ui/group.h"
#include "ui/menubar.h"
#include "ui/statusline.h"
#include "terminal/terminal.h"

// Longest wait for input before the idle step runs again; the wait ends
// earlier, at the clock's next second.
constexpr std::chrono::milliseconds kIdleInterval{1000};
// First delay and repeat interval of evMouseAuto while a button is held.
constexpr std::chrono::milliseconds kMouseAutoDelay{400};
constexpr std::chrono::milliseconds kMouseAutoRepeat{100};

class TProgram : public TGroup {
public:
    explicit TProgram(TTerminal& terminal);
    ~TProgram() override;

    // Builds status line, menu bar and desktop (once).
    void Initialize();
    // The rectangles are the program's extent; each returns nullptr for none.
    virtual TStatusLine* InitStatusLine(TRect r);   // last row, standard keys
    virtual TMenuBar* InitMenuBar(TRect r);         // none by default
    virtual TDesktop* InitDesktop(TRect r);         // rows between the two

    // Runs the event loop until cmQuit (or termination).
    void Run();

    void GetEvent(TEvent& event) override;
    void PutEvent(const TEvent& event) override;
    void HandleEvent(TEvent& event) override;
    const TPalette& GetPalette() const override;
    bool ModalAborted() const override;

    // Called while waiting for input, at every second of the clock: updates
    // the status line and broadcasts cmCommandSetChanged when commands changed.
    virtual void Idle();

    // Checked before every wait for input; when it says so, Terminate runs.
    // main sets it from the signal flags (SIGHUP/SIGTERM).
    std::function<bool()> terminationRequested;
    // Default: ends every modal loop and the event loop (the program's
    // Execute returns cmQuit). Override to save work first.
    virtual void Terminate();

    // Loads `data` into the dialog (when given), runs it on the desktop,
    // takes the data back unless it ended with cmCancel, destroys it and
    // returns the ending command. A dialog that is nullptr or not Valid
    // gives cmCancel.
    std::uint16_t ExecuteDialog(TView* dialog, void* data);
    // Returns the view when it is usable (Valid(cmValid)); else destroys it
    // and returns nullptr.
    TView* ValidView(TView* view);

    // Smallest terminal the program lays itself out in.
    virtual TPoint MinScreenSize() const { return {40, 12}; }
    bool ScreenTooSmall() const { return tooSmall_; }

    // The application palette (100 entries), replaced as a whole by the
    // Colors dialog; call Redraw afterwards.
    TPalette appPalette;

    // The 16 colours drawn for the attribute nibbles. Registers 0-7 come
    // from the options; 8-15 stay the standard bright VGA colours.
    const TColorTable& Colors() const { return colors_; }
    void SetVgaRegisters(const std::array<TRgb, 8>& low);
    static TColorTable StandardVgaColors();

    // Leaves full-screen mode around an external program and comes back
    // with a full redraw.
    void Suspend();
    void Resume();
    // Ctrl-Z: the terminal restored and the job stopped for the shell; on
    // its return (fg) the screen is drawn whole again.
    void SuspendToShell();
    void SetTitle(const std::string& cp866Title);
    void Bell();
    // Offers a copied text to the terminal's clipboard (see TTerminal).
    void OfferClipboard(const TText& text);

    // The program's time source (the system clock unless a test sets one).
    TClock clock;

    TTerminal& terminal;
    TScreenBuffer screenBuffer;
    TDesktop* desktop = nullptr;        // owned as subviews
    TStatusLine* statusLine = nullptr;
    TMenuBar* menuBar = nullptr;

private:
    bool NextInput(TEvent& event);
    std::chrono::milliseconds UntilNextSecond() const;
    void TakeResize();
    void ShowTooSmallNotice();
    void PlaceCursor();

    std::deque<TEvent> pending_;
    TColorTable colors_;
    bool initialized_ = false;
    bool terminating_ = false;
    bool tooSmall_ = false;
    TMouseEvent lastMouse_;
    bool mouseHeld_ = false;
    bool idleDue_ = true;   // input came since the last idle step
    bool mouseAutoStarted_ = false;
};

// TApplication: the program the application derives from.
class TApplication : public TProgram {
public:
    explicit TApplication(TTerminal& terminal) : TProgram(terminal) {}
};

// The one program object, set while it exists.
extern TProgram* Application;

// The program's clock (a test's), or the system's when no program runs.
TClock ProgramClock();
