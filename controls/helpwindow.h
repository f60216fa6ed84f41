#pragma once

// THelpWindow: a scrollable list of help lines in a framed window with a
// vertical scroll bar. Esc, Enter or the close icon close it; the arrows,
// PgUp/PgDn, Ctrl-PgUp/Ctrl-PgDn and the mouse wheel scroll it. Typed
// characters search it: they build a search text (Backspace takes one
// back), shown in the title, and the cursor goes to the first line from
// the cursor's that holds it, in any case; F7 (or the Find command the
// status line makes of it) goes on to the next such line, wrapping around.

#include <string>
#include <vector>

#include "ui/dialog.h"

class TListViewer;

class THelpWindow : public TDialog {
public:
    // Centred on the owner it is inserted into.
    THelpWindow(const TRect& bounds, const std::string& title, std::vector<std::string> lines);

    void HandleEvent(TEvent& event) override;

    // The line with the cursor, and the first one shown.
    int FocusedLine() const;
    int TopLine() const;
    const std::string& SearchText() const { return search_; }

private:
    // Moves the cursor to the first line from `from` on (wrapping around)
    // that holds the search text; false when none does.
    bool SearchFrom(int from);
    void ShowSearchInTitle();

    std::string baseTitle_;
    std::string search_;
    TListViewer* list_;   // owned as a subview
};

// Runs a help window sized to the desktop (at most `maxWidth` columns)
// on the application, modally.
void RunHelpWindow(const std::string& title, std::vector<std::string> lines, int maxWidth);
