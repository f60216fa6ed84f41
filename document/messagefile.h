#pragma once

// Loading and saving the message file, without any user interface: the
// functions change the program-wide text (Lines and the other two line
// stores), CurFileName, WriteTearline and MessageLineEnd, and return what
// happened, so the editor view shows the messages and keeps its own fields
// (FileName, Modified, the block) in step.
//
// The file is read as raw CP866 bytes: CR LF, a lone CR or a lone LF ends a
// line, a tab reads as one blank, 1Ah ends the text, a line keeps at most
// TLineStore::MaxLineLength characters. It is written with the line end its
// first line had, so a file from a Unix mail reader goes back as it came.

#include <string>

#include "document/editorstate.h"
#include "text/textreader.h"

inline constexpr const char* Tearline = "--- Palvor v1.60";
// The program-identification kludge line, 21 bytes.
inline constexpr const char* MsgPidKludge = "\x01MSGPID: Palvor v1.60";

// How every line of the text ends when it is written (MessageLineEnd,
// document/editorstate.h): the first line end of the file last loaded.

enum class TFileError { None, Read, Write, Create };

// The editor's message for a file error, with the name put in: "Error
// reading file %s.", "Error writing file %s.", "Error creating file %s.".
std::string FileErrorMessage(TFileError error, const std::string& fileName);

struct TLoadResult {
    bool Loaded = false;   // false: the file could not be read and nothing changed
    TFileError Error = TFileError::None;
    int LinesLeftOut = 0;  // lines past what Lines can hold, not loaded
    int LinesCut = 0;      // lines longer than a stored line, cut
    // For the user when not empty: the read error, or what was cut.
    std::string Message;
};

// Loads the message file fileName (a full path) into Lines: the three line
// stores are emptied first, WriteTearline is set (false when an argument is
// exactly "/n"), a mail reader's tearline is replaced when it is true, and
// CurFileName := fileName. An empty name gives a new text of one line
// holding a blank. When the file cannot be read, nothing at all changes.
// The caller clears the block and LastUndoKind, sets FileName and clears
// Modified when Loaded is true; the cursor is the caller's as well.
TLoadResult LoadFile(const std::string& fileName);

// The reading half of LoadFile: Lines := the lines of a message file's
// bytes (as far as they fit), MessageLineEnd := its first line end.
TLoadResult LoadLines(const std::string& bytes);

// The last line, then the one before it: a line beginning with "---"
// becomes Tearline. An empty text gets one empty line.
void ReplaceTearline();

// The bytes the text is saved as: the kludge line first when WriteTearline
// is false and no leading kludge line (01h ...) is a MSGPID one, then every
// line of Lines, each ended by MessageLineEnd.
std::string MessageFileBytes();

struct TSaveResult {
    bool Written = false;
    bool NeedsName = false;  // SaveFile only: no name yet, the caller runs Save As
    TFileError Error = TFileError::None;
    std::string Message;     // the error message for the user, empty on success
};

// Writes the text to fileName without ever losing the file's old content:
// on failure the old file is as it was and nothing in the program changes.
TSaveResult WriteFile(const std::string& fileName);

// Save: writes to CurFileName, or answers NeedsName when it is empty. The
// caller clears Modified when Written.
TSaveResult SaveFile();

// The writing half of Save As, after the name was chosen (and an existing
// file's overwrite confirmed): writes to fileName and, once written,
// CurFileName := fileName. A failed write leaves CurFileName as it was.
TSaveResult SaveFileAs(const std::string& fileName);

// The question asked before Save As overwrites an existing file; its three
// lines are separated by "\n" and meant to be shown centred.
std::string OverwritePromptText(const std::string& fileName);
