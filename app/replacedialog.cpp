/*
 * Builds the Replace dialog from two shared text fields, four check boxes and two buttons.
 */
#include "app/replacedialog.h"

#include "app/searchtextfield.h"
#include "controls/historyids.h"
#include "ui/button.h"
#include "ui/checkboxes.h"
#include "ui/dialog.h"
#include "ui/inputline.h"

TDialog* MakeReplaceDialog() {
    auto* dialog = new TDialog(TRect(0, 0, 40, 16), "Replace");
    dialog->options |= ofCentered;
    TInputLine* find =
        InsertSearchTextField(*dialog, TRect(3, 3, 34, 4), TRect(2, 2, 15, 3), "~T~ext to find", hiFindText);
    // The returned field is dropped, since the focus goes to the first one.
    InsertSearchTextField(*dialog, TRect(3, 6, 34, 7), TRect(2, 5, 12, 6), "~N~ew text", hiReplaceText);
    // The order of the labels matters: each box stands for one bit of Options, counted from the
    // lowest.
    dialog->Insert(new TCheckBoxes(TRect(3, 8, 37, 12),
                                   {"~C~ase sensitive", "~W~hole words only", "~P~rompt on replace", "~R~eplace all"}));
    dialog->Insert(new TButton(TRect(17, 13, 27, 15), "O~K~", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(28, 13, 38, 15), "Cancel", cmCancel, bfNormal));
    find->Select();
    return dialog;
}
