// Import of DN palette files: which entries a record fills, the shipped
// palettes of DN itself, and the files that are no palette.

#include "custom/dnpalette.h"

#include <gtest/gtest.h>

#include "state/globals.h"
#include "tests/support/sourcefile.h"
#include "tests/support/tempdir.h"

namespace {

// Entries the import fills, with the file byte each comes from.
std::vector<std::pair<int, int>> ImportedEntries() {
    // Each pair is the entry and then the zero-based offset of its byte. In the three ranges both
    // numbers are equal; the last six pairs are the exceptions. Byte 61 is used twice, for entries
    // 61 and 80. That makes 56 entries, and the other 44 must stay as they were.
    std::vector<std::pair<int, int>> out;
    for (int k = 1; k <= 7; ++k) out.push_back({k, k});
    for (int k = 33; k <= 61; ++k) out.push_back({k, k});
    for (int k = 64; k <= 77; ++k) out.push_back({k, k});
    out.insert(out.end(), {{62, 178}, {63, 179}, {78, 182}, {79, 185}, {80, 61}, {94, 183}});
    return out;
}

TRecordString<100> Filled(std::uint8_t value) {
    TRecordString<100> palette;
    palette.Set(std::string(100, static_cast<char>(value)));
    return palette;
}

std::string SampleFile(const std::string& name) {
    return SourceFile("tests/custom/data/" + name);
}

class DnPaletteTest : public ::testing::Test {
protected:
    // The import writes into the global options, so each test starts from the defaults and not
    // from what an earlier one imported.
    DnPaletteTest() { EditorOptions = DefaultEditorOptions(); }
    TTestDir dir;
};

}  // namespace

TEST(ApplyDnPalette, FillsExactlyTheSharedEntries) {
    std::string record;
    // Byte i holds the value i, so the value found in an entry tells which byte it came from. 0xEE
    // marks untouched entries; it cannot be mistaken for an import, as byte 238 feeds none.
    for (int i = 0; i < 256; ++i) record += static_cast<char>(i);
    TRecordString<100> palette = Filled(0xEE);
    ApplyDnPalette(record, palette);

    // The extra slot lets the entry number, which starts at 1, be the index.
    std::vector<int> expected(101, 0xEE);
    for (const auto& [entry, byte] : ImportedEntries()) expected[static_cast<std::size_t>(entry)] = byte;
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(palette[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)]) << "entry " << k;
    EXPECT_EQ(palette.Length(), 100u);
}

TEST_F(DnPaletteTest, ByteAt178BecomesEntry62) {
    // 256 bytes is the shortest record accepted. The filler 0x11 would show up in any entry filled
    // from a wrong offset.
    std::string record(256, '\x11');
    record[178] = '\x4E';
    const std::string name = dir.Write("Blue.PAL", record);
    // Both values are taken before the import, to be compared with what it leaves behind.
    const std::uint8_t entry8 = EditorOptions.Palette[8];
    const auto vga = EditorOptions.VgaPalette;
    ASSERT_TRUE(ImportDnPalette(name));
    EXPECT_EQ(EditorOptions.Palette[62], 0x4E);
    EXPECT_EQ(EditorOptions.Palette[8], entry8);
    EXPECT_EQ(EditorOptions.VgaPalette, vga) << "the VGA colours are not touched";
}

// DN's own palette files (314 bytes: the palette, index data, VGA and
// blink blocks); entry values read off the files with a hex viewer.
TEST_F(DnPaletteTest, ShippedDnPalettes) {
    struct TCase {
        const char* file;
        std::vector<std::pair<int, int>> entries;
    };
    const TCase cases[] = {
        {"Default.pal", {{1, 0x71}, {7, 0x24}, {33, 0x7F}, {61, 0x8F}, {62, 0x9E}, {63, 0x8E}, {64, 0x30},
                         {76, 0x87}, {77, 0x7F}, {78, 0x07}, {79, 0x0F}, {80, 0x8F}, {94, 0x7F}}},
        {"Dark.pal", {{1, 0x1F}, {7, 0x7E}, {33, 0x0F}, {61, 0x13}, {62, 0x3B}, {63, 0x1B}, {64, 0x17},
                      {76, 0x07}, {77, 0x70}, {78, 0x0F}, {79, 0x0F}, {80, 0x13}, {94, 0x7F}}},
        {"Norton.pal", {{1, 0x30}, {7, 0x0E}, {33, 0x70}, {61, 0x03}, {62, 0x3E}, {63, 0x0F}, {64, 0x30},
                        {76, 0x1B}, {77, 0x30}, {78, 0x1F}, {79, 0x3F}, {80, 0x03}, {94, 0x3F}}},
    };
    // These entries sit mostly at the edges of the imported ranges: 8 follows 7, 32 precedes 33,
    // and 93 and 95 enclose 94. A range one too long would overwrite one of them.
    const std::vector<int> untouched = {8, 20, 32, 81, 86, 93, 95, 100};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Refilled for each file, so a value left by the previous palette cannot pass for an
        // imported one.
        EditorOptions.Palette = Filled(0xEE);
        ASSERT_TRUE(ImportDnPalette(SampleFile(c.file)));
        for (const auto& [entry, value] : c.entries)
            EXPECT_EQ(EditorOptions.Palette[static_cast<std::size_t>(entry)], value) << "entry " << entry;
        for (int entry : untouched) EXPECT_EQ(EditorOptions.Palette[static_cast<std::size_t>(entry)], 0xEE) << "entry " << entry;
    }
}

// One comparison at the end covers all four attempts, so none of them may alter the palette even
// partly before it reports failure.
TEST_F(DnPaletteTest, WhatIsNoPaletteChangesNothing) {
    const std::string before = EditorOptions.Palette.Get();
    EXPECT_FALSE(ImportDnPalette(dir / "missing.pal"));
    EXPECT_FALSE(ImportDnPalette(dir.Write("short.pal", std::string(255, '\x4E')))) << "one byte short";
    EXPECT_FALSE(ImportDnPalette(dir.Path())) << "a directory";
    EXPECT_FALSE(ImportDnPalette(""));
    EXPECT_EQ(EditorOptions.Palette.Get(), before);
}
