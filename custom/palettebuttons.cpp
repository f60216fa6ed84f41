#include "custom/palettebuttons.h"

// Until the palette file import and the VGA palette dialog exist, both
// buttons leave everything as it is.

bool ImportColorsFile() { return false; }

void EditVgaPalette() {}
