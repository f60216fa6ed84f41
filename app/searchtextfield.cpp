/*
 * Assembles a search field with its label and history list, which both refer to the field and so
 * are made after it.
 */
#include "app/searchtextfield.h"

#include "document/editordialog.h"
#include "controls/clipinputline.h"
#include "ui/dialog.h"
#include "ui/history.h"
#include "ui/label.h"

TInputLine* InsertSearchTextField(TDialog& dialog, const TRect& bounds, const TRect& labelBounds, const char* text,
                                  THistoryId history) {
    auto* field = new TClipInputLine(bounds, MaxSearchTextLength);
    dialog.Insert(field);
    dialog.Insert(new TLabel(labelBounds, text, field));
    // Three columns wide: a field ending at column 32 gets columns 32 to 34.
    dialog.Insert(new THistory(TRect(bounds.b.x, bounds.a.y, bounds.b.x + 3, bounds.b.y), field, history));
    return field;
}
