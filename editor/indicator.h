#pragma once

// The position indicator on the editor window's bottom frame line: the
// modified mark, line:column (the colon always in cell 6), the editing mode
// and the code of the character under the cursor: its CP866 code in a CP866
// message, its Unicode code point (U+0456) in any other. Clicking its parts asks
// for Go to line, the block mode toggle and the ASCII table.

#include <cstdint>

#include "ui/view.h"

class TPositionIndicator : public TView {
public:
    explicit TPositionIndicator(const TRect& bounds);

    // Stores the values and redraws when any of them changed.
    void SetValue(std::int32_t column, std::int32_t line, bool modified, bool columnBlock,
                  std::uint8_t editMode, std::uint32_t charCode, bool unicode);

    void Draw() override;
    const TPalette& GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    // Redraws when dragging starts or ends: the look follows the frame's.
    void SetState(std::uint16_t aState, bool enable) override;

    std::int32_t Line = 0;       // 1-based, as last handed over
    std::int32_t Column = 0;     // 0-based
    std::uint32_t CharCode = 0;  // 0 beyond the line's end
    bool Unicode = false;        // CharCode is a code point, not a CP866 code
    bool Modified = false;
    std::uint8_t EditMode = 1;
    bool ColumnBlock = false;
};
