/*
 * Flips one bit of value per press; items past 15 stay unmarked and ignore presses.
 */
#include "ui/checkboxes.h"

void TCheckBoxes::Draw() { DrawBox(" [ ] ", 'X', 2); }

bool TCheckBoxes::Mark(int item) { return item < 16 && (value & (1u << item)) != 0; }

void TCheckBoxes::Press(int item) {
    if (item < 16) value = static_cast<std::uint16_t>(value ^ (1u << item));
}
