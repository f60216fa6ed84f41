#pragma once

// THeaderView: four rows above the text showing the message's area, who it
// is from and to (with their addresses) and its subject, as the header
// block of the message file gave them. It has no palette: every cell takes
// application palette entry HeaderColorEntry directly. The editor shows and
// hides it (TMessageEditor::SetHeaderVisible).

#include "document/documentstate.h"
#include "ui/view.h"

class THeaderView : public TView {
public:
    explicit THeaderView(const TRect& bounds);
    ~THeaderView() override;

    void Draw() override;

    static constexpr int HeaderColorEntry = 80;
    static constexpr int ValueColumn = 8;
    static constexpr int AddressColumn = 48;
    static constexpr int Rows = 4;
};

