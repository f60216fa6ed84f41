#pragma once

// The character a key event types, for every view that takes typing.

#include "terminal/event.h"

// The key's own character, or for an event that carries only a key code (a
// macro's, a test's) the CP866 character of its low byte. 0 for keys that
// type nothing: control characters (C0, DEL and C1) are never typed.
char32_t TypedCharacter(const TKeyDownEvent& key);
