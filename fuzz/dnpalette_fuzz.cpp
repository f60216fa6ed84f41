// A DN palette file: the import reads it from disk (short and long files,
// any bytes) and leaves the application palette at its length.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "custom/dnpalette.h"
#include "fuzz/fuzztarget.h"
#include "system/environment.h"
#include "system/files.h"
#include "state/globals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = TemporaryDirectory() + "/palvor-fuzz-" + std::to_string(getpid()) + ".pal";
    // A plain write: the safe save's flush to disk would slow fuzzing down.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    EditorOptions = DefaultEditorOptions();
    const std::size_t length = EditorOptions.Palette.Length();
    const bool imported = ImportDnPalette(file);
    RemoveFile(file);
    if (imported != (size >= DnPaletteRecordSize) || EditorOptions.Palette.Length() != length) std::abort();
    return 0;
}
