#pragma once

// The program-wide state of the editor library: the one editor view of the
// run, its header view and what the indicator shows of the cursor.
// Defined in editor/editorstate.cpp.

#include <cstdint>

class TMessageEditor;
class THeaderView;

extern TMessageEditor* EditorView;       // the editor view of this run, set by the window; null before
extern THeaderView* HeaderView;          // the header view, owned by the editor window; null before
extern char32_t CharUnderCursor;         // the character under the cursor (its first code point), 0 beyond its line's end
