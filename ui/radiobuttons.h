#pragma once

// TRadioButtons: exactly one item is chosen; the 16-bit value is its index.
// Moving the cursor onto an item chooses it.

#include "ui/cluster.h"

class TRadioButtons : public TCluster {
public:
    using TCluster::TCluster;

    void Draw() override;
    bool Mark(int item) override;
    void Press(int item) override;
    void MovedTo(int item) override;
    void SetData(const void* rec) override;
};
