#pragma once

// TCheckBoxes: items that are ticked on and off one by one; bit i of the
// 16-bit value is item i (at most 16 items).

#include "ui/cluster.h"

class TCheckBoxes : public TCluster {
public:
    using TCluster::TCluster;

    void Draw() override;
    bool Mark(int item) override;
    void Press(int item) override;
};
