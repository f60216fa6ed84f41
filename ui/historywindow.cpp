/*
 * Builds the framed pop-up around a history viewer and reports its focused entry. The scroll bars
 * are made first because the viewer's constructor takes them and sets the horizontal range. The
 * viewer ends the modal run for keys, and the window itself does so for a click outside.
 */
#include "ui/historywindow.h"

#include "ui/historylist.h"

THistoryWindow::THistoryWindow(const TRect& bounds, THistoryId id) : TWindow(bounds, "", wnNoNumber) {
    flags = wfClose;
    auto* vBar = new TScrollBar(TRect(size.x - 1, 1, size.x, size.y - 1));
    // Lets the bar see keys that the focused viewer has left alone.
    vBar->options |= ofPostProcess;
    Insert(vBar);
    auto* hBar = new TScrollBar(TRect(2, size.y - 1, size.x - 2, size.y));
    hBar->options |= ofPostProcess;
    Insert(hBar);
    TRect r = GetExtent();
    // Keeps the viewer off the frame, whose right and bottom edges hold the bars.
    r.Grow(-1, -1);
    viewer = new THistoryViewer(r, hBar, vBar, id);
    Insert(viewer);
    viewer->Select();
}

const TPalette& THistoryWindow::GetPalette() const {
    static const TPalette palette{19, 19, 21, 24, 25, 19, 20, 19};
    return palette;
}

TText THistoryWindow::GetSelection() {
    if (viewer->Range == 0) return {};
    return viewer->ItemText(viewer->Focused, static_cast<int>(HistoryMaxLength));
}

void THistoryWindow::HandleEvent(TEvent& event) {
    // Tested before TWindow gets the event, and only during a modal run, as there is otherwise no
    // run to end.
    if (event.what == evMouseDown && GetState(sfModal) && !MouseInView(event.mouse.where)) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    TWindow::HandleEvent(event);
}
