#include "custom/gotolinedialog.h"

#include <string>

#include "controls/clipinputline.h"
#include "custom/numbertext.h"
#include "system/cp866.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/program.h"

namespace {

constexpr int kLineNumberLength = 10;

}  // namespace

TDialog* MakeGotoLineDialog() {
    auto* dialog = new TDialog(TRect(0, 0, 31, 7), "Goto Line");
    dialog->options |= ofCentered;
    auto* field = new TClipInputLine(TRect(17, 2, 27, 3), kLineNumberLength);
    dialog->Insert(field);
    dialog->Insert(new TLabel(TRect(4, 2, 16, 3), "~L~ine Number", field));
    dialog->Insert(new TButton(TRect(6, 4, 16, 6), "O~K~", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(16, 4, 26, 6), "Cancel", cmOK, bfNormal));
    // Puts the focus on the field, although the buttons were inserted after it.
    field->Select();
    return dialog;
}

unsigned RunGotoLineDialog() {
    if (!Application) return 0;
    TText text;
    if (Application->ExecuteDialog(MakeGotoLineDialog(), &text) != cmOK) return 0;
    const std::int32_t line = NumberValue(Cp866FromText(text));
    return line > 0 ? static_cast<unsigned>(line) : 0;
}
