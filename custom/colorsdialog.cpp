/*
 * Lays out the Colors dialog and applies its result. The palette travels as a copy:
 * RunColorsDialog takes it from the application, the dialog edits its own working copy, and unless
 * the run is cancelled the result goes to the screen and then into EditorOptions. Importing takes
 * another way, from the options straight to the application.
 */
#include "custom/colorsdialog.h"

#include <utility>

#include "editor/editorcommands.h"
#include "custom/colordisplay.h"
#include "custom/colorgrouplist.h"
#include "custom/coloritemlist.h"
#include "custom/colorselector.h"
#include "custom/colorsgroups.h"
#include "custom/palettebuttons.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/program.h"
#include "ui/scrollbar.h"
#include "state/config.h"
#include "state/globals.h"

TColorsDialog::TColorsDialog(const TPalette& palette, std::unique_ptr<TColorGroup> groupList)
    : TColorDialog(TRect(0, 0, Width, Height), "Colors", palette) {
    auto* groupBar = new TScrollBar(TRect(18, 3, 19, 14));
    // Insert hands each control to the dialog, so the local pointers need no delete.
    Insert(groupBar);
    groups = new TColorGroupList(TRect(3, 3, 18, 14), groupBar, std::move(groupList));
    Insert(groups);
    Insert(new TLabel(TRect(2, 2, 8, 3), "~G~roup", groups));

    auto* itemBar = new TScrollBar(TRect(41, 3, 42, 14));
    Insert(itemBar);
    items = new TColorItemList(TRect(21, 3, 41, 14), itemBar);
    Insert(items);
    Insert(new TLabel(TRect(20, 2, 25, 3), "~I~tem", items));

    forSel = new TColorSelector(TRect(45, 3, 57, 7), TColorSel::Foreground);
    Insert(forSel);
    Insert(new TLabel(TRect(45, 2, 57, 3), "~F~oreground", forSel));
    bakSel = new TColorSelector(TRect(45, 9, 57, 13), TColorSel::Background);
    Insert(bakSel);
    Insert(new TLabel(TRect(45, 8, 57, 9), "~B~ackground", bakSel));

    display = new TColorDisplay(TRect(44, 14, 58, 16), "Text ");
    Insert(display);

    Insert(new TButton(TRect(2, 15, 12, 17), "I~m~port", cmImportColors, bfNormal));
    Insert(new TButton(TRect(12, 15, 23, 17), "~P~alette", cmVgaPalette, bfNormal));
    Insert(new TButton(TRect(23, 15, 33, 17), "O~K~", cmOK, bfDefault));
    Insert(new TButton(TRect(33, 15, 43, 17), "Cancel", cmCancel, bfNormal));

    // This must follow the creation of all the controls: the broadcasts it starts fill the item
    // list, the selectors and the display, and null pointers would be skipped.
    ShowGroup(0);
    groups->Select();
}

void TColorsDialog::HandleEvent(TEvent& event) {
    TColorDialog::HandleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmImportColors:
        ClearEvent(event);
        if (ImportColorsFile()) {
            SetApplicationPalette(TPalette(EditorOptions.Palette.Get()));
            // Ending with cmCancel makes RunColorsDialog return early, so the old working copy
            // does not overwrite the palette just imported. A failed import leaves the dialog
            // open.
            Message(this, evCommand, cmCancel, nullptr);
        }
        break;
    case cmVgaPalette:
        ClearEvent(event);
        EditVgaPalette();
        break;
    default:
        break;
    }
}

void SetApplicationPalette(const TPalette& palette) {
    if (Application == nullptr) return;
    Application->appPalette = AppPaletteFrom(palette.Bytes());
    Application->Redraw();
}

void RunColorsDialog() {
    if (Application == nullptr) return;
    TPalette palette = Application->appPalette;
    auto* dialog = new TColorsDialog(palette, EditorColorGroups());
    // The record is filled from the dialog only when it did not end with cmCancel, so a cancelled
    // run changes neither the screen nor the options here.
    if (Application->ExecuteDialog(dialog, &palette) == cmCancel) return;
    SetApplicationPalette(palette);
    EditorOptions.Palette.Set(palette.Bytes());
}
