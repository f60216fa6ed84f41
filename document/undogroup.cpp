// Undo steps: the records one command journals are chained into one step
// behind a record of where the cursor and the block were before it.

#include "document/document.h"
#include "state/undojournal.h"
#include "text/linestore.h"

TUndoRecord TDocument::PlaceNow() const { return PlaceRecord({CurX, CurY}, Block.a, Block.b, ColumnBlock, BlockShown); }

bool TDocument::BeginUndoStep() {
    if (StepStart >= 0) return false;
    StepStart = UndoLog.Count();
    StepPlace = PlaceNow();
    return true;
}

void TDocument::EndUndoStep() {
    if (StepStart < 0) return;
    const int start = StepStart;
    StepStart = -1;
    if (UndoLog.Count() <= start) return;
    if (!HoldsChange(UndoLog, start + 1)) {
        // Only where the cursor stood (a typing group closed): no step.
        UndoLog.DeleteLines(start + 1, UndoLog.Count() - start);
        return;
    }
    RedoLog.Clear();
    // A full journal takes the step without its head: the step's records
    // still chain to one another and Undo leaves the block unmarked.
    if (UndoLog.InsertLine(start + 1, EncodeUndoRecord(StepPlace)))
        ChainRecordsAfter(UndoLog, start + 1);
    else
        ChainRecordsAfter(UndoLog, FirstRecordAfter(UndoLog, start));
    TrimUndoJournal();
}

void TDocument::SealUndoStep() {
    if (StepStart < 0) return;
    EndUndoStep();
    StepStart = UndoLog.Count();
    StepPlace = PlaceNow();
}
