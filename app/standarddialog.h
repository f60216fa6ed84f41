#pragma once

// The editor's real dialogs, installed into EditorDialog by the
// application: the messages and questions as message boxes, the Find and
// Replace dialogs, "Save File As", the replace prompt placed clear of the
// hit, the ASCII chart and the spelling list. Every dialog runs modally on the application;
// without a running program every request answers cmCancel.

#include <cstdint>

#include "document/editordialog.h"
#include "text/geometry.h"

// The application's dialog function (see TEditorDialogFunction).
std::uint16_t StandardEditorDialog(int dialog, TEditorDialogInfo info);

// Where the replace prompt stands, in the desktop's coordinates, for a hit
// at screen position `hit` on a desktop of `desktopSize` whose top-left
// cell is at screen position `desktopOrigin`: a 40 x 7 box centred one row
// below the desktop's top, moved to 2 rows above its bottom when it would
// cover the hit's row.
TRect ReplacePromptBounds(TPoint hit, TPoint desktopOrigin, TPoint desktopSize);
