#pragma once

// The columns the editing operations stop at, measured from the longest
// line the line store keeps: the cursor may stand one column past it, Right
// stops on it, typing refuses a line one short of it (the blank insert mode
// pads with must still fit), and Tab acts only well left of it.

#include "text/linestore.h"

inline constexpr int MaxCursorColumn = TLineStore::MaxLineLength + 1;
inline constexpr int RightmostColumn = TLineStore::MaxLineLength;
inline constexpr int TypingLimit = TLineStore::MaxLineLength - 1;
inline constexpr int TabLimit = TLineStore::MaxLineLength - 9;
