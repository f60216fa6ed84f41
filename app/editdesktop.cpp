#include "app/editdesktop.h"

#include "document/editwindow.h"

TEditDesktop::TEditDesktop(const TRect& bounds) : TDesktop(bounds) {
    growMode = gfGrowAll;
    Window = new TEditWindow(GetExtent());
    Insert(Window);
}
