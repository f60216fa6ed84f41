#include "custom/dnpalette.h"

#include <cstdint>

#include "system/files.h"
#include "state/globals.h"

namespace {

// Where an entry of ours comes from in DN's record.
struct TDnSource {
    std::size_t firstEntry;
    std::size_t lastEntry;
    std::size_t firstByte;
};

// Entry e reads byte firstByte + e - firstEntry: entry 35 in {33, 61, 33} comes from byte 35,
// entry 62 in {62, 62, 178} from byte 178.
constexpr TDnSource DnSources[] = {
    {1, 7, 1},   {33, 61, 33}, {62, 62, 178}, {63, 63, 179}, {64, 77, 64},
    {78, 78, 182}, {79, 79, 185}, {80, 80, 61}, {94, 94, 183},
};

}  // namespace

void ApplyDnPalette(const std::string& record, TRecordString<100>& palette) {
    if (record.size() < DnPaletteRecordSize) return;
    for (const TDnSource& source : DnSources)
        for (std::size_t entry = source.firstEntry; entry <= source.lastEntry; ++entry)
            palette[entry] = static_cast<std::uint8_t>(record[source.firstByte + entry - source.firstEntry]);
}

bool ImportDnPalette(const std::string& fileName) {
    std::string record;
    if (!FileExists(fileName) || !ReadFileHead(fileName, DnPaletteRecordSize, record)) return false;
    if (record.size() < DnPaletteRecordSize) return false;
    ApplyDnPalette(record, EditorOptions.Palette);
    return true;
}
