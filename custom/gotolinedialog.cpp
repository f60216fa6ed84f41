#include "custom/gotolinedialog.h"

#include <string>

#include "controls/clipinputline.h"
#include "custom/numbertext.h"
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
    field->Select();
    return dialog;
}

std::uint16_t RunGotoLineDialog() {
    if (!Application) return 0;
    std::string text;
    if (Application->ExecuteDialog(MakeGotoLineDialog(), &text) != cmOK) return 0;
    return static_cast<std::uint16_t>(NumberValue(text) & 0xFFFF);
}
