#pragma once

// The persisted settings: the 304-byte options record, kept as the exact
// byte image the configuration file holds, and the table of 25 keyboard
// macros that follows it in the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "system/files.h"

// A 16-bit little-endian number inside the record (alignment 1).
struct TLe16 {
    std::uint8_t Bytes[2] = {0, 0};

    operator std::uint16_t() const { return static_cast<std::uint16_t>(Bytes[0] | (Bytes[1] << 8)); }
    TLe16& operator=(std::uint16_t v) {
        Bytes[0] = static_cast<std::uint8_t>(v & 0xFF);
        Bytes[1] = static_cast<std::uint8_t>(v >> 8);
        return *this;
    }
};

// A length byte followed by room for Capacity characters. The bytes beyond
// the length carry no meaning but are kept, so a file read and written back
// is unchanged.
template <std::size_t Capacity>
struct TRecordString {
    std::uint8_t Bytes[Capacity + 1] = {};

    static constexpr std::size_t MaxLength = Capacity;
    std::size_t Length() const { return Bytes[0] > Capacity ? Capacity : Bytes[0]; }
    // The held text (a length byte over the capacity is read as the capacity).
    std::string Get() const { return std::string(reinterpret_cast<const char*>(Bytes + 1), Length()); }
    // Stores s cut to the capacity; bytes after it are left as they were.
    void Set(const std::string& s) {
        const std::size_t n = s.size() > Capacity ? Capacity : s.size();
        Bytes[0] = static_cast<std::uint8_t>(n);
        for (std::size_t i = 0; i < n; ++i) Bytes[i + 1] = static_cast<std::uint8_t>(s[i]);
    }
    // Character k (1-based, k <= Capacity), as the length-prefixed form has it.
    std::uint8_t& operator[](std::size_t k) { return Bytes[k]; }
    std::uint8_t operator[](std::size_t k) const { return Bytes[k]; }
};

// Bits of TEditorOptions::EditorFlags (the Editor Options check boxes).
inline constexpr std::uint16_t efAutoIndent = 0x0001;
inline constexpr std::uint16_t efAutoTabSize = 0x0002;
inline constexpr std::uint16_t efSearchCuts = 0x0004;

// VideoMode values.
inline constexpr std::uint16_t vmLines25 = 0;
inline constexpr std::uint16_t vmLines50 = 1;
inline constexpr std::uint16_t vmLeaveAsFound = 2;

// The options record, byte for byte as in the configuration file (after
// its 2-byte size word). Boolean fields are bytes 0/1.
struct TEditorOptions {
    TRecordString<100> Palette;             // 0: application palette
    std::array<std::uint8_t, 24> VgaPalette;  // 101: registers 0..7, RGB 0..63
    std::uint8_t LeftMargin;                // 125
    std::uint8_t RightMargin;               // 126
    std::uint8_t ParagraphIndent;           // 127
    std::uint8_t BestTime;                  // 128: seconds, 0 = none yet
    std::uint8_t AutoWrap;                  // 129
    std::uint8_t JustifyOnWrap;             // 130
    std::uint8_t LineHighlight;             // 131
    std::uint8_t ColumnHighlight;           // 132
    std::uint8_t ShowHeader;                // 133
    std::uint8_t ShowClock;                 // 134
    TLe16 EditorFlags;                      // 135: ef* bits
    TLe16 VideoMode;                        // 137: vm* values
    TRecordString<80> CutBegin;             // 139: import-begin template
    TRecordString<80> CutEnd;               // 220: import-end template
    TRecordString<2> TabSize;               // 301: tab width as text
};

inline constexpr std::size_t EditorOptionsSize = 304;
static_assert(sizeof(TEditorOptions) == EditorOptionsSize);
static_assert(alignof(TEditorOptions) == 1);
static_assert(offsetof(TEditorOptions, VgaPalette) == 101);
static_assert(offsetof(TEditorOptions, LeftMargin) == 125);
static_assert(offsetof(TEditorOptions, ShowClock) == 134);
static_assert(offsetof(TEditorOptions, EditorFlags) == 135);
static_assert(offsetof(TEditorOptions, VideoMode) == 137);
static_assert(offsetof(TEditorOptions, CutBegin) == 139);
static_assert(offsetof(TEditorOptions, CutEnd) == 220);
static_assert(offsetof(TEditorOptions, TabSize) == 301);

// The Editor Options dialog's data record: EditorFlags through TabSize.
inline constexpr std::size_t EditorOptionsDialogOffset = offsetof(TEditorOptions, EditorFlags);
inline constexpr std::size_t EditorOptionsDialogSize = EditorOptionsSize - EditorOptionsDialogOffset;
static_assert(EditorOptionsDialogSize == 169);

// One keyboard macro: Key 0 marks a free entry.
struct TMacroEntry {
    std::uint16_t Key = 0;
    std::string Text;  // at most MacroTextMax characters
};

inline constexpr int MacroCount = 25;
inline constexpr std::size_t MacroTextMax = 80;

// Used entries are packed from index 0; the first Key 0 ends the list.
using TMacroTable = std::array<TMacroEntry, MacroCount>;

// The built-in application and VGA palettes (set by the start-up before
// the configuration is read).
void SetDefaultPalettes(TEditorOptions& options);
// Every other default: margins, toggles, flags, video mode, templates, tab.
void SetDefaultSettings(TEditorOptions& options);
// A zero-filled record with both sets of defaults.
TEditorOptions DefaultEditorOptions();

// Sets the defaults other than the palettes, empties MacroTable and takes
// what ConfigFileName holds. A missing or unreadable file leaves the
// defaults; what a malformed file cannot give keeps its default.
void ReadConfig();

// Writes EditorOptions and the used macros to ConfigFileName, replacing
// the old file only once the new one is complete.
TWriteResult WriteConfig();

// The pure halves of ReadConfig/WriteConfig, for the file's bytes.
void ParseConfig(const std::string& bytes, TEditorOptions& options, TMacroTable& macros);
std::string FormatConfig(const TEditorOptions& options, const TMacroTable& macros);
