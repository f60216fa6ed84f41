#pragma once

// TMinesStatus: the game's line on the bottom edge of its window: the best
// time while the game runs or is won, "You Lose" once it is lost. It draws
// blanks in the window's colour 1 and the text in its colour 6.

#include <cstdint>
#include <string>

#include "ui/view.h"

// " Min Time = 07 ": the best time in seconds, at least two digits.
std::string MinesTimeText(std::uint16_t best);
// The text after a mine was uncovered.
inline const std::string MinesLostText = "    You Lose   ";

class TMinesStatus : public TView {
public:
    TMinesStatus(const TRect& bounds, const std::string& text);

    void Draw() override;
    // Takes `text` cut to MaxTextLength; the caller redraws.
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }

    static constexpr std::size_t MaxTextLength = 20;

private:
    std::string text_;
};
