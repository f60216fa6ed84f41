#pragma once

// TVgaPaletteDialog: the "Vga Palette" dialog, 42 x 16 and centred. The
// list of the eight colour registers picks the current colour; three
// scroll bars (0..63) set its red, green and blue, and every change is
// drawn on the whole screen at once. Default brings back all eight
// built-in colours. The dialog edits Work, a copy: the caller decides
// what becomes of it and puts the saved colours back in force afterwards.

#include <string>

#include "custom/colornamelist.h"
#include "custom/palettesample.h"
#include "custom/vgaregisters.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/scrollbar.h"

class TVgaPaletteDialog : public TDialog {
public:
    // Work starts as `colors`; the bars and labels show colour 0 and the
    // list has the focus.
    explicit TVgaPaletteDialog(const TVgaColors& colors);

    // cmDefaultPalette, and the scroll bars' cmScrollBarChanged broadcasts.
    void HandleEvent(TEvent& event) override;

    // Data record: a TVgaColors, the colours going in and Work coming out.
    std::size_t DataSize() override { return sizeof(TVgaColors); }
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // The register being edited (ColorBar's value).
    int CurrentColor() const { return ColorBar->value; }

    // A label's text for a component: the name padded to 12 characters
    // (the shortcut marks count), then the value right-aligned in 2.
    static std::string ComponentLabel(const std::string& name, int value);

    // Subviews, owned by the dialog.
    TScrollBar* ColorBar;
    TScrollBar* RedBar;
    TScrollBar* BlueBar;
    TScrollBar* GreenBar;
    TLabel* RedLabel;
    TLabel* BlueLabel;
    TLabel* GreenLabel;
    TPaletteSample* Sample;
    TColorNameList* ColorList;
    TVgaColors Work;

    static constexpr int Width = 42;
    static constexpr int Height = 16;

private:
    // The three bars take the current colour's components.
    void ShowCurrentColor();
    // The labels and the sample follow the bars and the current colour.
    void ShowValues();
    // The component a bar edits (0 red, 1 green, 2 blue), -1 for another view.
    int ComponentOf(const void* bar) const;
};

// The Palette button of the Colors dialog: runs the dialog on the saved VGA
// colours; OK keeps its colours in EditorOptions.VgaPalette. Either way the
// saved colours are in force afterwards, so a cancelled edit shown live is
// undone.
void RunVgaPaletteDialog();
