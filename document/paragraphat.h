#pragma once

// The paragraph under the cursor, for the paragraph commands without a
// marked block, and a place in it that survives its reflow.

#include "text/geometry.h"
#include "text/text.h"

class TLineStore;

// Lines First..Last (1-based) of the paragraph around line y: the run of
// lines with y's quote prefix (or, like y, none) and text after it. Empty
// lines, lines with another prefix, kludges, taglines, tearlines and origin
// lines (as the highlighting sees them) end it. First = Last = 0 when line
// y is none of a paragraph's.
struct TParagraphLines {
    int First = 0;
    int Last = 0;
};
TParagraphLines ParagraphAt(const TLineStore& lines, int y);

// A place in a paragraph as the reflow keeps it: the number of the text's
// characters before it, and whether it stood on one. The reflow moves
// only blanks, so the characters keep their order.
struct TTextAnchor {
    int Before = 0;
    bool OnCharacter = false;
};
// The anchor of `at` in the paragraph's lines from `first`, their first
// `prefix` columns left out.
TTextAnchor AnchorOf(const TLineStore& lines, int first, int prefix, TPoint at);
// Where the anchor stands in lines first..last: on its character, or
// just behind the last character before it (on the first character when
// there is none).
TPoint PlaceOf(const TLineStore& lines, int first, int last, int prefix, TTextAnchor anchor);
