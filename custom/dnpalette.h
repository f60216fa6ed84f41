#pragma once

// Import of a colour palette file of the DN file manager into the saved
// application palette (EditorOptions.Palette). DN's file holds its own
// palette from byte 1 on; the entries whose roles the two programs share
// are taken over, the rest keep their values. The VGA colours are left
// alone.

#include <string>

#include "state/config.h"

// Bytes of a DN palette file that the import reads.
inline constexpr std::size_t DnPaletteRecordSize = 256;

// Copies the shared entries from a DN palette record (at least
// DnPaletteRecordSize bytes, byte 0 first) into palette; its length stays.
//   entries 1-7, 33-61, 64-77  from the bytes at the same positions
//   62 <- 178, 63 <- 179, 78 <- 182, 79 <- 185, 80 <- 61, 94 <- 183
void ApplyDnPalette(const std::string& record, TRecordString<100>& palette);

// Reads the first 256 bytes of fileName into EditorOptions.Palette. False,
// nothing changed, when the file does not exist, cannot be read or is
// shorter than a palette record.
bool ImportDnPalette(const std::string& fileName);
