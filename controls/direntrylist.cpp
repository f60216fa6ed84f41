#include "controls/direntrylist.h"

#include <algorithm>

#include "controls/filenames.h"
#include "text/strutil.h"

namespace {

unsigned char FirstUp(const std::string& name) {
    return name.empty() ? 0 : static_cast<unsigned char>(UpCase(name[0]));
}

}  // namespace

TDirEntryList::TDirEntryList(const TRect& bounds, TScrollBar* vScrollBar, TDirListKind kind,
                             const std::vector<TDirEntry>& entries)
    : TListViewer(bounds, 1, nullptr, vScrollBar), Kind(kind), entries_(entries) {
    SetRange(static_cast<int>(entries_.size()));
}

std::string TDirEntryList::GetText(int item, int maxLen) {
    if (item < 0 || item >= static_cast<int>(entries_.size())) return {};
    return entries_[static_cast<std::size_t>(item)].Name.substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

const TDirEntry* TDirEntryList::FocusedEntry() const {
    if (Focused < 0 || Focused >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(Focused)];
}

void TDirEntryList::Reset() {
    Focused = 0;
    TopItem = 0;
    SetRange(static_cast<int>(entries_.size()));
}

bool TDirEntryList::SearchFirstLetter(char ch) {
    if (!IsFileNameLetter(ch)) return false;
    const int count = static_cast<int>(entries_.size());
    if (count == 0) return Kind == TDirListKind::Directories;  // an empty file list lets the key go on
    const unsigned char c = static_cast<unsigned char>(UpCase(ch));
    const auto startsWith = [&](int i) { return FirstUp(entries_[static_cast<std::size_t>(i)].Name) == c; };
    int found = -1;
    if (const TDirEntry* focused = FocusedEntry(); focused && c >= FirstUp(focused->Name))
        for (int i = Focused + 1; i < count && found < 0; ++i)
            if (startsWith(i)) found = i;
    // Names keep their case and sort in byte order, so a name in small
    // letters may stand below the focus although its letter comes first:
    // the second pass looks at the whole list, not only down to the focus.
    for (int i = 0; i < count && found < 0; ++i)
        if (startsWith(i)) found = i;
    // An entry found below the focus comes into view as the bottom row, one
    // found above it as the top row: FocusItem scrolls just so far.
    if (found >= 0) FocusItem(found);
    return true;
}

void TDirEntryList::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && (event.keyDown.controlKeyState & (kbCtrlShift | kbAltShift)) == 0 &&
        event.keyDown.charCode() != 0 && SearchFirstLetter(static_cast<char>(event.keyDown.charCode()))) {
        ClearEvent(event);
        return;
    }
    const bool doubleClick = event.what == evMouseDown && event.mouse.doubleClick;
    TListViewer::HandleEvent(event);
    if (doubleClick && !entries_.empty()) {
        TEvent accept;
        accept.what = evCommand;
        accept.message.command = cmOK;
        PutEvent(accept);
    }
}
