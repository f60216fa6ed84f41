#pragma once

// What the Colors dialog's Import and Palette buttons open. The dialog
// itself only reacts to the outcome.

// The Import button: asks for a DN palette file and reads it into
// EditorOptions.Palette. True when a palette was read; false (nothing
// changed) when the user cancelled or the file does not exist.
bool ImportColorsFile();

// The Palette button: the "Vga Palette" dialog; afterwards the saved VGA
// colours are in force again, whether it was confirmed or cancelled.
void EditVgaPalette();
