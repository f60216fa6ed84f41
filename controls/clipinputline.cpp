#include "controls/clipinputline.h"

#include "controls/asciichart.h"
#include "document/clipboard.h"
#include "document/textrules.h"
#include "text/unicode.h"
#include "ui/program.h"

namespace {

// Ctrl-P by its character, whatever the keyboard layout made of the scan code.
constexpr std::uint8_t kCtrlPChar = 0x10;

// A clipboard line is never looked at further than this.
constexpr std::size_t kClipboardHead = ClipboardFirstLineMax + 1;

}  // namespace

void PutClipboardText(const TText& text) {
    if (PutUserClipboard(text) && TerminalTakesClipboard() && Application) Application->OfferClipboard(text);
}

TText GetClipboardFirstLine() {
    TText head;
    if (!ReadClipboardHead(head, kClipboardHead)) return {};
    std::size_t pos = 0;
    TText line;
    ReadClipboardLine(head, pos, line);
    return TextPrefix(line, ClipboardFirstLineMax);
}

TClipInputLine::TClipInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {}

bool TClipInputLine::EditKey(const TKeyDownEvent& key) {
    switch (key.keyCode) {
    case kbCtrlIns:
        return CopySelection();
    case kbShiftIns:
        return Paste();
    case kbShiftDel: {
        TKeyDownEvent del = key;
        del.keyCode = kbDel;
        return TInputLine::EditKey(del);
    }
    default:
        break;
    }
    if (key.charCode() == kCtrlPChar) return PickFromChart();
    return TInputLine::EditKey(key);
}

// A copy leaves the field as it is: with a selection the key is not even
// taken, so that nothing is redrawn and the selection stays.
bool TClipInputLine::CopySelection() {
    if (SelStart == SelEnd) return true;
    PutClipboardText(Data.substr(static_cast<std::size_t>(SelStart), static_cast<std::size_t>(SelEnd - SelStart)));
    return false;
}

// The pasted characters end up selected with the cursor before them, so
// that the next key either keeps them or types over them.
bool TClipInputLine::Paste() {
    const TText line = GetClipboardFirstLine();
    if (line.empty()) return false;
    DeleteSelect();
    const int inserted = InsertText(line);
    Anchor = CurPos + inserted;
    ExtendSelection = true;
    return true;
}

// The chart takes the focus from the dialog while it is up, and getting
// it back would select the whole text; the character goes where the
// cursor was.
bool TClipInputLine::PickFromChart() {
    const int cur = CurPos, first = FirstPos, selStart = SelStart, selEnd = SelEnd;
    const char32_t picked = RunAsciiChart(!Cp866Rules());
    CurPos = cur;
    FirstPos = first;
    SelStart = selStart;
    SelEnd = selEnd;
    if (picked != 0) TypeChar(picked);
    return true;
}
