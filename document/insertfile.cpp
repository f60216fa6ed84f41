#include "document/insertfile.h"

#include <algorithm>
#include <iterator>

#include "document/clipboard.h"
#include "document/editordialog.h"
#include "document/uuencode.h"
#include "document/document.h"
#include "document/messagefile.h"
#include "system/charset.h"
#include "system/cp866.h"
#include "system/files.h"
#include "state/globals.h"
#include "state/goldedcfg.h"
#include "text/linestore.h"
#include "text/strutil.h"
#include "text/unicode.h"

namespace {

// The chosen file's bytes, at most maxBytes of them. A file that cannot be
// read gives the editor's read error; a larger one is refused before
// anything is written.
bool ReadInsertedFile(const std::string& name, std::size_t maxBytes, std::string& data) {
    if (!ReadFileHead(name, maxBytes + 1, data)) {
        std::string shown = name;
        RunEditorDialog(dlgReadError, &shown);
        return false;
    }
    if (data.size() <= maxBytes) return true;
    data.clear();
    return OutOfMemory();
}

// The template with its first "@FILE" (any case) replaced by the bare name.
TText SubstFileName(const TText& templ, const std::string& path) {
    static constexpr char32_t Marker[] = U"@FILE";
    constexpr std::size_t length = std::size(Marker) - 1;
    for (std::size_t at = 0; at + length <= templ.size(); ++at) {
        std::size_t k = 0;
        while (k < length && (templ[at + k] == Marker[k] || templ[at + k] == LowerOf(Marker[k]))) ++k;
        if (k == length) return templ.substr(0, at) + TextFromCp866(BaseName(path)) + templ.substr(at + length);
    }
    return templ;
}

}  // namespace

TText ImportFramedText(const std::string& data, const std::string& path, const TText& beginTemplate,
                       const TText& endTemplate) {
    std::size_t replaced = 0;
    TText body = DecodeByContent(data, MessageCharset, false, replaced);
    SoftCrAsLatinH(body);
    return SubstFileName(beginTemplate, path) + ClipboardLineEnd + body + ClipboardLineEnd + SubstFileName(endTemplate, path) + ClipboardLineEnd;
}

// The file as whole lines in front of the cursor's line, framed by the
// import lines and marked as the block. A refused paste leaves the cursor
// and the block's mode and display as they were too.
bool TDocument::InsertFramedFile(const std::string& name) {
    std::string data;
    // A character takes up to four bytes in UTF-8; the text is measured
    // in characters once read.
    if (!ReadInsertedFile(name, TransferLimit * 4, data)) return false;
    WorkLine = Lines.GetLine(CurY);
    const TText text = ImportFramedText(data, name, ImportBegin, ImportEnd);
    if (text.size() > TransferLimit) return OutOfMemory();
    if (!WriteClipboardFile(text)) return false;
    EndTypingGroup();
    const int oldX = CurX;
    const bool oldColumn = ColumnBlock;
    const bool oldShown = BlockShown;
    CurX = 0;
    ColumnBlock = false;
    BlockShown = true;
    if (PasteClipboard(true, true)) return true;
    CurX = oldX;
    ColumnBlock = oldColumn;
    BlockShown = oldShown;
    return false;
}

// The file UU-encoded at the cursor column: the cursor's line is split
// there and the rest of it follows the "end" line. The encoded text is not
// left marked.
bool TDocument::InsertUueFile(const std::string& name) {
    std::string data;
    if (!ReadInsertedFile(name, TransferLimit, data)) return false;
    WorkLine = Lines.GetLine(CurY);
    if (!WriteClipboardFile(TextFromCp866(EncodeUue(data, name)))) return false;
    EndTypingGroup();
    const bool oldColumn = ColumnBlock;
    ColumnBlock = false;
    if (!PasteClipboard(true, true)) {
        ColumnBlock = oldColumn;
        return false;
    }
    UnmarkBlock();
    return true;
}
