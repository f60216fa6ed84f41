#include "custom/optionsdialog.h"
#include "state/globals.h"

#include "controls/cp866inputline.h"
#include "custom/vgaregisters.h"
#include "system/cp866.h"
#include "ui/button.h"
#include "ui/checkboxes.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/program.h"
#include "ui/radiobuttons.h"

namespace {

constexpr int kCutLength = 80;
constexpr int kTabLength = 2;

}  // namespace

TOptionsData OptionsDataFrom(const TEditorOptions& options) {
    return {options.EditorFlags, options.VideoMode, TextFromCp866(options.CutBegin.Get()),
            TextFromCp866(options.CutEnd.Get()), TextFromCp866(options.TabSize.Get())};
}

void StoreOptionsData(const TOptionsData& data, TEditorOptions& options) {
    options.EditorFlags = data.EditorFlags;
    options.VideoMode = data.VideoMode;
    options.CutBegin.Set(Cp866FromText(data.CutBegin));
    options.CutEnd.Set(Cp866FromText(data.CutEnd));
    options.TabSize.Set(Cp866FromText(data.TabSize));
}

TDialog* MakeOptionsDialog() {
    auto* dialog = new TDialog(TRect(0, 0, 40, 14), "Editor Options");
    dialog->options |= ofCentered;
    auto* flags = new TCheckBoxes(TRect(3, 3, 22, 6), {"Auto indent  ", "Auto TAB size", "Search Cuts  "});
    dialog->Insert(flags);
    dialog->Insert(new TLabel(TRect(2, 2, 10, 3), "~O~ptions", flags));
    auto* video = new TRadioButtons(TRect(24, 3, 38, 6), {"25 lines  ", "50 lines  ", "Auto      "});
    dialog->Insert(video);
    dialog->Insert(new TLabel(TRect(23, 2, 38, 3), "~V~ideo mode", video));
    auto* cutBegin = new TCp866InputLine(TRect(3, 8, 22, 9), kCutLength);
    dialog->Insert(cutBegin);
    dialog->Insert(new TLabel(TRect(2, 7, 22, 8), "~C~ut strings", cutBegin));
    dialog->Insert(new TCp866InputLine(TRect(3, 9, 22, 10), kCutLength));
    auto* tab = new TClipInputLine(TRect(24, 8, 32, 9), kTabLength);
    dialog->Insert(tab);
    dialog->Insert(new TLabel(TRect(23, 7, 32, 8), "~T~ab Size", tab));
    dialog->Insert(new TButton(TRect(10, 11, 20, 13), "O~K~", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(20, 11, 30, 13), "Cancel", cmCancel, bfNormal));
    flags->Select();
    return dialog;
}

void RunOptionsDialog() {
    if (!Application) return;
    TOptionsData data = OptionsDataFrom(EditorOptions);
    // Any answer but cmOK leaves here with the edited record dropped, before the options or the
    // screen are touched.
    if (Application->ExecuteDialog(MakeOptionsDialog(), &data) != cmOK) return;
    StoreOptionsData(data, EditorOptions);
    // Set up even when the mode did not change: the saved colours are put
    // in force again and everything is drawn anew.
    SetVideoMode(EditorOptions.VideoMode);
    Application->Redraw();
}
