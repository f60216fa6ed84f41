#include "app/runapplication.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/editorapp.h"
#include "platform/ncursesterminal.h"
#include "platform/signals.h"

bool RunApplication() {
    InstallSignalHandlers();
    std::string error;
    std::unique_ptr<TNcursesTerminal> terminal = TNcursesTerminal::Open(error);
    if (!terminal) {
        std::fprintf(stderr, "Palvor: %s\n", error.c_str());
        return false;
    }
    {
        TEditorApp app(*terminal, TerminationRequested);
        app.Run();
    }
    // The terminal is restored before the shutdown writes its lines.
    terminal.reset();
    return true;
}
