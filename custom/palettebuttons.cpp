#include "custom/palettebuttons.h"

#include <string>

#include "document/editordialog.h"
#include "controls/filedialog.h"
#include "custom/dnpalette.h"
#include "custom/vgapalettedialog.h"
#include "system/files.h"

// A chosen file that exists but holds no whole palette record (too short,
// or unreadable) is reported: the user picked it on purpose.
bool ImportColorsFile() {
    std::string name = "*.PAL";
    if (!RunFileDialog("Import DN's Colors", "~I~mport", "PAL", name) || name.empty() || !FileExists(name))
        return false;
    if (ImportDnPalette(name)) return true;
    RunEditorDialog(dlgReadError, &name);
    return false;
}

void EditVgaPalette() { RunVgaPaletteDialog(); }
