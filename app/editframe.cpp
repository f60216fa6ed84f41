/*
 * Hands the frame one shared palette, built on the first call.
 */
#include "app/editframe.h"

const TPalette& TEditFrame::GetPalette() const {
    static const TPalette palette{1, 1, 2, 8, 3};
    return palette;
}
