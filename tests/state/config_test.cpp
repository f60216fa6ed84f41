/*
 * Tests the configuration file in two steps: first the conversion between bytes and the options
 * and macros in memory, then reading and writing a real file. The file is a size word, a record of
 * 304 bytes and a list of macros. Helpers build such files byte by byte, so the expected bytes do
 * not depend on the code under test. The malformed cases start from the defaults, so a field that
 * could not be taken shows its default value.
 */
#include "state/config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "ui/palette.h"
#include "state/defaultpalettes.h"
#include "state/globals.h"
#include "tests/support/tempdir.h"

namespace {

// Low byte first: 304 is 0x0130 and becomes 30 01. Values must fit in 16 bits.
std::string Le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// A macro is its key, one length byte and the text: key 0x1234 with "hi" gives 34 12 02 and the
// two letters.
std::string Macro(unsigned key, const std::string& text) {
    return Le16(key) + static_cast<char>(text.size()) + text;
}

// A record as the DOS program could have left it: every field changed from
// its default and garbage after each string's length.
std::string OddRecord() {
    std::string r(EditorOptionsSize, '\0');
    // A pattern in which neighbouring bytes differ, so a field read from the wrong offset shows.
    // The length bytes must be set afterwards: offset 139 would otherwise hold the low byte of
    // 976, which is 208 and more than the 80 characters CutBegin can hold.
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<char>(i * 7 + 3);
    r[0] = 100;     // palette length
    r[139] = 5;     // CutBegin length, the rest of it is garbage
    r[220] = 80;    // CutEnd at full length
    r[301] = 2;     // TabSize "..", garbage-free by construction
    return r;
}

// The size word takes 2 bytes and the record 304, so macros begin at file offset 306.
std::string OddFile(const std::string& macros) { return Le16(304) + OddRecord() + macros; }

// Compares records as raw memory, including the bytes behind each string's length, which the
// string getters would not show.
std::string RecordBytes(const TEditorOptions& o) { return {reinterpret_cast<const char*>(&o), EditorOptionsSize}; }

TEST(Config, DefaultsOfAFreshStart) {
    const TEditorOptions o = DefaultEditorOptions();
    EXPECT_EQ(o.AutoWrap, 1);
    EXPECT_EQ(o.ShowClock, 1);
    EXPECT_EQ(o.LineHighlight, 0);
    EXPECT_EQ(o.ColumnHighlight, 0);
    EXPECT_EQ(o.JustifyOnWrap, 0);
    EXPECT_EQ(o.ShowHeader, 0);
    EXPECT_EQ(o.BestTime, 0);
    EXPECT_EQ(o.LeftMargin, 0);
    EXPECT_EQ(o.RightMargin, 77);
    EXPECT_EQ(o.ParagraphIndent, 0);
    EXPECT_EQ(o.EditorFlags, 6);
    EXPECT_EQ(o.VideoMode, 2);
    EXPECT_EQ(o.TabSize.Get(), "8");
    EXPECT_EQ(o.CutBegin.Get(), "> \xAD\xA0\xE7\xA0\xAB\xAE @file");
    EXPECT_EQ(o.CutEnd.Get(), "> \xAA\xAE\xAD\xA5\xE6 @file");
    ASSERT_EQ(o.Palette.Length(), 100);
    EXPECT_EQ(o.Palette.Get()[0], '\x1B');   // the clock
    EXPECT_EQ(o.Palette.Get()[75], '\x1F');  // normal text
    EXPECT_EQ(o.Palette.Get()[99], '\x17');
    EXPECT_EQ(o.VgaPalette, DefaultVgaPalette);
}

TEST(Config, DefaultFileIs306BytesAtTheTabledOffsets) {
    const std::string file = FormatConfig(DefaultEditorOptions(), TMacroTable{});
    ASSERT_EQ(file.size(), 306u);
    EXPECT_EQ(file.substr(0, 2), Le16(304));
    // File offsets are record offsets plus 2 for the size word: CutBegin is at 139 in the record
    // and at 141 here. Lengths are given because of the zero bytes. The literal for TabSize is
    // split because \x018 would be read as a single escape.
    const struct {
        std::size_t FileOffset;
        std::string Bytes;
    } fields[] = {
        {2, std::string("\x64\x1B\x30", 3)},                     // palette length 100, entries 1, 2
        {103, std::string("\0\0\0\0\0\x14\0\x2A\0", 9)},         // VGA registers 0..2
        {127, std::string("\0\x4D\0\0\x01\0\0\0\0\x01", 10)},   // margins .. ShowClock
        {137, std::string("\x06\0\x02\0", 4)},                   // EditorFlags, VideoMode
        {141, std::string("\x0E> ", 3)},                         // CutBegin
        {222, std::string("\x0D> ", 3)},                         // CutEnd
        {303, std::string("\x01" "8\0", 3)},                     // TabSize
    };
    for (const auto& f : fields) EXPECT_EQ(file.substr(f.FileOffset, f.Bytes.size()), f.Bytes) << f.FileOffset;
}

TEST(Config, RoundTripIsByteExact) {
    std::string twentyFive;
    // Keys 0x3B01 to 0x3B19 with texts of 3 to 75 characters, all within the limit of 80, fill the
    // table exactly.
    for (unsigned k = 1; k <= 25; ++k) twentyFive += Macro(0x3B00 + k, std::string(k * 3, static_cast<char>('a' + k)));
    const struct {
        const char* Name;
        std::string File;
    } cases[] = {
        {"no macros", OddFile("")},
        {"some macros", OddFile(Macro(0x4400, "$EXIT") + Macro(0x0231, "") + Macro(0xFFFF, std::string(80, '\xF1')))},
        {"25 macros", OddFile(twentyFive)},
        {"defaults", FormatConfig(DefaultEditorOptions(), TMacroTable{})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEditorOptions options = DefaultEditorOptions();
        TMacroTable macros;
        ParseConfig(c.File, options, macros);
        // Byte equality also covers the garbage behind the strings, so parsing has to keep the
        // whole record and not just the visible text.
        EXPECT_EQ(FormatConfig(options, macros), c.File);
    }
    TEditorOptions options = DefaultEditorOptions();
    TMacroTable macros;
    ParseConfig(OddFile(twentyFive), options, macros);
    EXPECT_EQ(macros[24].Key, 0x3B00 + 25);
    EXPECT_EQ(macros[24].Text, std::string(75, 'a' + 25));
}

struct TMalformedCase {
    const char* Name;
    std::string File;
    std::function<void(const TEditorOptions&, const TMacroTable&)> Check;
};

TEST(Config, MalformedFilesKeepDefaultsWhereTheyCannotBeTaken) {
    const TEditorOptions defaults = DefaultEditorOptions();
    const std::string odd = OddRecord();
    // Damages one byte of an otherwise good record. The offset counts within the record, without
    // the size word.
    auto withByte = [&](std::size_t offset, char value) {
        std::string r = odd;
        r[offset] = value;
        return Le16(304) + r;
    };
    // Key 0 marks a free entry, so a free first entry means an empty table.
    auto allDefaults = [&](const TEditorOptions& o, const TMacroTable& m) {
        EXPECT_EQ(RecordBytes(o), RecordBytes(defaults));
        EXPECT_EQ(m[0].Key, 0);
    };
    const TMalformedCase cases[] = {
        {"empty file", "", allDefaults},
        {"one byte", "\x30", allDefaults},
        {"size word only", Le16(304), allDefaults},
        {"record cut after AutoWrap", Le16(304) + odd.substr(0, 130),
         [&](const TEditorOptions& o, const TMacroTable&) {
             EXPECT_EQ(RecordBytes(o).substr(0, 130), odd.substr(0, 130));
             // What lies past the cut keeps its default; the 130 bytes before it are taken.
             EXPECT_EQ(RecordBytes(o).substr(130), RecordBytes(defaults).substr(130));
         }},
        {"record cut inside CutBegin", Le16(304) + odd.substr(0, 150),
         [&](const TEditorOptions& o, const TMacroTable&) {
             // Low byte first again: offsets 137 and 138 hold 0xC2 and 0xC9, so the value is
             // 0xC9C2.
             EXPECT_EQ(o.VideoMode, static_cast<std::uint16_t>(static_cast<std::uint8_t>(odd[137]) |
                                                               static_cast<std::uint8_t>(odd[138]) << 8));
             // CutBegin takes offsets 139 to 219, and the file ends at 150. A field that is not
             // complete is dropped whole.
             EXPECT_EQ(o.CutBegin.Get(), defaults.CutBegin.Get());
         }},
        {"short size word, macros after it", Le16(200) + odd.substr(0, 200) + Macro(0x1234, "hi"),
         [&](const TEditorOptions& o, const TMacroTable& m) {
             // Size 200 ends inside CutBegin, so fields are taken up to offset 138. The macros
             // start right after those 200 bytes, where the size word puts them, and not at offset
             // 306.
             EXPECT_EQ(RecordBytes(o).substr(0, 139), odd.substr(0, 139));
             EXPECT_EQ(RecordBytes(o).substr(139), RecordBytes(defaults).substr(139));
             EXPECT_EQ(m[0].Key, 0x1234);
             EXPECT_EQ(m[0].Text, "hi");
         }},
        {"long size word, the rest skipped", Le16(400) + odd + std::string(96, '\x55') + Macro(0x4321, "ok"),
         [&](const TEditorOptions& o, const TMacroTable& m) {
             // 400 is the known 304 bytes plus 96 more. These have to be skipped, or they would be
             // read as macros.
             EXPECT_EQ(RecordBytes(o), odd);
             EXPECT_EQ(m[0].Key, 0x4321);
             EXPECT_EQ(m[1].Key, 0);
         }},
        {"long size word, file ends first", Le16(400) + odd + std::string(20, '\x55'),
         [&](const TEditorOptions& o, const TMacroTable& m) {
             EXPECT_EQ(RecordBytes(o), odd);
             EXPECT_EQ(m[0].Key, 0);
         }},
        {"palette length 200", withByte(0, '\xC8'),
         [&](const TEditorOptions& o, const TMacroTable&) {
             // 200 is more than the 100 palette entries, so the palette goes back to its default.
             // The fields after it are still taken, such as RightMargin with 117 from offset 126.
             EXPECT_EQ(o.Palette.Get(), defaults.Palette.Get());
             EXPECT_EQ(o.RightMargin, static_cast<std::uint8_t>(odd[126]));
         }},
        {"cut string length 90", withByte(139, 90),
         [&](const TEditorOptions& o, const TMacroTable&) {
             EXPECT_EQ(o.CutBegin.Get(), defaults.CutBegin.Get());
             // The wrong length spoils CutBegin alone; CutEnd, right behind it, is read in full.
             EXPECT_EQ(o.CutEnd.Get(), odd.substr(221, 80));
         }},
        {"tab size length 9", withByte(301, 9),
         [&](const TEditorOptions& o, const TMacroTable&) { EXPECT_EQ(o.TabSize.Get(), "8"); }},
        {"macro cut inside its key", OddFile(Macro(1, "a") + "\x02"),
         [&](const TEditorOptions&, const TMacroTable& m) {
             EXPECT_EQ(m[0].Text, "a");
             EXPECT_EQ(m[1].Key, 0);
         }},
        {"macro cut inside its text", OddFile(Macro(1, "a") + Macro(2, "full text").substr(0, 6)),
         [&](const TEditorOptions&, const TMacroTable& m) {
             // Six bytes of the second macro are its key, its length and 3 of 9 characters. The
             // entry is dropped whole, so no key is left with half a text.
             EXPECT_EQ(m[0].Key, 1);
             EXPECT_EQ(m[1].Key, 0);
             EXPECT_EQ(m[1].Text, "");
         }},
        {"macro text of 81 characters passed over", OddFile(Macro(1, std::string(81, 'x')) + Macro(2, "b")),
         [&](const TEditorOptions&, const TMacroTable& m) {
             // The 81 characters are stepped over by their length, so the next macro is found, and
             // it takes the first entry instead of leaving a gap.
             EXPECT_EQ(m[0].Key, 2);
             EXPECT_EQ(m[0].Text, "b");
         }},
        {"key 0 ends the list", OddFile(Macro(1, "a") + Macro(0, "z") + Macro(3, "c")),
         [&](const TEditorOptions&, const TMacroTable& m) {
             EXPECT_EQ(m[0].Key, 1);
             EXPECT_EQ(m[1].Key, 0);
             // The third macro is in the file but behind the end mark, so it is not read.
             EXPECT_EQ(m[2].Key, 0);
         }},
        {"30 macros, 25 taken",
         [&] {
             std::string macros;
             for (unsigned k = 1; k <= 30; ++k) macros += Macro(k, std::to_string(k));
             return OddFile(macros);
         }(),
         [&](const TEditorOptions&, const TMacroTable& m) {
             // Index 24 is the last entry of the table; macros 26 to 30 are dropped.
             EXPECT_EQ(m[24].Key, 25);
             EXPECT_EQ(m[24].Text, "25");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEditorOptions options = defaults;
        TMacroTable macros;
        ParseConfig(c.File, options, macros);
        c.Check(options, macros);
    }
}

TEST(Config, WritingCutsOverlongMacroTexts) {
    TMacroTable macros;
    // The text is cut to 80 characters. Entry 1 stays free, with key 0, and ends the writing, so
    // entry 2 does not reach the file.
    macros[0] = {7, std::string(100, 'q')};
    macros[2] = {9, "after a free entry: not written"};
    EXPECT_EQ(FormatConfig(DefaultEditorOptions(), macros).substr(306), Macro(7, std::string(80, 'q')));
}

// ReadConfig and WriteConfig on a real file in a scratch directory.
class ConfigFileTest : public testing::Test {
protected:
    // ReadConfig and WriteConfig work on globals that outlive a test, so the file name and the
    // options are set anew before each one.
    void SetUp() override {
        ConfigFileName = dir_ + "/Palvor.cfg";
        EditorOptions = TEditorOptions{};
        SetDefaultPalettes(EditorOptions);
    }
    TTestDir scratch_;
    const std::string dir_ = scratch_.Path();
};

TEST_F(ConfigFileTest, MissingFileGivesDefaultsAndIsCreatedOnWrite) {
    // A macro from earlier must be gone after reading, even when there is no file to read.
    MacroTable[0] = {5, "stale"};
    ReadConfig();
    EXPECT_EQ(RecordBytes(EditorOptions), RecordBytes(DefaultEditorOptions()));
    EXPECT_EQ(MacroTable[0].Key, 0);
    ASSERT_EQ(WriteConfig(), TWriteResult::Ok);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(ConfigFileName, bytes));
    EXPECT_EQ(bytes, FormatConfig(DefaultEditorOptions(), TMacroTable{}));
}

// Reading never touches the file's read-only mark (whether it can then be
// rewritten is the file layer's rule for read-only files).
TEST_F(ConfigFileTest, ReadOnlyFileIsReadAndKeepsItsMode) {
    const std::string file = OddFile(Macro(0x2C00, "$RUN ls"));
    ASSERT_EQ(WriteFileSafely(ConfigFileName, file), TWriteResult::Ok);
    // The mark is set after the write, since the file has to be filled first.
    chmod(ConfigFileName.c_str(), 0444);
    ReadConfig();
    EXPECT_EQ(MacroTable[0].Text, "$RUN ls");
    struct stat st {};
    stat(ConfigFileName.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(ConfigFileTest, UnwritableLocationIsReported) {
    // The directory does not exist, and writing the configuration is not expected to create it.
    ConfigFileName = dir_ + "/missing/Palvor.cfg";
    EXPECT_EQ(WriteConfig(), TWriteResult::CreateFailed);
}

}  // namespace
