#pragma once

// Inserting another file into the message (Paste From File, Paste As UUE).
// Both build their text in the clipboard file and paste it at the cursor,
// so the inserted text is one undo step. The commands themselves are
// members of TMessageEditor (commands/insertfile.cpp); this is the part
// that works on bytes alone.

#include <string>

#include "text/text.h"

// The text Paste From File puts into the clipboard: the import-begin
// template with its first "@FILE" (any case) replaced by the bare file
// name, CR LF, the file's text, CR LF, the import-end template substituted
// the same way, CR LF. The text is the file's bytes read as UTF-8 when they
// are valid UTF-8 with a multi-byte sequence, else in the message's set
// MessageCharset, nothing replaced; in a CP866 message every "Н" (8Dh)
// of it turns into "H".
TText ImportFramedText(const std::string& data, const std::string& path, const TText& beginTemplate,
                       const TText& endTemplate);
