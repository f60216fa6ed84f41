// Replaying a journal: the newest record is taken back, and with it every
// older record its chain flag joins to it. Undo replays the undo journal
// onto the redo list, Redo the redo list back onto the journal: each
// replayed record leaves there the whole lines it rewrote, so a step goes
// back and forth exactly. Everything happens in memory: no file is needed.

#include <algorithm>
#include <vector>

#include "document/columnlimits.h"
#include "document/document.h"
#include "state/undojournal.h"
#include "text/linestore.h"

namespace {

// The n stored lines before entry `record`.
std::vector<TText> StoredLines(const TLineStore& journal, int record, int n) {
    std::vector<TText> lines;
    lines.reserve(static_cast<std::size_t>(n));
    for (int i = record - n; i < record; ++i) lines.push_back(journal.GetLine(i));
    return lines;
}

// The lines of the text a record's replay rewrites, before it; `last` may
// pass the text's end (the replay appends lines there).
struct TLineSpan {
    int first = 1;
    int last = 0;
};

TLineSpan SpanOf(const TUndoRecord& r) {
    switch (r.Kind) {
    case ukInserted: return {std::min(r.A.y, r.B.y), std::max(r.A.y, r.B.y)};
    case ukDeleted: return {r.A.y, r.Column ? r.A.y + std::max(r.Count, 1) - 1 : r.A.y};
    case ukReplaced: return {r.A.y, r.A.y + r.NewLines - 1};
    default: return {r.A.y, r.A.y - 1};
    }
}

bool ChangesText(const TUndoRecord& r) { return r.Kind == ukInserted || r.Kind == ukDeleted || r.Kind == ukReplaced; }

// The text's lines first..last, as far as they exist.
std::vector<TText> TextLines(int first, int last) {
    std::vector<TText> lines;
    for (int y = std::max(first, 1); y <= std::min(last, Lines.Count()); ++y) lines.push_back(Lines.GetLine(y));
    return lines;
}

// Lines from `line` on, `count` of them, give way to `lines`. False (text
// unchanged) when the text could not hold the result.
bool ReplaceLines(int line, int count, const std::vector<TText>& lines) {
    const int first = std::max(line, 1);
    const int removed = std::clamp(Lines.Count() - first + 1, 0, std::max(count, 0));
    if (first > Lines.Count() + 1 ||
        Lines.Count() - removed + static_cast<int>(lines.size()) > Lines.Capacity())
        return false;
    Lines.DeleteLines(first, removed);
    return Lines.InsertLines(first, lines);
}

// Takes back one record. False (text unchanged) when it cannot be.
bool ReplayRecord(TDocument& doc, const TUndoRecord& rec, const std::vector<TText>& stored) {
    switch (rec.Kind) {
    case ukInserted: {
        const TRect before = doc.Block;
        doc.Block = TRect(rec.A, rec.B);
        doc.ColumnBlock = rec.Column;
        if (doc.DeleteBlock(false, false)) return true;
        doc.Block = before;
        return false;
    }
    case ukDeleted: {
        const TPoint cursor{doc.CurX, doc.CurY};
        doc.CurX = rec.A.x;
        doc.CurY = rec.A.y;
        WorkLine = Lines.GetLine(doc.CurY);
        doc.ColumnBlock = rec.Column;
        if (doc.InsertPieces(stored, false)) return true;
        doc.CurX = cursor.x;
        doc.CurY = cursor.y;
        WorkLine = Lines.GetLine(doc.CurY);
        return false;
    }
    case ukReplaced:
        if (ReplaceLines(rec.A.y, rec.NewLines, stored)) return true;
        doc.RefuseEdit();
        return false;
    default:
        return true;
    }
}

}  // namespace

bool TDocument::CanUndo() const { return HoldsChange(UndoLog, 1); }

bool TDocument::Undo() {
    if (!ReplayStep(UndoLog, &RedoLog)) return false;
    // What Undo did is no new change of the open command's step.
    if (StepStart >= 0) StepStart = UndoLog.Count();
    return true;
}

bool TDocument::Redo() {
    if (!ReplayStep(RedoLog, &UndoLog)) return false;
    if (StepStart >= 0) StepStart = UndoLog.Count();
    return true;
}

void TDocument::UndoLastStep() { ReplayStep(UndoLog, nullptr); }

bool TDocument::ReplayStep(TLineStore& from, TLineStore* inverse) {
    // A cursor record on top is no step of its own (a typing group closed
    // outside a command): it goes with the step below it.
    while (from.Count() > 0) {
        const TUndoRecord top = DecodeUndoRecord(from.LineRef(from.Count()));
        if (top.Kind != ukCursor || top.Chained) break;
        from.DeleteLine(from.Count());
    }
    if (from.Count() == 0) return false;
    const int inverseStart = inverse ? inverse->Count() : 0;
    if (inverse) AppendRecord(*inverse, PlaceNow());
    bool replayed = false;
    while (from.Count() > 0) {
        const int index = from.Count();
        const TUndoRecord rec = DecodeUndoRecord(from.LineRef(index));
        const int stored = StoredLinesOf(rec);
        if (stored > index - 1) {
            // The step lost its oldest lines (a journal trimmed by entries):
            // what is left cannot be put back faithfully.
            from.Clear();
            break;
        }
        const TLineSpan span = SpanOf(rec);
        const int countBefore = Lines.Count();
        std::vector<TText> old;
        if (inverse && ChangesText(rec)) old = TextLines(span.first, span.last);
        if (!ReplayRecord(*this, rec, StoredLines(from, index, stored))) break;
        from.DeleteLines(index - stored, stored + 1);
        replayed = true;
        if (inverse && ChangesText(rec)) {
            const int newLines = std::max(0, static_cast<int>(old.size()) + Lines.Count() - countBefore);
            JournalReplaced(*inverse, span.first, old, newLines, true);
        }

        CurX = std::clamp(rec.A.x, 0, MaxCursorColumn);
        CurY = std::clamp(rec.A.y, 1, std::max(Lines.Count(), 1));
        if (rec.Kind == ukPlace) {
            Block = TRect(rec.B, rec.C);
            ColumnBlock = rec.Column;
            BlockShown = rec.Shown;
        } else {
            UnmarkBlock();
        }
        WorkLine = Lines.GetLine(CurY);
        Modified = true;
        LastUndoKind = tkNone;
        if (!rec.Chained) break;
    }
    // Nothing replayed: the inverse step's head goes again.
    if (inverse && !replayed) inverse->DeleteLines(inverseStart + 1, inverse->Count() - inverseStart);
    return replayed;
}
