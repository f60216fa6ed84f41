/*
 * Provides the single-choice form of a cluster, where pressing an item or moving to it stores its
 * index.
 */
#include "ui/radiobuttons.h"

namespace {
constexpr std::uint8_t kBullet = 0x07;
}  // namespace

void TRadioButtons::Draw() { DrawBox(" ( ) ", kBullet, 2); }

bool TRadioButtons::Mark(int item) { return item == value; }

void TRadioButtons::Press(int item) { value = static_cast<std::uint16_t>(item); }

void TRadioButtons::MovedTo(int item) { value = static_cast<std::uint16_t>(item); }

void TRadioButtons::SetData(const void* rec) {
    TCluster::SetData(rec);
    // An index past the last item leaves the cursor alone.
    if (value < ItemCount()) sel = value;
}
