#include "editor/drawnrows.h"

#include "document/blockranges.h"

namespace {

bool Marked(const TRect& block) { return block.a.x != -1 && block.a.y != -1 && block.b.x != -1 && block.b.y != -1; }

// The columns drawn as block on `line`, and those of the current line's
// highlight (a stream block whether shown or not); empty ranges alike.
struct TBlockCells {
    TLineRange shown, current;
    friend bool operator==(const TBlockCells&, const TBlockCells&) = default;
};

TLineRange Normalised(TLineRange r) { return r.from < r.to ? r : TLineRange{}; }

TBlockCells CellsOf(const TDrawnFor& d, int line, bool current) {
    TBlockCells cells;
    if (!Marked(d.block)) return cells;
    if (d.blockShown) cells.shown = Normalised(BlockLineRange(d.block, d.columnBlock, line));
    if (current) cells.current = Normalised(BlockLineRange(d.block, false, line));
    return cells;
}

}  // namespace

bool SameBlockCells(const TDrawnFor& a, const TDrawnFor& b, int line, bool current) {
    return CellsOf(a, line, current) == CellsOf(b, line, current);
}
