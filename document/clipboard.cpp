/*
 * Turns a block of lines into transfer text and back, and moves that text to and from the
 * clipboard file or the desktop's tool. BlockClipboardText builds the text, cutting lines with
 * Columns; the way back goes through ReadClipboardLine, one line a call. WinClipboard is looked at
 * on each user copy or paste, and the desktop tool is searched for anew each time, so nothing
 * about it is remembered between calls. A failed transfer shows its message here and returns
 * false, so callers need not report it again; a missing file or an empty clipboard gives a silent
 * false on reading.
 */
#include "document/clipboard.h"

#include <algorithm>
#include <utility>

#include "document/editordialog.h"
#include "system/charset.h"
#include "system/cp866.h"
#include "document/document.h"
#include "system/clipboardtool.h"
#include "system/environment.h"
#include "system/files.h"
#include "state/globals.h"
#include "state/undojournal.h"
#include "text/linestore.h"
#include "text/strutil.h"
#include "text/unicode.h"

bool OutOfMemory() {
    RunEditorDialog(dlgOutOfMemory);
    return false;
}

namespace {

// The editor's message for a desktop clipboard tool that did not do its
// work; true when the outcome was a success (or an empty clipboard).
bool ReportDesktopOutcome(TClipboardOutcome outcome, const std::string& program) {
    std::string what = BaseName(program);
    switch (outcome) {
    case TClipboardOutcome::Ok:
    case TClipboardOutcome::Empty: return true;
    case TClipboardOutcome::TooLarge: return OutOfMemory();
    case TClipboardOutcome::Failed: what += " failed"; break;
    case TClipboardOutcome::TimedOut: what += " did not answer"; break;
    }
    RunEditorDialog(dlgClipboardError, &what);
    return false;
}

// The desktop's tool; its absence (it went away since the start) is
// reported.
std::optional<TClipboardTool> DesktopTool() {
    std::optional<TClipboardTool> tool = FindClipboardTool();
    // The text has no path in it, so BaseName leaves it whole and the dialog is handed "desktop
    // clipboard failed".
    if (!tool) ReportDesktopOutcome(TClipboardOutcome::Failed, "desktop clipboard");
    return tool;
}

}  // namespace

// A paste as lists of pieces, checked against the line store before the
// text is touched.
std::vector<TText> SplitClipboardText(const TText& buf) {
    std::vector<TText> pieces;
    std::size_t pos = 0;
    TText text;
    bool more = true;
    while (more) {
        more = ReadClipboardLine(buf, pos, text);
        pieces.push_back(std::move(text));
        if (pos >= buf.size()) break;
    }
    return pieces;
}

TText Columns(const TText& s, int from, int to) {
    from = CharStartAt(s, std::max(from, 0));
    // With a wide character in columns 2 and 3, from 3 moves back to 2 and to 3 moves on to 4, so
    // either edge takes both columns.
    if (!IsCharStart(s, to)) ++to;
    // substr throws when it starts past the end, so a line that ends left of the block must leave
    // here.
    if (to <= from || from >= static_cast<int>(s.size())) return {};
    return s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

TText BlockClipboardText(const TLineStore& lines, const TRect& block, bool column) {
    static const TText noLine;
    TText out;
    for (int y = block.a.y; y <= block.b.y; ++y) {
        // A block may reach past the text's last line: empty lines there.
        const TText& line = y >= 1 && y <= lines.Count() ? lines.LineRef(y) : noLine;
        if (column) {
            // For columns 2 to 5 the line "abc" gives "c" and two blanks; a line too short to
            // reach the block gives three blanks, which keeps the rectangle's rows aligned.
            out += PadRight(Columns(line, block.a.x, block.b.x), block.b.x - block.a.x) + ClipboardLineEnd;
        } else if (y == block.a.y && y == block.b.y) {
            out += Columns(line, block.a.x, block.b.x);
        } else if (y == block.a.y) {
            out += Columns(line, block.a.x, static_cast<int>(line.size())) + ClipboardLineEnd;
        } else if (y == block.b.y) {
            // A block ending at column 0 adds nothing here, so the text then ends with the
            // previous line's CR LF.
            out += Columns(line, 0, block.b.x);
        } else {
            out += line + ClipboardLineEnd;
        }
    }
    return out;
}

bool ReadClipboardLine(const TText& buf, std::size_t& pos, TText& text) {
    if (pos >= buf.size()) {
        text.clear();
        return false;
    }
    std::size_t end = pos;
    while (end < buf.size() && buf[end] != U'\r' && buf[end] != U'\n') ++end;
    text.assign(buf, pos, end - pos);
    // Done on the copy, after the end was found: pos keeps counting in buf, zeros included.
    std::erase(text, U'\0');
    pos = end;
    if (pos == buf.size()) return false;
    // In "a\r\n\nb" the first call moves pos from 1 to 3, past the pair; the next finds the lone
    // LF and returns an empty line.
    const bool crLf = buf[pos] == U'\r' && pos + 1 < buf.size() && buf[pos + 1] == U'\n';
    pos += crLf ? 2 : 1;
    return true;
}

bool WriteClipboardFile(const TText& text) {
    std::size_t unmapped = 0;
    std::string bytes = Cp866FromText(text, &unmapped);
    // UTF-8 too when CP866 would read back as UTF-8 (box characters before
    // letters can look like it).
    TUtf8Scan scan;
    scan.Feed(bytes);
    // The check takes the same default charset and flag as DecodeByContent in ReadClipboardFile;
    // change them together, or a file may be read back in another charset than it was written in.
    if (unmapped > 0 || ContentCharset(Cp866Charset, false, scan) != Cp866Charset) bytes = Utf8FromText(text);
    std::string name = ClipboardFileName();
    switch (WriteFileSafely(name, bytes, TFileKind::Private)) {
    case TWriteResult::Ok:
        return true;
    case TWriteResult::CreateFailed:
        RunEditorDialog(dlgCreateError, &name);
        return false;
    case TWriteResult::WriteFailed:
        RunEditorDialog(dlgWriteError, &name);
        return false;
    }
    return false;
}

bool ReadClipboardFile(TText& out) {
    out.clear();
    std::string name = ClipboardFileName();
    if (!FileExists(name, TFileKind::Private)) return false;
    std::string bytes;
    if (!ReadFileBytes(name, bytes, TFileKind::Private)) {
        RunEditorDialog(dlgReadError, &name);
        return false;
    }
    std::size_t replaced = 0;
    out = DecodeByContent(bytes, Cp866Charset, false, replaced);
    return true;
}

bool WriteBlockToClipboardFile(const TLineStore& lines, const TRect& block, bool column) {
    const TText text = BlockClipboardText(lines, block, column);
    // The size counts padding and line ends: a column block 98 wide takes 100 characters a row, so
    // 650 rows just fit and 651 are refused.
    if (text.size() > TransferLimit) return OutOfMemory();
    return WriteClipboardFile(text);
}

bool PutUserClipboard(const TText& text) {
    if (!WinClipboard) {
        return WriteClipboardFile(text);
    }
    const std::optional<TClipboardTool> tool = DesktopTool();
    if (!tool) return false;
    return ReportDesktopOutcome(PutDesktopText(*tool, text), tool->CopyPath);
}

bool TerminalTakesClipboard() { return !WinClipboard && EnvironmentValue("PALVOR_OSC52") != "0"; }

bool ReadUserClipboard(TText& out, bool forceFile) {
    out.clear();
    if (!WinClipboard || forceFile) {
        if (!ReadClipboardFile(out)) return false;
        if (out.size() <= TransferLimit) return !out.empty();
        // Emptied before the refusal, so the caller is not left with text over the limit.
        out.clear();
        return OutOfMemory();
    }
    const std::optional<TClipboardTool> tool = DesktopTool();
    if (!tool) return false;
    // An empty desktop clipboard counts as success in ReportDesktopOutcome; the test of out turns
    // it into false without a message.
    return ReportDesktopOutcome(GetDesktopText(*tool, TransferLimit, out), tool->PastePath) && !out.empty();
}

bool ReadClipboardHead(TText& out, std::size_t count) {
    out.clear();
    if (!WinClipboard) {
        if (!ReadClipboardFile(out)) return false;
    } else {
        const std::optional<TClipboardTool> tool = DesktopTool();
        if (!tool) return false;
        const TClipboardOutcome outcome = GetDesktopText(*tool, count, out);
        // TooLarge is no error here, as only the beginning is wanted; the other failures are
        // reported as usual.
        if (outcome != TClipboardOutcome::TooLarge && !ReportDesktopOutcome(outcome, tool->PastePath)) return false;
    }
    // The file is read whole whatever count is, so the cut has to be made here.
    if (out.size() > count) out = TextPrefix(out, count);
    return !out.empty();
}
