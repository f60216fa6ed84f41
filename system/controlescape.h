#pragma once

// Text from outside (arguments, file names, environment values, file
// contents) shown on standard error or in the terminal's title, made
// harmless: a control character in it would drive the terminal (set its
// title, move the cursor, answer back).

#include <string>
#include <string_view>

// The bytes of text in the locale's encoding with every control character
// written out: ESC as "\e", the other C0 controls, DEL and the C1 controls
// (U+0080-U+009F; in a locale that is not UTF-8, the bytes 80h-9Fh) as
// "\xNN"; bytes that are no valid UTF-8 in a UTF-8 locale as "\xNN" too.
std::string EscapeControls(std::string_view local);
// The same for text known to be UTF-8, whatever the locale.
std::string EscapeControlsUtf8(std::string_view utf8);
