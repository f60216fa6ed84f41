// Painting the text: each row is built in layers of application palette
// entries (normal text, characters, line class and text styles, misspelt
// words, block, current line, current column) and mapped to attributes at
// the end; the misspelt words' underline is a style of the cells.

#include <algorithm>
#include <array>
#include <span>

#include "editor/editorview.h"
#include "document/blockranges.h"
#include "document/highlight.h"
#include "ui/drawbuffer.h"
#include "ui/program.h"
#include "state/config.h"
#include "state/globals.h"
#include "text/linestore.h"
#include "text/text.h"

namespace {

enum : std::uint8_t {
    SelectedTextEntry = 77,
    CurrentLineEntry = 78,
    CurrentColumnEntry = 79,
    CurrentLineSelectedEntry = 94,
};

// The attribute at an absolute entry of the application palette. Without a
// program (or with an empty palette) the entry number itself comes back,
// which is what tests compare.
std::uint8_t AppColor(std::uint8_t entry) {
    if (!Application || Application->appPalette.Empty()) return entry;
    if (entry > Application->appPalette.Size()) return kErrorAttr;
    return Application->appPalette[entry];
}

// Sets cells [from, to) of the row (text columns, scrolled by deltaX) to entry.
void FillColumns(std::array<std::uint8_t, kMaxViewWidth>& entries, int width, int deltaX, const TLineRange& range,
                 std::uint8_t entry) {
    const int from = std::max(range.from - deltaX, 0);
    const int to = std::min(range.to - deltaX, width);
    for (int i = from; i < to; ++i) entries[static_cast<std::size_t>(i)] = entry;
}

}  // namespace

void TMessageEditor::Draw() {
    for (int row = 1; row <= size.y; ++row) DrawLine(DeltaY + row, row);
}

const TPalette& TMessageEditor::GetPalette() const {
    static const TPalette palette{6, 7};
    return palette;
}

void TMessageEditor::DrawLine(int line, int row) {
    const int width = std::min(size.x, kMaxViewWidth - 1);
    if (width <= 0) return;
    // The row is built in the view's own buffer: every cell of it is set
    // below, so none needs clearing first.
    TDrawBuffer& buf = rowCells_;
    std::array<std::uint8_t, kMaxViewWidth> entries;
    std::fill(entries.begin(), entries.begin() + width, NormalTextEntry);

    const TText* text = line <= Lines.Count() ? &Lines.LineRef(line) : nullptr;
    const int shown = text ? std::clamp(static_cast<int>(text->size()) - DeltaX, 0, width) : 0;
    for (int i = 0; i < shown; ++i) buf[i] = TCell{(*text)[static_cast<std::size_t>(DeltaX + i)], 0, 0};
    for (int i = shown; i < width; ++i) buf[i] = TCell{U' ', 0, 0};
    if (text) {
        // A wide character halved by the window's edges shows as a blank:
        // its other half would fall outside the view.
        if (shown > 0 && buf[0].ch == WideTail) buf[0].ch = U' ';
        if (shown > 0 && shown == width && DeltaX + shown < static_cast<int>(text->size()) &&
            (*text)[static_cast<std::size_t>(DeltaX + shown)] == WideTail)
            buf[shown - 1].ch = U' ';
        const std::span<std::uint8_t> rowEntries(entries.data(), static_cast<std::size_t>(width));
        HighlightRow(*text, DeltaX, line, Lines.Count(), rowEntries);
        MarkMisspelt(line, *text, width, buf, rowEntries);

        if (Doc.BlockShown && Doc.BlockMarked())
            FillColumns(entries, width, DeltaX, BlockLineRange(Doc.Block, Doc.ColumnBlock, line), SelectedTextEntry);
        if (EditorOptions.LineHighlight && row == Doc.CurY - DeltaY) {
            std::fill(entries.begin(), entries.begin() + width, CurrentLineEntry);
            if (Doc.BlockMarked())
                FillColumns(entries, width, DeltaX, BlockLineRange(Doc.Block, false, line), CurrentLineSelectedEntry);
        }
    }
    const int column = Doc.CurX - DeltaX;
    if (EditorOptions.ColumnHighlight && column >= 0 && column < width)
        entries[static_cast<std::size_t>(column)] = CurrentColumnEntry;

    // Entries come in runs: each run's colour is looked up once.
    std::uint8_t entry = entries[0], color = AppColor(entry);
    for (int i = 0; i < width; ++i) {
        if (entries[static_cast<std::size_t>(i)] != entry) {
            entry = entries[static_cast<std::size_t>(i)];
            color = AppColor(entry);
        }
        buf[i].attr = color;
    }
    WriteLine(0, row - 1, width, 1, buf);
}
