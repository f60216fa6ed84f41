#pragma once

// The "Format Margins" dialog: the left margin, the right margin and the
// paragraph indent of paragraph formatting, as numbers of up to two digits.
// Its Cancel and Help buttons confirm the dialog like OK; only Esc and the
// close icon cancel.

#include <string>

#include "state/config.h"
#include "text/text.h"

class TDialog;

// The dialog's data record: the three fields' texts (at most 7 characters).
struct TMarginsData {
    TText Left;
    TText Right;
    TText Paragraph;
};

// The decimal texts of the options' three margins.
TMarginsData MarginsDataFrom(const TEditorOptions& options);

// Takes a confirmed record into the options: a text of fewer than three
// characters is stored as its number's low 8 bits (an empty or non-number
// text as 0), a longer one leaves its field alone; then a left margin or a
// paragraph indent right of the right margin becomes 0.
void StoreMarginsData(const TMarginsData& data, TEditorOptions& options);

// The dialog, not yet run; ownership goes to the caller.
TDialog* MakeMarginsDialog();

// Runs the dialog on the application over EditorOptions.
void RunMarginsDialog();
