#include "state/config.h"

#include <algorithm>
#include <cstring>

#include "ui/palette.h"
#include "state/defaultpalettes.h"
#include "state/globals.h"


namespace {

// "> начало @file" and "> конец @file" in CP866.
constexpr const char* DefaultCutBegin = "> \xAD\xA0\xE7\xA0\xAB\xAE @file";
constexpr const char* DefaultCutEnd = "> \xAA\xAE\xAD\xA5\xE6 @file";

// The record's fields as byte ranges: a file's record is taken field by
// field, so a field cut off by the end of the file keeps its old value.
struct TFieldRange {
    std::size_t Offset, Size;
};
constexpr TFieldRange Fields[] = {
    {0, 101}, {101, 24}, {125, 1}, {126, 1}, {127, 1}, {128, 1}, {129, 1}, {130, 1}, {131, 1},
    {132, 1}, {133, 1},  {134, 1}, {135, 2}, {137, 2}, {139, 81}, {220, 81}, {301, 3},
};

std::uint16_t Le16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

void PutLe16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// A string field whose length byte exceeds its room goes back to before.
template <std::size_t N>
void KeepIfOverlong(TRecordString<N>& field, const TRecordString<N>& before) {
    if (field.Bytes[0] > N) field = before;
}

// Reads the macro entries that follow the record, from at to the end.
// An entry cut off by the end of the file, a Key 0 (which ends the list) and
// anything after the 25th entry end the reading; an entry whose text is
// longer than a macro may be is passed over.
void ParseMacros(const std::string& bytes, std::size_t at, TMacroTable& macros) {
    int k = 0;
    while (k < MacroCount && at + 3 <= bytes.size()) {
        const std::uint16_t key = Le16(bytes, at);
        const std::size_t length = static_cast<std::uint8_t>(bytes[at + 2]);
        if (key == 0 || at + 3 + length > bytes.size()) return;
        if (length <= MacroTextMax) macros[static_cast<std::size_t>(k++)] = {key, bytes.substr(at + 3, length)};
        at += 3 + length;
    }
}

}  // namespace

void SetDefaultPalettes(TEditorOptions& options) {
    options.Palette.Set(DefaultAppPalette().Bytes());
    options.VgaPalette = DefaultVgaPalette;
}

void SetDefaultSettings(TEditorOptions& options) {
    options.EditorFlags = efAutoTabSize | efSearchCuts;
    options.VideoMode = vmLeaveAsFound;
    options.CutBegin.Set(DefaultCutBegin);
    options.CutEnd.Set(DefaultCutEnd);
    options.TabSize.Set("8");
    options.LeftMargin = 0;
    options.RightMargin = 77;
    options.ParagraphIndent = 0;
    options.LineHighlight = 0;
    options.ColumnHighlight = 0;
    options.ShowClock = 1;
    options.AutoWrap = 1;
}

TEditorOptions DefaultEditorOptions() {
    TEditorOptions options{};
    SetDefaultPalettes(options);
    SetDefaultSettings(options);
    return options;
}

void ParseConfig(const std::string& bytes, TEditorOptions& options, TMacroTable& macros) {
    if (bytes.size() < 2) return;
    const std::size_t declared = Le16(bytes, 0);
    const std::size_t available = std::min({declared, EditorOptionsSize, bytes.size() - 2});
    const TEditorOptions before = options;
    auto* raw = reinterpret_cast<std::uint8_t*>(&options);
    for (const TFieldRange& f : Fields)
        if (f.Offset + f.Size <= available) std::memcpy(raw + f.Offset, bytes.data() + 2 + f.Offset, f.Size);
    KeepIfOverlong(options.Palette, before.Palette);
    KeepIfOverlong(options.CutBegin, before.CutBegin);
    KeepIfOverlong(options.CutEnd, before.CutEnd);
    KeepIfOverlong(options.TabSize, before.TabSize);
    ParseMacros(bytes, 2 + declared, macros);
}

std::string FormatConfig(const TEditorOptions& options, const TMacroTable& macros) {
    std::string out;
    PutLe16(out, EditorOptionsSize);
    out.append(reinterpret_cast<const char*>(&options), EditorOptionsSize);
    for (const TMacroEntry& m : macros) {
        if (m.Key == 0) break;
        const std::string text = m.Text.substr(0, MacroTextMax);
        PutLe16(out, m.Key);
        out += static_cast<char>(text.size());
        out += text;
    }
    return out;
}

void ReadConfig() {
    SetDefaultSettings(EditorOptions);
    MacroTable = TMacroTable{};
    std::string bytes;
    if (!ReadFileBytes(ConfigFileName, bytes, TFileKind::Private)) return;
    ParseConfig(bytes, EditorOptions, MacroTable);
}

TWriteResult WriteConfig() { return WriteFileSafely(ConfigFileName, FormatConfig(EditorOptions, MacroTable), TFileKind::Private); }
