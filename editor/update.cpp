// The update cycle: operations request work with flags, DoUpdate carries it
// out once (scrolling, repaint, scroll bars, indicator, command states).

#include <algorithm>

#include "document/editorview.h"
#include "editor/indicator.h"
#include "platform/program.h"
#include "platform/scrollbar.h"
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

void TMessageEditor::DoUpdate() {
    ++LockCount;
    if (UpdateFlags != 0) {
        // Equal ends make no block: normalised here, so drawing only reads.
        if (Block.a == Block.b) UnmarkBlock();
        KeepCursorInView();
        SetCursor(CurX - DeltaX, CurY - DeltaY - 1);
        if (UpdateFlags & ufView)
            DrawView();
        else if (UpdateFlags & ufLine)
            DrawLine(CurY, CurY - DeltaY);
        if (HScrollBar) HScrollBar->SetParams(CurX, 0, 255, 2, 1);
        const std::string line = Lines.GetLine(CurY);
        CharUnderCursor = CurX < static_cast<int>(line.size()) ? static_cast<std::uint8_t>(line[CurX]) : 0;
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
