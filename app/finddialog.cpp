/*
 * Builds the Find dialog from a shared text field, two check boxes and two buttons.
 */
#include "app/finddialog.h"

#include "app/searchtextfield.h"
#include "controls/historyids.h"
#include "ui/button.h"
#include "ui/checkboxes.h"
#include "ui/dialog.h"
#include "ui/inputline.h"

TDialog* MakeFindDialog() {
    auto* dialog = new TDialog(TRect(0, 0, 38, 12), "Find");
    dialog->options |= ofCentered;
    TInputLine* text =
        InsertSearchTextField(*dialog, TRect(3, 3, 32, 4), TRect(2, 2, 15, 3), "~T~ext to find", hiFindText);
    dialog->Insert(new TCheckBoxes(TRect(3, 5, 35, 7), {"~C~ase sensitive", "~W~hole words only"}));
    dialog->Insert(new TButton(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal));
    // Runs after every insert, so the focus ends on the text field whatever was inserted after it.
    text->Select();
    return dialog;
}
