#pragma once

// The program-wide state of the document library: the cursor's working
// line, the typing mode, how the message file is written, the dialog door
// and what the search commands share. The document's own fields (the
// cursor, the block, Modified, which the DOS design kept in the editor
// view) are members of TDocument (document/document.h). Defined in
// document/documentstate.cpp.

#include <cstdint>
#include <string>

#include "document/editordialog.h"
#include "system/fileidentity.h"
#include "text/text.h"
#include "text/textreader.h"

extern TText WorkLine;             // working copy of the cursor's line, shared by the editing code
extern bool Overwrite;                   // overwrite mode (Ins); false: insert mode
extern TLineEnd MessageLineEnd;          // the line end every line is written with
extern std::string MessageCharset;       // the set the text is written in (a name CharsetName gave)
extern std::string IncompleteSource;     // full name of the file the text was not loaded from
                                         //   completely (or not at all), until saving over it is agreed
extern TKnownFile MessageOnDisk;         // the message file as it was when last loaded or saved
extern TEditorDialogFunction EditorDialog;  // how commands ask; NullEditorDialog until the application installs its own
extern TText FindText;             // the last search text, at most 80 characters
extern TText ReplaceText;          // the last replacement text, at most 80 characters
extern std::uint16_t SearchFlags;        // the search options, initially 0104h
extern TText MsgFrom;              // header block: sender's name, at most 80 characters
extern TText MsgFromAddr;          // header block: sender's address
extern TText MsgTo;                // header block: recipient's name
extern TText MsgToAddr;            // header block: recipient's address, cut at its first "@"
extern TText MsgSubj;              // header block: subject
extern TText MsgArea;              // header block: message area
