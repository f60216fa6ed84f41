#pragma once

// TEditDesktop: the program's own desktop group, inside the framework's
// desktop above the prompt line, holding the background and the editor
// window, which fills it.

#include "ui/desktop.h"

class TEditWindow;

class TEditDesktop : public TDesktop {
public:
    explicit TEditDesktop(const TRect& bounds);

    TEditWindow* Window = nullptr;  // owned as a subview
};
