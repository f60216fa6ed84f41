#pragma once

// TClipInputLine: the text field of every dialog of the program. It is the
// framework's input line (cursor, Shift selection, overwrite mode, mouse
// selection and scrolling, Ctrl-Y) with four keys more:
//   Ctrl-Ins   copies the selection to the clipboard (the field is left as
//              it is and the key goes on unhandled);
//   Shift-Ins  pastes the first line of the clipboard, selected, with the
//              cursor before it;
//   Shift-Del  deletes like Del;
//   Ctrl-P     opens the ASCII chart and types the character picked there
//              (with the chart's second page when the message is not in
//              CP866).
// The text never takes more than MaxLen columns: a paste is cut to fit,
// never inside a character.

#include <string>

#include "text/text.h"
#include "ui/inputline.h"

// The most columns a paste into an input line takes from the clipboard.
inline constexpr std::size_t ClipboardFirstLineMax = 59;

// Makes text the whole clipboard (the desktop's with WinClipboard), without
// a line end. A failure is reported by the clipboard's own error message;
// the field is not touched.
void PutClipboardText(const TText& text);

// The clipboard's first line, up to its first line end, at most
// ClipboardFirstLineMax columns. Empty when there is no clipboard, it is
// empty or cannot be read.
TText GetClipboardFirstLine();

class TClipInputLine : public TInputLine {
public:
    // Pre: maxLen >= 0.
    TClipInputLine(const TRect& bounds, int maxLen);

protected:
    bool EditKey(const TKeyDownEvent& key) override;

private:
    bool CopySelection();
    bool Paste();
    bool PickFromChart();
};
