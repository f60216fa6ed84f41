#pragma once

// TDesktop: the group holding the windows, above its background. It moves
// between windows on cmNext/cmPrev and follows the program's size.

#include <cstdint>

#include "ui/background.h"
#include "ui/group.h"

class TDesktop : public TGroup {
public:
    explicit TDesktop(const TRect& bounds);

    // Builds the background; override for another one (nullptr: none).
    virtual TBackground* InitBackground(const TRect& bounds);

    void HandleEvent(TEvent& event) override;

    TBackground* background = nullptr;  // owned as a subview
};

// The pattern the default background fills with (light shade).
constexpr std::uint8_t kDesktopPattern = 0xB0;
