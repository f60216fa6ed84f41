#pragma once

// The message header block: seven lines at the top of a message file that
// the mail reader writes to tell who writes to whom about what, and where.
// Line 1 is the single character "■" (CP866 FEh); lines 2 to 7 carry the six
// values below. The block is taken out of the text once, when the editor
// is built, and is never written back.

#include <cstddef>
#include <string>

#include "document/documentstate.h"

inline constexpr std::size_t MaxHeaderValueLength = 80;
inline constexpr int HeaderBlockLines = 7;

// The six header values (MsgFrom .. MsgArea, document/documentstate.h) hold at
// most MaxHeaderValueLength columns each; empty until a block is read.

// Empties the six values (start-up).
void ClearHeaderValues();

// When line 1 of Lines is exactly "■": takes lines 2 to 7 into the header
// values, removes the seven lines from Lines (a shorter text ends up empty)
// and returns true. Otherwise changes nothing and returns false.
bool ReadHeaderBlock();
