#pragma once

// TMacroList: the list of the Macros dialog, a two-column table of the
// macro table's used entries (key code, text) and one free row where a new
// macro is added (none when all entries are used). Del removes the focused
// macro; Enter, Space or a double click edits it in a TMacroEditRow laid
// over its row. Every change goes into the table at once.

#include <cstdint>
#include <string>

#include "ui/listviewer.h"
#include "state/config.h"

// Removes entry index (0-based); the entries after it move up and the last
// one becomes free. A free index changes nothing.
void RemoveMacro(TMacroTable& table, int index);

// Stores an edited entry index (0-based, at most the first free one): key 0
// removes it (a free entry stays free), so the used entries stay packed.
void StoreMacro(TMacroTable& table, int index, std::uint16_t key, const std::string& text);

// The list's row of entry index: the key right-aligned in five columns, a
// column line and the text; a free entry shows only the column line.
std::string MacroRowText(const TMacroEntry& entry);

class TMacroList : public TListViewer {
public:
    // Pre: table outlives the list; vScrollBar belongs to the same owner.
    TMacroList(const TRect& bounds, TScrollBar* vScrollBar, TMacroTable& table);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    std::string GetText(int item, int maxLen) override;

    // The range from the table: the used entries and the free row.
    void Refresh();
    // Edits the focused entry in a row over it (modal).
    void EditFocused();

private:
    TMacroTable& table_;
};
