#pragma once

// The desktop's background: the whole area filled with one pattern
// character in colour 1.

#include <cstdint>

#include "ui/view.h"

class TBackground : public TView {
public:
    TBackground(const TRect& bounds, std::uint8_t pattern);

    void Draw() override;
    const TPalette& GetPalette() const override;

    std::uint8_t pattern;
};
