#include "app/editdesktop.h"

#include "app/editwindow.h"

TEditDesktop::TEditDesktop(const TRect& bounds) : TDesktop(bounds) {
    // Grows with the screen; its origin stays at the top-left corner.
    growMode = gfGrowHiX | gfGrowHiY;
    Window = new TEditWindow(GetExtent());
    Insert(Window);
}
