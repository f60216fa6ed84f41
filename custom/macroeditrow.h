#pragma once

// TMacroEditRow: the one-row editor of a macro, laid over its row of the
// macro list: the key field (TKeyCodeInput) and the text field, without
// title, frame, shadow or buttons. Enter ends it with cmOK, Esc with
// cmCancel; a text with a character that CP866 lacks is refused
// (TCp866InputLine: Palvor.cfg keeps macros in CP866) and the row stays.

#include "text/text.h"
#include "ui/dialog.h"

// The row's data record.
struct TMacroEditData {
    TText Key;   // the key code in decimal, at most 8 characters
    TText Text;  // at most 80 characters
};

class TMacroEditRow : public TDialog {
public:
    static constexpr int Width = 30;

    // At `at` (in the desktop's coordinates), Width columns by one row.
    explicit TMacroEditRow(TPoint at);

    // The row's background: seven blanks and the column line in the list's
    // normal colour, under the two fields.
    void Draw() override;
    void HandleEvent(TEvent& event) override;
};
