#pragma once

// Shortcut letters of controls: the letter between '~' marks in a text
// ("O~K~", "~C~ase sensitive"). Alt with the letter selects the control
// anywhere in its dialog; the plain letter does too when the focused
// control leaves the key alone.

#include <string>

#include "terminal/event.h"

// The shortcut letter of `text`, upper-cased (code page 866); 0 when none.
char HotKey(const std::string& text);

// The Alt key code of a Latin letter or a digit (Alt-A = 1E00h); 0 for any
// other character.
TKeyCode GetAltCode(char c);

// Whether `key` asks for the control with shortcut `hot`: Alt with the
// letter always, the plain letter (either case) when `plainToo`.
bool IsHotKeyPress(const TKeyDownEvent& key, char hot, bool plainToo);
