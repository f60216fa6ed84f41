#include "app/clockview.h"

#include "ui/program.h"
#include "text/strutil.h"

// The edges are held by the limits on every side, so a drag can never put
// the clock into the outermost columns.
TClockView::TClockView(const TRect& bounds) : TView(bounds) { dragMode = dmLimitAll; }

std::string TClockView::FormatTime(int hour, int minute, int second) {
    return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

void TClockView::UpdateTime() {
    const TDateTime now = ProgramClock()();
    // Taken as an unsigned 16-bit difference, so the wrap from 59 to 0 and
    // the first call (LastSecond FFFFh) both count as a change.
    const auto passed = static_cast<std::uint16_t>(now.second - LastSecond);
    if (passed < Refresh) return;
    LastHour = static_cast<std::uint16_t>(now.hour);
    LastMinute = static_cast<std::uint16_t>(now.minute);
    LastSecond = static_cast<std::uint16_t>(now.second);
    TimeStr = FormatTime(now.hour, now.minute, now.second).substr(0, MaxTimeLength);
    DrawView();
}

void TClockView::Draw() {
    TDrawBuffer b;
    const std::uint8_t attr = MapColor(1);
    b.MoveChar(0, ' ', attr, size.x);
    b.MoveStr(1, TimeStr, attr);
    WriteLine(0, 0, size.x, 1, b);
}

void TClockView::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what != evMouseDown || !owner) return;
    TRect limits = owner->GetExtent();
    limits.a.x += 2;
    limits.b.x -= 2;
    TPoint min, max;
    SizeLimits(min, max);
    DragView(event, dragMode | dmDragMove, limits, min, max);
    ClearEvent(event);
}
