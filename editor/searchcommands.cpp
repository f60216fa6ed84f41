// The search commands of the editor: the dialogs, the hit shown, and the
// replacement prompt; the document finds and replaces.

#include "document/editordialog.h"
#include "document/search.h"
#include "document/textrules.h"
#include "editor/editorview.h"
#include "ui/commands.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

TText CutSearchText(const TText& s) { return s.substr(0, MaxSearchTextLength); }

// Where the next pass of a backward Replace all looks from after a
// replacement at column c: only text that ends at or before c, so that a
// new text containing the search text is never found again.
TPoint BackwardOriginAfterReplacement(int c, int line) { return {c + 1, line}; }

// Holds the view's updates back while it lives (when asked to), and
// carries out what they asked for at its end.
class TUpdateDeferral {
public:
    TUpdateDeferral(TMessageEditor& editor, bool defer) : editor_(defer ? &editor : nullptr) {
        if (editor_) editor_->Lock();
    }
    ~TUpdateDeferral() {
        if (editor_) editor_->Unlock();
    }
    TUpdateDeferral(const TUpdateDeferral&) = delete;
    TUpdateDeferral& operator=(const TUpdateDeferral&) = delete;

private:
    TMessageEditor* editor_;
};

}  // namespace

// The hit becomes the cursor and the block, scrolled to the middle of the
// view when it was off screen, and is shown at once.
bool TMessageEditor::FindNextFrom(const TText& pattern, std::uint16_t flags, TPoint from) {
    if (!Doc.FindNextFrom(pattern, flags, from)) return false;
    Lock();
    Update(ufView | ufCenter);
    Unlock();
    return true;
}

namespace {

// The screen position of the hit's first character, for placing the
// replace prompt so that it does not cover the hit.
TPoint HitScreenPosition(const TMessageEditor& editor, int n) {
    return editor.MakeGlobal({editor.Doc.CurX - n - editor.DeltaX, editor.Doc.CurY - editor.DeltaY - 1});
}

}  // namespace

// One search command: a search, and for Replace the replacement with its
// prompt, repeated from behind each hit while Replace all is on.
void TMessageEditor::DoSearchReplace(std::uint16_t extra) {
    SearchFlags |= extra;
    std::uint16_t flags = SearchFlags;
    const bool replaceAll = (flags & srDoReplace) != 0 && (flags & srReplaceAll) != 0;
    const int n = static_cast<int>(FindText.size());
    TPoint from{Doc.CurX, Doc.CurY};
    bool anyHit = false;
    // Without a prompt no hit is shown: the view is drawn once, at the end.
    const bool quiet = replaceAll && (flags & srPromptOnReplace) == 0;
    TUpdateDeferral deferral(*this, quiet);

    for (;;) {
        if (!FindNextFrom(FindText, flags, from)) {
            // The end of a Replace all is silent, unless it found nothing.
            if (!replaceAll || !anyHit) RunEditorDialog(dlgSearchFailed);
            return;
        }
        anyHit = true;
        if ((flags & srDoReplace) == 0) return;

        std::uint16_t answer = cmYes;
        if ((flags & srPromptOnReplace) != 0)
            answer = RunEditorDialog(dlgReplacePrompt, HitScreenPosition(*this, n));
        if (answer != cmYes && answer != cmNo) return;

        from = {Doc.CurX, Doc.CurY};
        if (answer == cmYes) {
            const int c = Doc.CurX - n;
            if (!Doc.ReplaceHit(n, ReplaceText)) {
                DoUpdate();  // the hit in view behind the message, also inside a Replace all
                RunEditorDialog(dlgLineTooLong);
                return;
            }
            Update(ufView);
            from = (flags & srForward) != 0 ? TPoint{Doc.CurX, Doc.CurY} : BackwardOriginAfterReplacement(c, Doc.CurY);
        }
        if (!replaceAll) return;
        flags |= srFromCursor;
    }
}

void TMessageEditor::Find() {
    WorkLine = Lines.GetLine(Doc.CurY);
    TFindDialogRec rec{CutSearchText(WordAt(WorkLine, Doc.CurX)), DefaultSearchOptions};
    if (RunEditorDialog(dlgFind, &rec) != cmOK) return;
    FindText = CutSearchText(rec.Find);
    SearchFlags = rec.Options & ~srDoReplace;
    DoSearchReplace(srForward);
}

void TMessageEditor::Replace() {
    SearchFlags = DefaultSearchOptions;
    TReplaceDialogRec rec{FindText, ReplaceText, SearchFlags};
    if (RunEditorDialog(dlgReplace, &rec) != cmOK) return;
    FindText = CutSearchText(rec.Find);
    ReplaceText = CutSearchText(rec.Replace);
    SearchFlags = rec.Options | srDoReplace;
    DoSearchReplace(0);
}

void TMessageEditor::SearchAgain() { DoSearchReplace(srFromCursor | srForward); }

void TMessageEditor::ReverseSearch() {
    SearchFlags &= static_cast<std::uint16_t>(~srForward);
    DoSearchReplace(srFromCursor);
}
