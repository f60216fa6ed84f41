#include "custom/macrolist.h"

#include <algorithm>

#include "document/macros.h"
#include "custom/macroeditrow.h"
#include "custom/numbertext.h"
#include "system/cp866.h"
#include "ui/program.h"
#include "text/strutil.h"

namespace {

constexpr std::uint8_t kScanDel = 0x53;
constexpr std::uint8_t kColumnLine = 0xB3;  // CP866 single vertical line
constexpr int kKeyWidth = 5;
// Where the column line stands in the view (the text starts at column 1).
constexpr int kColumnLineX = 7;

// Falls back on the high byte of the key code when the event carries no scan code: 0x5300 gives
// 0x53.
std::uint8_t ScanOf(const TKeyDownEvent& key) {
    return key.scanCode != 0 ? key.scanCode : static_cast<std::uint8_t>(key.keyCode >> 8);
}

}  // namespace

void RemoveMacro(TMacroTable& table, int index) {
    const int used = UsedMacroCount(table);
    if (index < 0 || index >= used) return;
    // With 4 used entries, removing index 1 moves entries 2 and 3 to 1 and 2. The last slot keeps
    // its key after the move, so it is cleared; otherwise a full table would hold that macro
    // twice.
    std::move(table.begin() + index + 1, table.end(), table.begin() + index);
    table.back() = TMacroEntry{};
}

void StoreMacro(TMacroTable& table, int index, std::uint16_t key, const std::string& text) {
    const int used = UsedMacroCount(table);
    // An index equal to used is the free row and appends; one beyond it would leave a gap.
    if (index < 0 || index > used || index >= MacroCount) return;
    if (key == 0) {
        RemoveMacro(table, index);
        return;
    }
    TMacroEntry& entry = table[static_cast<std::size_t>(index)];
    entry.Key = key;
    entry.Text = text.substr(0, MacroTextMax);
}

std::string MacroRowText(const TMacroEntry& entry) {
    const std::string line(1, static_cast<char>(kColumnLine));
    if (entry.Key == 0) return std::string(kKeyWidth + 1, ' ') + line;
    return PadLeft(IntToStr(entry.Key), kKeyWidth) + " " + line + " " + entry.Text;
}

TMacroList::TMacroList(const TRect& bounds, TScrollBar* vScrollBar, TMacroTable& table)
    : TListViewer(bounds, 1, nullptr, vScrollBar), table_(table) {
    Refresh();
}

void TMacroList::Refresh() { SetRange(std::min(UsedMacroCount(table_) + 1, MacroCount)); }

std::string TMacroList::GetText(int item, int maxLen) {
    if (item < 0 || item >= MacroCount) return {};
    return MacroRowText(table_[static_cast<std::size_t>(item)]).substr(0, static_cast<std::size_t>(maxLen));
}

void TMacroList::Draw() {
    TListViewer::Draw();
    // The rows below the last item keep the table's column line.
    const std::uint8_t normal = GetState(sfSelected) && GetState(sfActive) ? 1 : 2;
    // Range - TopItem is the first view row without an item: with range 4 and TopItem 1, drawing
    // starts at row 3.
    for (int row = std::max(0, Range - TopItem); row < size.y; ++row) WriteChar(kColumnLineX, row, kColumnLine, normal, 1);
}

void TMacroList::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        if (ScanOf(event.keyDown) == kScanDel) {
            RemoveMacro(table_, Focused);
            Refresh();
            ClearEvent(event);
            return;
        }
        if (event.keyDown.keyCode == kbEnter) {
            ClearEvent(event);
            EditFocused();
            return;
        }
    }
    TListViewer::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmListItemSelected && event.message.infoPtr == this) {
        ClearEvent(event);
        EditFocused();
    }
}

void TMacroList::EditFocused() {
    if (!Application || Focused < 0 || Focused >= Range) return;
    const TMacroEntry& entry = table_[static_cast<std::size_t>(Focused)];
    TMacroEditData data{TextFromCp866(IntToStr(entry.Key)), TextFromCp866(entry.Text)};
    // Over the focused row as it is shown, even when the list is scrolled.
    TPoint at = origin + TPoint{0, Focused - TopItem};
    if (owner) at = at + owner->origin;
    if (Application->ExecuteDialog(new TMacroEditRow(at), &data) == cmOK)
        StoreMacro(table_, Focused, static_cast<std::uint16_t>(NumberValue(Cp866FromText(data.Key)) & 0xFFFF),
                   Cp866FromText(data.Text));
    Refresh();
    DrawView();
}
