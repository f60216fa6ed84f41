#pragma once

// TClipInputLine: the text field of every dialog of the program. It is the
// framework's input line (cursor, Shift selection, overwrite mode, mouse
// selection and scrolling, Ctrl-Y) with four keys more:
//   Ctrl-Ins   copies the selection to the clipboard (the field is left as
//              it is and the key goes on unhandled);
//   Shift-Ins  pastes the first line of the clipboard, selected, with the
//              cursor before it;
//   Shift-Del  deletes like Del;
//   Ctrl-P     opens the ASCII chart and types the character picked there.
// The text never holds more than MaxLen characters: a paste is cut to fit.

#include <string>

#include "ui/inputline.h"

// The most characters a paste into an input line takes from the clipboard.
inline constexpr std::size_t ClipboardFirstLineMax = 59;

// Makes text the whole clipboard (the desktop's with WinClipboard), without
// a line end. A failure is reported by the clipboard's own error message;
// the field is not touched.
void PutClipboardText(const std::string& text);

// The clipboard's first line, up to its first line end, at most
// ClipboardFirstLineMax characters. Empty when there is no clipboard, it
// is empty or cannot be read.
std::string GetClipboardFirstLine();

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
