// The search commands of the editor: the dialogs, the hit as cursor and
// block, and the replacement with its prompt and undo records.

#include "commands/editordialog.h"
#include "commands/search.h"
#include "document/editorview.h"
#include "ui/commands.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

std::string CutSearchText(const std::string& s) { return s.substr(0, MaxSearchTextLength); }

// Where the next pass of a backward Replace all looks from after a
// replacement at column c: only text that ends at or before c, so that a
// new text containing the search text is never found again.
TPoint BackwardOriginAfterReplacement(int c, int line) { return {c + 1, line}; }

// Moves the cursor behind a hit found from `from` and marks the hit as the
// block, scrolling it to the middle of the view when it was off screen.
bool FindNextFrom(TMessageEditor& editor, const std::string& pattern, std::uint16_t flags, TPoint from) {
    const std::optional<TPoint> hit = FindOccurrence(Lines, pattern, flags, from);
    if (!hit) return false;
    const int n = static_cast<int>(pattern.size());
    editor.CurX = static_cast<std::int16_t>(hit->x + n);
    editor.CurY = static_cast<std::int16_t>(hit->y);
    editor.Block = TRect(hit->x, hit->y, hit->x + n, hit->y);
    editor.Lock();
    editor.Update(ufView | ufCenter);
    editor.Unlock();
    return true;
}

// Replaces the marked hit of length n by ReplaceText and journals it as one
// undo step. A result longer than a line can hold is refused with a message
// rather than cut, so no text is lost. False: nothing was replaced.
bool ReplaceHit(TMessageEditor& editor, int n) {
    const int c = editor.CurX - n;
    const std::string line = Lines.GetLine(editor.CurY);
    const std::string replaced = line.substr(0, static_cast<std::size_t>(c)) + ReplaceText +
                                 line.substr(static_cast<std::size_t>(c + n));
    if (replaced.size() > static_cast<std::size_t>(TLineStore::MaxLineLength)) {
        editor.DoUpdate();   // the hit in view behind the message, also inside a Replace all
        RunEditorDialog(dlgLineTooLong);
        return false;
    }

    const int newLength = static_cast<int>(ReplaceText.size());
    RecordDeletion(editor.CurY, c, line.substr(static_cast<std::size_t>(c), static_cast<std::size_t>(n)), false);
    if (newLength > 0) RecordInsertion({c, editor.CurY}, newLength, true);
    // The replacement is a step of its own: later typing must not merge
    // into its records.
    editor.LastUndoKind = tkNone;

    Lines.SetLine(editor.CurY, replaced);
    WorkLine = replaced;
    editor.CurX = static_cast<std::int16_t>(c + newLength);
    editor.Block.b.x = editor.CurX;
    editor.Modified = true;
    editor.Update(ufView);
    return true;
}

// The screen position of the hit's first character, for placing the
// replace prompt so that it does not cover the hit.
TPoint HitScreenPosition(const TMessageEditor& editor, int n) {
    return editor.MakeGlobal({editor.CurX - n - editor.DeltaX, editor.CurY - editor.DeltaY - 1});
}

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

bool TMessageEditor::FindNext(const std::string& pattern, std::uint16_t flags) {
    return FindNextFrom(*this, pattern, flags, {CurX, CurY});
}

// One search command: a search, and for Replace the replacement with its
// prompt, repeated from behind each hit while Replace all is on.
void TMessageEditor::DoSearchReplace(std::uint16_t extra) {
    SearchFlags |= extra;
    std::uint16_t flags = SearchFlags;
    const bool replaceAll = (flags & srDoReplace) != 0 && (flags & srReplaceAll) != 0;
    const int n = static_cast<int>(FindText.size());
    TPoint from{CurX, CurY};
    bool anyHit = false;
    // Without a prompt no hit is shown: the view is drawn once, at the end.
    const bool quiet = replaceAll && (flags & srPromptOnReplace) == 0;
    TUpdateDeferral deferral(*this, quiet);

    for (;;) {
        if (!FindNextFrom(*this, FindText, flags, from)) {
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

        from = {CurX, CurY};
        if (answer == cmYes) {
            const int c = CurX - n;
            if (!ReplaceHit(*this, n)) return;
            from = (flags & srForward) != 0 ? TPoint{CurX, CurY} : BackwardOriginAfterReplacement(c, CurY);
        }
        if (!replaceAll) return;
        flags |= srFromCursor;
    }
}

void TMessageEditor::Find() {
    WorkLine = Lines.GetLine(CurY);
    TFindDialogRec rec{CutSearchText(WordAt(WorkLine, CurX)), DefaultSearchOptions};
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
