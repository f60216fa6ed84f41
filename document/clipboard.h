#pragma once

// The clipboard: the file "Block.tmp" in the program directory, or the
// desktop clipboard in its place for what the user copies and pastes
// (WinClipboard), and the transfer text that block copy and paste build
// and take apart. The file is plain text, lines separated by CR LF, no
// header and no end mark: CP866 bytes when every character has a CP866
// form (as DOS programs wrote and read it), else UTF-8; it is read back by
// its content. The desktop holds the same text in UTF-8. The document's
// block operations are members of TDocument (document/blockclipboard.cpp,
// document/block.cpp); these are the parts that work on the text alone,
// shared with the input line and the undo replay.

#include <cstddef>
#include <string>
#include <vector>

#include "text/geometry.h"
#include "text/text.h"

class TLineStore;


// The line end of the clipboard's text.
inline const TText ClipboardLineEnd = U"\r\n";

// Shows the out-of-memory message; false, for the refusal's return.
bool OutOfMemory();

// The most text one copy or paste carries, in characters (columns);
// larger blocks and clipboard files are refused with the out-of-memory
// message rather than cut.
inline constexpr std::size_t TransferLimit = 65000;

// The characters of s from column `from` up to column `to` (exclusive,
// 0-based), as far as s has them. An edge inside a wide character takes
// the whole character (from moves back onto it, to past its tail), so a
// column block never splits one.
TText Columns(const TText& s, int from, int to);

// The clipboard text of a block of lines. Pre: block ordered (a = start,
// b = end; for a column block a.x <= b.x and a.y <= b.y). A stream block
// joins its pieces with CR LF and has none after the last piece; a column
// block pads each piece to the block width and ends each with CR LF.
TText BlockClipboardText(const TLineStore& lines, const TRect& block, bool column);

// Takes the next line from buf at pos (0-based) and moves pos past its line
// end. CR LF, a lone CR and a lone LF each end one line; 0 characters are
// skipped; nothing is cut (a line too long for the text is the paste's to
// refuse). Returns whether a line end was consumed (more text follows,
// possibly an empty last line).
bool ReadClipboardLine(const TText& buf, std::size_t& pos, TText& text);

// A paste as its lines (see ReadClipboardLine), to be checked against the
// line store before the text is touched.
std::vector<TText> SplitClipboardText(const TText& buf);

// Writes text as the whole clipboard file: in CP866 when every character
// has a CP866 form, else in UTF-8. On failure shows the editor's
// error message for the file and returns false.
bool WriteClipboardFile(const TText& text);

// Reads the whole clipboard file. False when there is none (no message) or
// it cannot be read (message shown); out is empty then.
bool ReadClipboardFile(TText& out);

// Writes the text of a block (see BlockClipboardText) as the clipboard
// file, for work that only goes through the file. A block larger than the
// transfer limit is refused with the out-of-memory message.
bool WriteBlockToClipboardFile(const TLineStore& lines, const TRect& block, bool column);

// Puts text on the clipboard the user copies to: the desktop clipboard
// with WinClipboard, else the clipboard file. A failure shows the editor's
// message and returns false; the old clipboard stays then.
bool PutUserClipboard(const TText& text);

// Whether what goes into the clipboard file is offered to the terminal as
// well (OSC 52), for a clipboard beyond this machine (over ssh, in tmux):
// without a desktop clipboard, unless PALVOR_OSC52 is "0".
bool TerminalTakesClipboard();

// The clipboard's text: the desktop clipboard with WinClipboard unless
// forceFile, else the clipboard file. False when it holds none (no
// message), or with the editor's message when it cannot be read or is
// larger than the transfer limit.
bool ReadUserClipboard(TText& out, bool forceFile);

// The first `count` characters of the clipboard's text (the desktop
// clipboard with WinClipboard, else the file), for a field that takes
// just a line of it. False when it holds none or cannot be read (message
// shown then).
bool ReadClipboardHead(TText& out, std::size_t count);
