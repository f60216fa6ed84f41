#include "custom/macrosdialog.h"
#include "state/globals.h"

#include "custom/macrolist.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/program.h"
#include "ui/scrollbar.h"
#include "ui/statictext.h"

TDialog* MakeMacrosDialog(TMacroTable& table) {
    auto* dialog = new TDialog(TRect(0, 0, 37, 11), "Macros");
    dialog->options |= ofCentered;
    auto* bar = new TScrollBar(TRect(33, 2, 34, 7));
    dialog->Insert(bar);
    auto* list = new TMacroList(TRect(3, 2, 33, 7), bar, table);
    dialog->Insert(list);
    dialog->Insert(new TStaticText(TRect(5, 1, 9, 2), "Key"));
    dialog->Insert(new TStaticText(TRect(20, 1, 30, 2), "Macro"));
    // Not the default button: Enter in the list edits the focused macro.
    dialog->Insert(new TButton(TRect(13, 8, 23, 10), "O~K~", cmOK, bfNormal));
    // Selected once all views are in, so the focus starts on the list and not on the button
    // inserted last.
    list->Select();
    return dialog;
}

void RunMacrosDialog() {
    if (Application) Application->ExecuteDialog(MakeMacrosDialog(MacroTable), nullptr);
}
