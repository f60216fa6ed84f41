// The update cycle: operations request work with flags, DoUpdate carries it
// out once (scrolling, repaint, scroll bars, indicator, command states).

#include <algorithm>
#include <cstdlib>

#include "document/columnlimits.h"
#include "editor/drawnrows.h"
#include "editor/editorview.h"
#include "document/documentstate.h"
#include "editor/indicator.h"
#include "system/charset.h"
#include "system/cp866.h"
#include "text/unicode.h"
#include "ui/program.h"
#include "ui/scrollbar.h"
#include "state/config.h"
#include "state/globals.h"
#include "text/linestore.h"

void TMessageEditor::Lock() { ++LockCount; }

void TMessageEditor::Unlock() {
    if (LockCount == 0) return;
    if (--LockCount == 0) DoUpdate();
}

void TMessageEditor::Update(std::uint8_t flags) {
    UpdateFlags |= flags;
    if (LockCount == 0) DoUpdate();
}

// The scrolling policy: vertical moves scroll line by line, horizontal ones
// jump so that 8 columns of room are left; ufCenter puts a far target in
// the middle of the window.
void TMessageEditor::KeepCursorInView() {
    const bool center = (UpdateFlags & ufCenter) != 0;
    const int width = size.x;
    const int height = size.y;
    if (Doc.CurY < 1) Doc.CurY = 1;
    if (Doc.CurY - 1 < DeltaY) {
        DeltaY = static_cast<int>(center ? std::max(0, Doc.CurY - height / 2) : Doc.CurY - 1);
        UpdateFlags |= ufView;
    }
    if (DeltaY + height < Doc.CurY) {
        DeltaY = static_cast<int>(center ? std::max(0, Doc.CurY - height / 2) : Doc.CurY - height);
        UpdateFlags |= ufView;
    }
    if (Doc.CurX < 0) Doc.CurX = 0;
    if (Doc.CurX < DeltaX) {
        DeltaX = static_cast<int>(center ? std::max(0, Doc.CurX - width / 2) : Doc.CurX);
        UpdateFlags |= ufView;
    }
    if (Doc.CurX >= DeltaX + width) {
        DeltaX = static_cast<int>(center ? std::max(0, Doc.CurX - width / 2) : Doc.CurX - width + 8);
        UpdateFlags |= ufView;
    }
}

TMessageEditor::TRowSpan TMessageEditor::MoveDrawnRows() {
    const int by = DeltaY - DrawnDelta.y;
    if (DeltaX != DrawnDelta.x || !MoveShownRows(by)) return {};
    const TRowSpan drawn = by > 0 ? TRowSpan{size.y - by + 1, size.y} : TRowSpan{1, -by};
    for (int row = drawn.first; row <= drawn.last; ++row) DrawLine(DeltaY + row, row);
    return drawn;
}

void TMessageEditor::DoUpdate() {
    ++LockCount;
    // What the document changed on its own is drawn with the rest.
    UpdateFlags |= Doc.TakeChanges();
    if (UpdateFlags != 0) {
        // Asked for by the operation, or offsets it set itself (a page, a
        // jump): every row is drawn again; a scroll that follows the cursor,
        // or the wheel's, moves the rows that stay.
        const bool offsetsSetElsewhere = TPoint{DeltaX, DeltaY} != DrawnDelta && !(UpdateFlags & ufScroll);
        bool wholeAsked = (UpdateFlags & ufView) != 0 || offsetsSetElsewhere;
        if (UpdateFlags & ufLeftEdge) DeltaX = 0;
        // Equal ends make no block: normalised here, so drawing only reads.
        if (Doc.Block.a == Doc.Block.b) Doc.UnmarkBlock();
        KeepCursorInView();
        if (DeltaX != DrawnDelta.x || DeltaY != DrawnDelta.y) UpdateFlags |= ufView;
        SetCursor(Doc.CurX - DeltaX, Doc.CurY - DeltaY - 1);
        // The highlights drawn for the old cursor position move with it: the
        // current line's on the rows the cursor left and entered, the
        // current column's band on every row.
        // A word the cursor was typing is judged once it leaves, and the
        // one it enters is no longer: both rows are drawn again.
        const bool spellMoved = SpellMarksShown() && TPoint{Doc.CurX, Doc.CurY} != HighlightedAt;
        const bool lineMoved = EditorOptions.LineHighlight && Doc.CurY != HighlightedAt.y;
        const bool rowLeft = lineMoved || (spellMoved && Doc.CurY != HighlightedAt.y);
        if (EditorOptions.ColumnHighlight && Doc.CurX != HighlightedAt.x) wholeAsked = true;
        // Rows away from the cursor change too when the block does, and when
        // the text's length does (which lines are the closing ones).
        const TDrawnFor drawnFor{Doc.Block, Doc.ColumnBlock, Doc.BlockShown, Lines.Count()};
        if (drawnFor.lineCount != DrawnFor.lineCount) wholeAsked = true;
        const TRowSpan moved = !wholeAsked && (UpdateFlags & ufView) ? MoveDrawnRows() : TRowSpan{};
        if (wholeAsked || ((UpdateFlags & ufView) && moved.Empty())) {
            DrawView();
        } else {
            // The rows the move brought in are drawn already.
            const auto drawLine = [this, &moved](int line) {
                const int row = line - DeltaY;
                if (row >= 1 && row <= size.y && !moved.Holds(row)) DrawLine(line, row);
            };
            if (rowLeft) drawLine(HighlightedAt.y);
            if (rowLeft || spellMoved || (UpdateFlags & ufLine)) drawLine(Doc.CurY);
            if (drawnFor != DrawnFor)
                for (int line = DeltaY + 1; line <= DeltaY + size.y; ++line)
                    if (!SameBlockCells(DrawnFor, drawnFor, line, line == Doc.CurY || line == HighlightedAt.y))
                        drawLine(line);
        }
        DrawnFor = drawnFor;
        DrawnDelta = TPoint{DeltaX, DeltaY};
        HighlightedAt = TPoint{Doc.CurX, Doc.CurY};
        if (HScrollBar) HScrollBar->SetParams(Doc.CurX, 0, MaxCursorColumn, 2, 1);
        // Also keeps WorkLine with the cursor for a store of it that follows.
        Doc.FollowCursorLine();
        CharUnderCursor = Doc.CurX < static_cast<int>(WorkLine.size()) ? BaseOf(WorkLine[Doc.CurX]) : 0;
        if (VScrollBar)
            VScrollBar->SetParams(std::max(Doc.CurY - 1, 0), 0, std::max(Lines.Count() - 1, 0), size.y, 1);
        if (Indicator) {
            // A CP866 message shows the code page's codes, as on DOS.
            const int cp866 = IsCp866(MessageCharset) ? Cp866ByteOf(CharUnderCursor) : -1;
            Indicator->SetValue(Doc.CurX, Doc.CurY, Doc.Modified, Doc.ColumnBlock, Doc.EditMode,
                                cp866 >= 0 ? static_cast<std::uint32_t>(cp866) : CharUnderCursor, cp866 < 0);
        }
        if (GetState(sfActive)) UpdateCommands();
        UpdateFlags = 0;
    }
    --LockCount;
}

void TMessageEditor::EditRefused() {
    if (Application) Application->Bell();
}
