#pragma once

// TDirEntryList: one of the two lists of the file dialog, showing the names
// of a collection of directory entries it does not own. A letter or digit
// typed in it jumps to the next entry starting with that character
// (ignoring case), wrapping to the top; a double click on an entry asks the
// dialog to accept it (cmOK), the file list only when it has entries.

#include <cstdint>
#include <string>
#include <vector>

#include "system/files.h"
#include "ui/listviewer.h"

enum class TDirListKind : std::uint8_t { Files = 1, Directories = 2 };

class TDirEntryList : public TListViewer {
public:
    // Pre: entries outlives the list (the dialog holds both).
    TDirEntryList(const TRect& bounds, TScrollBar* vScrollBar, TDirListKind kind,
                  const std::vector<TDirEntry>& entries);

    std::string GetText(int item, int maxLen) override;
    void HandleEvent(TEvent& event) override;

    // The focused entry, nullptr when the list is empty.
    const TDirEntry* FocusedEntry() const;
    // Shows the collection anew from its first entry (after it was reread).
    void Reset();

    // Moves the focus to the entry the first-letter search finds for ch;
    // false when the key is not one for the list (no letter or digit, or
    // the file list is empty).
    bool SearchFirstLetter(char ch);

    const TDirListKind Kind;

private:
    const std::vector<TDirEntry>& entries_;
};
