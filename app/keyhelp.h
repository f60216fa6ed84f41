#pragma once

// The key help (F1, Help > Keys...): every key of the key table by group,
// then the menus with the key that opens each and the items it holds.

#include <string>
#include <vector>

// The help's lines: a group's heading, then one line per key ("  keys  text"),
// an empty line between groups.
std::vector<std::string> KeyHelpLines();

// Shows the key help over the editor until Esc or Enter.
void RunKeyHelp();
