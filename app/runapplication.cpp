#include "app/runapplication.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "app/editorapp.h"
#include "terminal/ncursesterminal.h"
#include "system/controlescape.h"
#include "system/signals.h"

TRunResult RunApplication() {
    TRunResult result;
    InstallSignalHandlers();
    std::string error;
    std::unique_ptr<TNcursesTerminal> terminal = TNcursesTerminal::Open(error);
    if (!terminal) {
        // The reason may hold the value of TERM.
        std::fprintf(stderr, "Palvor: %s\n", EscapeControls(error).c_str());
        return result;
    }
    result.Started = true;
    {
        TEditorApp app(*terminal, TerminationRequested);
        // The first paint shows the time already, not a blank clock that the
        // first idle step fills in with an update of its own.
        app.RenewClock();
        app.Run();
        result.Rescued = app.Rescued;
        result.Rescue = app.Rescue;
    }
    // Input that went away without a signal is a hang-up all the same.
    if (TerminationRequested()) result.Signal = TerminationSignal() ? TerminationSignal() : SIGHUP;
    // The terminal is restored before the shutdown writes its lines.
    terminal.reset();
    return result;
}
