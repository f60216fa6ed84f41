#pragma once

// Loading and saving the message file, without any user interface: the
// functions change the program-wide text (Lines and the other two line
// stores), CurFileName, WriteTearline, MessageLineEnd, MessageCharset and
// IncompleteSource, and return what happened, so the editor view shows the
// messages and keeps its own fields (FileName, Modified, the block) in step.
//
// The file is read in pieces, in its character set (ChosenCharset, which
// the content may overrule, see ContentCharset) decoded into text with
// nothing replaced: CR LF, a lone CR or a lone LF ends a line, a tab reads
// as one blank, 1Ah ends the text, a line keeps at most
// TLineStore::MaxLineLength columns, the text at most MaxTextLines lines
// and 16 MiB of the file's bytes. It is written back in the same set with
// the line end its first line had (LF when it had none), so a file from a
// Unix mail reader goes back as it came, byte for byte.

#include <cstddef>
#include <string>

#include "document/documentstate.h"
#include "text/text.h"
#include "text/textreader.h"

inline constexpr const char* Tearline = "--- Palvor v1.60";
// The program-identification kludge line, 21 bytes.
inline constexpr const char* MsgPidKludge = "\x01MSGPID: Palvor v1.60";

// How every line of the text ends when it is written (MessageLineEnd), the
// set it is written in (MessageCharset) and the file it was not loaded from
// completely (IncompleteSource): document/documentstate.h.

// Refused: the save would have gone through a link that another user may
// have planted (RefusedLink); the message says which.
enum class TFileError { None, Read, Write, Create, Refused };

// The editor's message for a file error, with the name put in: "Error
// reading file %s.", "Error writing file %s.", "Error creating file %s.".
std::string FileErrorMessage(TFileError error, const std::string& fileName);

struct TLoadResult {
    bool Loaded = false;   // false: the file could not be read and nothing changed
    TFileError Error = TFileError::None;
    int LinesLeftOut = 0;  // lines past what Lines can hold (or past 16 MiB), not loaded
    int LinesCut = 0;      // lines wider than a stored line, cut
    int EndMarkLine = 0;   // the line of a 1Ah that more bytes followed; 0: none
    bool Complete = true;  // nothing of the file was left out, cut or replaced
    // For the user when not empty: the read error, or what was left out,
    // cut or replaced.
    std::string Message;
};

// Loads the message file fileName (a full path) into Lines: the three line
// stores are emptied first, WriteTearline is set (false when an argument is
// exactly "/n"), a mail reader's tearline is replaced when it is true,
// CurFileName := fileName, MessageOnDisk := the file as it was read, and
// IncompleteSource := fileName when the load was not Complete, else empty.
// The load's Message also names a backup a cut-short save left (FoundBackup). An empty name gives a new text of one line
// holding a blank. When the file cannot be read, nothing at all changes.
// The caller clears the block and LastUndoKind, sets FileName and clears
// Modified when Loaded is true; the cursor is the caller's as well.
TLoadResult LoadFile(const std::string& fileName);

// The reading half of LoadFile for bytes in memory: Lines := the lines of a
// message file's bytes (as far as they fit), MessageLineEnd := its first
// line end, MessageCharset := the set they were read in.
TLoadResult LoadLines(const std::string& bytes);

// Whether saving to fileName replaces the file the text was not loaded
// from completely (IncompleteSource), so the user must agree first.
bool SaveLosesText(const std::string& fileName);

// Whether saving to fileName replaces a version of the file that someone
// else put there since it was loaded or last saved (MessageOnDisk), so the
// user must agree first.
bool SaveReplacesNewer(const std::string& fileName);

// The last line, then the one before it: a line beginning with "---"
// becomes Tearline. An empty text gets one empty line.
void ReplaceTearline();

// The bytes the text is saved as: the kludge line first when WriteTearline
// is false and no leading kludge line (01h ...) is a MSGPID one, then every
// line of Lines, each ended by MessageLineEnd, all in MessageCharset (a
// character it lacks in its closest form, see UnwritableCharacters). A line
// changed since the load (TLineStore::Changed) goes without the blanks at
// its end; an untouched one as it was read, so an unedited file saves byte
// for byte.
std::string MessageFileBytes();

// How many characters of the text the message's set has no form for
// (typed or pasted into a single-byte set); saving writes their closest
// forms ("?" when there is none), so the user is asked first.
std::size_t UnwritableCharacters();

struct TSaveResult {
    bool Written = false;
    bool NeedsName = false;  // SaveFile only: no name yet, the caller runs Save As
    TFileError Error = TFileError::None;
    std::string Message;     // the error message for the user, empty on success
};

// Writes the text to fileName without ever losing the file's old content:
// on failure the old file is as it was and nothing in the program changes.
// Never through a link RefusedLink names (Refused). Once written,
// MessageOnDisk := the file as it is now.
TSaveResult WriteFile(const std::string& fileName);

// Save: writes to CurFileName, or answers NeedsName when it is empty. The
// caller clears Modified when Written.
TSaveResult SaveFile();

// The writing half of Save As, after the name was chosen (and an existing
// file's overwrite confirmed): writes to fileName and, once written,
// CurFileName := fileName. A failed write leaves CurFileName as it was.
TSaveResult SaveFileAs(const std::string& fileName);

// The window's title in at most maxLength characters: CurFileName, followed
// by the character set in brackets when it is not CP866 ("golded.msg
// [UTF-8]"); a name too long for both is cut so that the set still shows.
std::string MessageTitle(std::size_t maxLength);

// The question asked before Save As overwrites an existing file; its three
// lines are separated by "\n" and meant to be shown centred.
std::string OverwritePromptText(const std::string& fileName);

// In a CP866 message byte 8Dh ("Н", U+041D) is FidoNet's soft line end,
// which would break the line the reader shows: inserted text gets the
// Latin "H" that looks the same. Text of other sets is left alone.
void SoftCrAsLatinH(TText& text);
