/*
 * Formats and paints the mask and the details of one directory entry. The pane keeps no copies: it
 * holds references to the dialog's mask and lists and reads them at each draw, so whoever changes
 * them or Mode must have the pane redrawn.
 */
#include "controls/dirinfopane.h"

#include "text/strutil.h"

namespace {

constexpr int kNameColumn = 1;
constexpr int kSizeColumn = 14;
constexpr int kDateColumn = 26;
constexpr int kTimeColumn = 38;
// The name stops short of the size column.
constexpr std::size_t kNameWidth = kSizeColumn - kNameColumn - 1;

// localtime returns a shared buffer, hence the copy, or null for a time it cannot convert; the
// zeroed result then prints as the date " 0-01-0".
std::tm LocalTime(std::time_t time) {
    const std::tm* t = std::localtime(&time);
    return t ? *t : std::tm{};
}

// A mask longer than the row keeps its end, where the pattern stands.
std::string FitMask(const std::string& mask, int width) {
    if (width <= 3 || static_cast<int>(mask.size()) <= width) return mask;
    // With width 10 the dots are followed by the last 7 characters; the test above keeps width - 3
    // positive.
    return "..." + mask.substr(mask.size() - static_cast<std::size_t>(width - 3));
}

}  // namespace

std::string FormatEntryDate(std::time_t time) {
    const std::tm t = LocalTime(time);
    return PadLeft(IntToStr(t.tm_mday), 2) + "-" + TwoDigits(t.tm_mon + 1) + "-" + IntToStr((t.tm_year + 1900) % 100);
}

std::string FormatEntryTime(std::time_t time) {
    const std::tm t = LocalTime(time);
    return PadLeft(IntToStr(t.tm_hour), 2) + ":" + TwoDigits(t.tm_min);
}

TDirInfoPane::TDirInfoPane(const TRect& bounds, const std::string& mask, const TDirEntryList& files,
                           const TDirEntryList& dirs)
    : TView(bounds), mask_(mask), files_(files), dirs_(dirs) {}

const TPalette& TDirInfoPane::GetPalette() const {
    static const TPalette palette{30};
    return palette;
}

void TDirInfoPane::Draw() {
    const std::uint8_t color = MapColor(1);
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, size.x);
    b.MoveStr(kNameColumn, FitMask(mask_, size.x - kNameColumn), color);
    WriteLine(0, 0, size.x, 1, b);

    b.MoveChar(0, ' ', color, size.x);
    // file stays null in directory mode and also when the file list is empty; either way the row
    // describes the focused directory, and a null file is what selects the word "Directory" below.
    const TDirEntry* file = Mode == TInfoMode::File ? files_.FocusedEntry() : nullptr;
    const TDirEntry* entry = file ? file : dirs_.FocusedEntry();
    if (entry) {
        b.MoveStr(kNameColumn, entry->Name.substr(0, kNameWidth), color);
        b.MoveStr(kSizeColumn, file ? std::to_string(entry->Size) : std::string("Directory"), color);
        b.MoveStr(kDateColumn, FormatEntryDate(entry->Time), color);
        b.MoveStr(kTimeColumn, FormatEntryTime(entry->Time), color);
    }
    WriteLine(0, 1, size.x, size.y - 1, b);
}
