#pragma once

// Where the Colors dialog stood when it was last confirmed: the focused
// group and, for each group, its focused item. It is taken only when the
// dialog's data is taken back (it did not end with cmCancel) and shown
// again the next time the dialog opens on a group list of the same length.

#include <vector>

struct TColorIndex {
    int groupIndex = 0;
    std::vector<int> colorIndex;  // one per group; empty before the first time
};

// The program-wide record.
extern TColorIndex ColorIndexes;
