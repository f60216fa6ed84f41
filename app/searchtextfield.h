#pragma once

// The text field the Find and Replace dialogs share: an input line with
// the clipboard keys, its label and its history list.

#include "text/geometry.h"
#include "ui/historylist.h"

class TDialog;
class TInputLine;

// Inserts into `dialog` a field of MaxSearchTextLength characters at
// `bounds`, its label `text` at `labelBounds` and, right of the field, the
// history list `history`. The dialog owns all three; the field is
// returned so the caller can give it the focus.
TInputLine* InsertSearchTextField(TDialog& dialog, const TRect& bounds, const TRect& labelBounds, const char* text,
                                  THistoryId history);
