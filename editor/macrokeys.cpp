// The keys bound in the macro table: a text macro is typed by the
// document, "$EXIT" saves and quits, "$RUN" saves the message, runs a
// command on it and reloads it.

#include "document/macros.h"
#include "editor/editorcommands.h"
#include "editor/editorview.h"
#include "exec/runprogram.h"
#include "state/globals.h"
#include "system/cp866.h"
#include "system/files.h"
#include "ui/msgbox.h"
#include "ui/program.h"

bool TMessageEditor::RunMacroKey(TEvent& event) {
    const TMacroEntry* macro = FindMacro(MacroTable, event.keyDown.keyCode);
    if (!macro) return false;
    const std::string text = macro->Text;  // the table may change while it runs
    ClearEvent(event);
    switch (MacroKind(text)) {
    case TMacroKind::Exit:
        SendCommand(cmSave);
        SendCommand(cmQuit);
        break;
    case TMacroKind::Run:
        RunMacroCommand(text);
        break;
    case TMacroKind::Text:
        Doc.InsertMacroText(TextFromCp866(text));
        break;
    }
    return true;
}

void TMessageEditor::RunMacroCommand(const std::string& text) {
    // Without the text on disk the command would work on an old file (or
    // none), and the reload would throw the unsaved text away.
    const bool saved = SaveText();
    Update(ufView);
    if (!saved) return;

    const std::string commandLine = MacroCommandLine(text, CurFileName);
    if (Application) Application->Suspend();
    const TRunResult result = RunCommandLine(commandLine);
    if (Application) Application->Resume();
    if (result.Class == TRunClass::NoProcessor || result.Error != 0)
        MessageBox("\x03" "The command processor could not be started.", mfError | mfOKButton);

    // The text now lives in the file it was saved as (after Save As, or for
    // an untitled text, not the one it was loaded from): that one is read.
    Doc.FileName = ExpandPath(CurFileName);
    SendCommand(cmReload);
    Update(ufView);
}
