/*
 * Builds the modal form that asks for a search text and two matching options, handing the caller a
 * new, unexecuted dialog.
 */
#include "commands/finddialog.h"

#include "commands/editordialog.h"
#include "controls/clipinputline.h"
#include "controls/historyids.h"
#include "platform/button.h"
#include "platform/checkboxes.h"
#include "platform/dialog.h"
#include "platform/history.h"
#include "platform/label.h"

TDialog* MakeFindDialog() {
    auto* dialog = new TDialog(TRect(0, 0, 38, 12), "Find");
    dialog->options |= ofCentered;
    auto* text = new TClipInputLine(TRect(3, 3, 32, 4), MaxSearchTextLength);
    dialog->Insert(text);
    dialog->Insert(new TLabel(TRect(2, 2, 15, 3), "~T~ext to find", text));
    dialog->Insert(new THistory(TRect(32, 3, 35, 4), text, hiFindText));
    // Box order must follow the option bits: the first box is 0x0001 (srCaseSensitive), the second
    // 0x0002 (srWholeWords), so ticking both sets 0x0003.
    dialog->Insert(new TCheckBoxes(TRect(3, 5, 35, 7), {"~C~ase sensitive", "~W~hole words only"}));
    dialog->Insert(new TButton(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal));
    // Runs after the inserts, so typing starts in the text line.
    text->Select();
    return dialog;
}
