/*
 * Edits a working copy of the VGA colours and shows each change live. The colour list's scroll bar
 * picks the register; moving it loads that register's components from Work into the three bars. A
 * component bar's broadcast takes the opposite path: its value goes into Work, and Work is applied
 * to the screen. Labels and sample are refreshed last, since they read the bars.
 */
#include "custom/vgapalettedialog.h"

#include <cstdio>

#include "editor/editorcommands.h"
#include "ui/button.h"
#include "ui/program.h"
#include "state/config.h"
#include "state/defaultpalettes.h"
#include "state/globals.h"
#include "text/strutil.h"

namespace {

constexpr int kComponents = 3;
// Ctrl-Left and Ctrl-Right on a component bar.
constexpr int kComponentPageStep = 8;

TScrollBar* ComponentBar(const TRect& bounds, int value) {
    auto* bar = new TScrollBar(bounds);
    // Selectable, so that the bar can take the focus and be worked from the keyboard.
    bar->options |= ofSelectable;
    bar->SetParams(value, 0, VgaComponentMax, kComponentPageStep, 1);
    return bar;
}

}  // namespace

TVgaPaletteDialog::TVgaPaletteDialog(const TVgaColors& colors)
    : TDialog(TRect(0, 0, Width, Height), "Vga Palette"), Work(colors) {
    options |= ofCentered;
    // Created before the list, which is given it, and before anything that calls CurrentColor().
    ColorBar = new TScrollBar(TRect(18, 3, 19, 11));
    Insert(ColorBar);
    ColorList = new TColorNameList(TRect(3, 3, 18, 11), ColorBar);
    Insert(ColorList);
    Insert(new TLabel(TRect(2, 2, 10, 3), "~P~alette", ColorList));

    // Work[0] to Work[2] are the components of colour 0.
    RedBar = ComponentBar(TRect(21, 3, 39, 4), Work[0]);
    Insert(RedBar);
    RedLabel = new TLabel(TRect(20, 2, 38, 3), "~R~ed        ", RedBar);
    Insert(RedLabel);
    GreenBar = ComponentBar(TRect(21, 5, 39, 6), Work[1]);
    Insert(GreenBar);
    GreenLabel = new TLabel(TRect(20, 4, 34, 5), "~G~reen      0", GreenBar);
    Insert(GreenLabel);
    BlueBar = ComponentBar(TRect(21, 7, 39, 8), Work[2]);
    Insert(BlueBar);
    Sample = new TPaletteSample(TRect(21, 9, 39, 11));
    Insert(Sample);
    BlueLabel = new TLabel(TRect(20, 6, 34, 7), "~B~lue       0", BlueBar);
    Insert(BlueLabel);

    Insert(new TButton(TRect(5, 13, 15, 15), "O~K~", cmOK, bfDefault));
    Insert(new TButton(TRect(16, 13, 27, 15), "~D~efault", cmDefaultPalette, bfNormal));
    Insert(new TButton(TRect(28, 13, 38, 15), "Cancel", cmCancel, bfNormal));

    // Replaces the labels' initial texts with the bars' real values, so every view it touches must
    // exist by now.
    ShowValues();
    ColorList->Select();
}

std::string TVgaPaletteDialog::ComponentLabel(const std::string& name, int value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%2d", value);
    // "~R~ed" is padded from 5 to 12 characters, and 7 is then added as " 7". Each name holds one
    // pair of marks, so the numbers line up.
    return PadRight(name, 12) + digits;
}

int TVgaPaletteDialog::ComponentOf(const void* bar) const {
    // Only addresses are compared, so a pointer from an unrelated sender is never followed.
    if (bar == RedBar) return 0;
    if (bar == GreenBar) return 1;
    if (bar == BlueBar) return 2;
    return -1;
}

void TVgaPaletteDialog::ShowCurrentColor() {
    // Colour 5 starts at 15, its red, green and blue being elements 15, 16 and 17.
    const std::size_t base = static_cast<std::size_t>(CurrentColor()) * kComponents;
    RedBar->SetValue(Work[base]);
    GreenBar->SetValue(Work[base + 1]);
    BlueBar->SetValue(Work[base + 2]);
}

void TVgaPaletteDialog::ShowValues() {
    RedLabel->text = ComponentLabel("~R~ed", RedBar->value);
    GreenLabel->text = ComponentLabel("~G~reen", GreenBar->value);
    BlueLabel->text = ComponentLabel("~B~lue", BlueBar->value);
    Sample->Color = CurrentColor();
    RedLabel->DrawView();
    GreenLabel->DrawView();
    BlueLabel->DrawView();
    Sample->DrawView();
}

void TVgaPaletteDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what == evCommand && event.message.command == cmDefaultPalette) {
        ClearEvent(event);
        Work = DefaultVgaPalette;
        ShowCurrentColor();
        ShowValues();
        DrawView();
        // Applied directly: the bars already match the new Work, so the comparison further down
        // would find no change to apply.
        ApplyVgaPalette(Work);
        return;
    }
    if (event.what != evBroadcast || event.message.command != cmScrollBarChanged) return;
    const void* bar = event.message.infoPtr;
    const int component = ComponentOf(bar);
    if (component >= 0) {
        // Only the sending bar's component is written; the other bars may still hold the previous
        // colour's values.
        auto& stored = Work[static_cast<std::size_t>(CurrentColor() * kComponents + component)];
        const int value = static_cast<const TScrollBar*>(bar)->value;
        // Bars just loaded from Work bring back equal values, which need no new palette.
        if (stored != value) {
            stored = static_cast<std::uint8_t>(value);
            ApplyVgaPalette(Work);
        }
    } else if (bar == ColorBar) {
        ShowCurrentColor();
    } else {
        return;
    }
    ShowValues();
}

void TVgaPaletteDialog::GetData(void* rec) { *static_cast<TVgaColors*>(rec) = Work; }

void TVgaPaletteDialog::SetData(const void* rec) {
    // Work comes first, because the bars are filled from it.
    Work = *static_cast<const TVgaColors*>(rec);
    ShowCurrentColor();
    ShowValues();
}

void RunVgaPaletteDialog() {
    if (Application == nullptr) return;
    // A copy, so the options stay untouched unless the dialog ends with cmOK.
    TVgaColors colors = EditorOptions.VgaPalette;
    if (Application->ExecuteDialog(new TVgaPaletteDialog(colors), &colors) == cmOK) EditorOptions.VgaPalette = colors;
    ApplyVgaPalette(EditorOptions.VgaPalette);
}
