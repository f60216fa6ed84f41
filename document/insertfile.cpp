#include "document/insertfile.h"

#include <algorithm>

#include "document/clipboard.h"
#include "document/editordialog.h"
#include "document/uuencode.h"
#include "document/document.h"
#include "document/messagefile.h"
#include "system/charset.h"
#include "system/files.h"
#include "state/globals.h"
#include "state/goldedcfg.h"
#include "text/linestore.h"
#include "text/strutil.h"

namespace {

const std::string CrLf = "\r\n";

// The chosen file's bytes. A file that cannot be read gives the editor's
// read error; one too large for a paste is refused before anything is
// written.
bool ReadInsertedFile(const std::string& name, std::string& data) {
    if (!ReadFileHead(name, TransferLimit + 1, data)) {
        std::string shown = name;
        RunEditorDialog(dlgReadError, &shown);
        return false;
    }
    if (data.size() > TransferLimit) {
        data.clear();
        RunEditorDialog(dlgOutOfMemory);
        return false;
    }
    return true;
}

}  // namespace

std::string ImportFramedText(const std::string& data, const std::string& path, const std::string& beginTemplate,
                             const std::string& endTemplate) {
    std::size_t replaced = 0;
    std::string body = DecodeByContent(data, MessageCharset, false, replaced);
    SoftCrAsLatinH(body);
    return SubstFileName(beginTemplate, path) + CrLf + body + CrLf + SubstFileName(endTemplate, path) + CrLf;
}

// The file as whole lines in front of the cursor's line, framed by the
// import lines and marked as the block. A refused paste leaves the cursor
// and the block's mode and display as they were too.
bool TDocument::InsertFramedFile(const std::string& name) {
    std::string data;
    if (!ReadInsertedFile(name, data)) return false;
    WorkLine = Lines.GetLine(CurY);
    if (!WriteClipboardFile(ImportFramedText(data, name, ImportBegin, ImportEnd))) return false;
    EndTypingGroup();
    const std::int16_t oldX = CurX;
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
    if (!ReadInsertedFile(name, data)) return false;
    WorkLine = Lines.GetLine(CurY);
    if (!WriteClipboardFile(EncodeUue(data, name))) return false;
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
