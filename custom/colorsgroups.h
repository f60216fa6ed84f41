#pragma once

// The groups and items of the editor's Colors dialog, built anew for each
// opening: "Timer", "Menus", "Dialogs" with its sub-groups, "Editor" with
// "HighLight" and "Menu". The tree marks in the group names are the CP866
// box-drawing characters C3h, C4h and C0h.

#include <memory>

#include "custom/colorgroup.h"

// A fresh tree of the groups and their items; the caller owns it.
std::unique_ptr<TColorGroup> EditorColorGroups();
