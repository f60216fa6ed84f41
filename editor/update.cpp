// The update cycle: operations request work with flags, DoUpdate carries it
// out once (scrolling, repaint, scroll bars, indicator, command states).

#include <algorithm>

#include "document/editorview.h"
#include "editor/drawnrows.h"
#include "editor/indicator.h"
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
    if (CurY < 1) CurY = 1;
    if (CurY - 1 < DeltaY) {
        DeltaY = static_cast<std::int16_t>(center ? std::max(0, CurY - height / 2) : CurY - 1);
        UpdateFlags |= ufView;
    }
    if (DeltaY + height < CurY) {
        DeltaY = static_cast<std::int16_t>(center ? std::max(0, CurY - height / 2) : CurY - height);
        UpdateFlags |= ufView;
    }
    if (CurX < 0) CurX = 0;
    if (CurX < DeltaX) {
        DeltaX = static_cast<std::int16_t>(center ? std::max(0, CurX - width / 2) : CurX);
        UpdateFlags |= ufView;
    }
    if (CurX >= DeltaX + width) {
        DeltaX = static_cast<std::int16_t>(center ? std::max(0, CurX - width / 2) : CurX - width + 8);
        UpdateFlags |= ufView;
    }
}

void TMessageEditor::FollowCursorLine() {
    if (CurY >= 1 && CurY <= Lines.Count())
        WorkLine.assign(Lines.LineRef(CurY));
    else
        WorkLine.clear();
}

void TMessageEditor::DoUpdate() {
    ++LockCount;
    if (UpdateFlags != 0) {
        // Equal ends make no block: normalised here, so drawing only reads.
        if (Block.a == Block.b) UnmarkBlock();
        KeepCursorInView();
        SetCursor(CurX - DeltaX, CurY - DeltaY - 1);
        // The highlights drawn for the old cursor position move with it: the
        // current line's on the rows the cursor left and entered, the
        // current column's band on every row.
        const bool lineMoved = EditorOptions.LineHighlight && CurY != HighlightedAt.y;
        if (EditorOptions.ColumnHighlight && CurX != HighlightedAt.x) UpdateFlags |= ufView;
        // Rows away from the cursor change too when the block does, and when
        // the text's length does (which lines are the closing ones).
        const TDrawnFor drawnFor{Block, ColumnBlock, BlockShown, Lines.Count()};
        if (drawnFor.lineCount != DrawnFor.lineCount) UpdateFlags |= ufView;
        if (UpdateFlags & ufView) {
            DrawView();
        } else {
            const int leftRow = HighlightedAt.y - DeltaY;
            if (lineMoved && leftRow >= 1 && leftRow <= size.y) DrawLine(HighlightedAt.y, leftRow);
            if (lineMoved || (UpdateFlags & ufLine)) DrawLine(CurY, CurY - DeltaY);
            if (drawnFor != DrawnFor)
                for (int row = 1; row <= size.y; ++row) {
                    const int line = DeltaY + row;
                    if (!SameBlockCells(DrawnFor, drawnFor, line, line == CurY || line == HighlightedAt.y))
                        DrawLine(line, row);
                }
        }
        DrawnFor = drawnFor;
        HighlightedAt = TPoint{CurX, CurY};
        if (HScrollBar) HScrollBar->SetParams(CurX, 0, 255, 2, 1);
        // Also keeps WorkLine with the cursor for a store of it that follows.
        FollowCursorLine();
        CharUnderCursor =
            CurX < static_cast<int>(WorkLine.size()) ? static_cast<std::uint8_t>(WorkLine[CurX]) : 0;
        if (VScrollBar)
            VScrollBar->SetParams(std::max(CurY - 1, 0), 0, std::max(Lines.Count() - 1, 0), size.y, 1);
        if (Indicator) Indicator->SetValue(CurX, CurY, Modified, ColumnBlock, EditMode, CharUnderCursor);
        if (GetState(sfActive)) UpdateCommands();
        UpdateFlags = 0;
    }
    --LockCount;
}

void TMessageEditor::RefuseEdit() {
    if (Application) Application->Bell();
}
