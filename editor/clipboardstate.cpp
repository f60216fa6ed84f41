// What the view keeps of the clipboard: whether a paste would find text,
// and the terminal's share of a copy.

#include "document/clipboard.h"
#include "editor/editorview.h"
#include "state/globals.h"
#include "system/files.h"
#include "ui/program.h"

bool TMessageEditor::ClipboardAvailable() const {
    if (keepsClipboard_ && pasteAvailable_) return *pasteAvailable_;
    if (!WinClipboard) {
        pasteAvailable_ = FileExists(ClipboardFileName(), TFileKind::Private);
    } else if (const std::optional<bool> known = ClipboardProbe.Known()) {
        pasteAvailable_ = *known;
    } else {
        const std::optional<TClipboardTool> tool = FindClipboardTool();
        pasteAvailable_ = tool && ClipboardProbe.HasText(*tool);
    }
    return *pasteAvailable_;
}

void TMessageEditor::CopiedToClipboard(const TText& text) {
    if (WinClipboard)
        ClipboardProbe.Know(true);
    else if (Application && TerminalTakesClipboard())
        Application->OfferClipboard(text);
}

TDateTime TMessageEditor::Now() const {
    return ProgramClock()();
}
