#pragma once

// TColorsDialog: the editor's "Colors" dialog, 61 x 18 and centred: the
// group and item lists with their scroll bars and labels, the foreground
// and background selectors, the "Text " sample, and the buttons Import
// (cmImportColors), Palette (cmVgaPalette), OK and Cancel. The group list
// has the focus when it opens.
//
// Import and Palette are handled here once the colour editing has left the
// event alone. Palette leaves the dialog open. A successful import puts
// the imported colours in force at once and closes the dialog with
// cmCancel, so its own edits are dropped.

#include <memory>

#include "custom/colordialog.h"
#include "custom/colorgroup.h"

class TColorsDialog : public TColorDialog {
public:
    TColorsDialog(const TPalette& palette, std::unique_ptr<TColorGroup> groupList);

    void HandleEvent(TEvent& event) override;

    static constexpr int Width = 61;
    static constexpr int Height = 18;
};

// The Colors command: runs the dialog on a copy of the application
// palette; unless it is cancelled, the copy replaces the application
// palette and the saved one, and the screen is drawn again.
void RunColorsDialog();

// Puts `palette` in force as the application palette and redraws the
// program. Entries the palette lacks keep their built-in colours.
void SetApplicationPalette(const TPalette& palette);
