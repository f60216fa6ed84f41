// Text pasted into the terminal: one insertion of lines, as the clipboard's
// Paste inserts them, never a run of typed keys, so nothing that acts on
// typing (indentation, wrap, abbreviations, macros, overwrite) touches it.

#include "document/clipboard.h"
#include "document/editordialog.h"
#include "document/document.h"
#include "document/messagefile.h"
#include "state/undojournal.h"
#include "text/linestore.h"

namespace {

// The lines of a paste: CR LF, a lone CR and a lone LF each end one; the
// text after the last line end (empty when the paste ends with one) is the
// last line.
std::vector<TText> PastedLines(const TText& text) {
    std::vector<TText> lines;
    std::size_t pos = 0;
    TText line;
    while (ReadClipboardLine(text, pos, line)) lines.push_back(line);
    lines.push_back(line);
    return lines;
}

}  // namespace

bool TDocument::InsertPastedText(const TText& pasted, bool tooLong) {
    if (tooLong) return OutOfMemory();
    if (pasted.empty()) return false;
    TText text = pasted;
    SoftCrAsLatinH(text);
    EndTypingGroup();
    LastUndoKind = tkNone;
    if (!InsertPieces(PastedLines(text), true)) return false;
    CurX = static_cast<int>(Block.b.x);
    CurY = static_cast<int>(Block.b.y);
    return true;
}
