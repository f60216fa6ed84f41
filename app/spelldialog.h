#pragma once

// The spelling list of F9 (dlgSpellSuggestions): the suggestions for a
// word, then "Add to dictionary" and "Ignore". Enter, Space or a double
// click takes the focused line; Esc takes nothing.

#include <cstdint>

#include "document/editordialog.h"

// cmOK with rec's Answer (and Chosen) set, or cmCancel.
std::uint16_t RunSpellDialog(TSpellDialogRec& rec);
