/*
 * Gives the program-wide editor state its storage and empty starting values.
 */
#include "editor/editorstate.h"

TMessageEditor* EditorView = nullptr;
THeaderView* HeaderView = nullptr;
char32_t CharUnderCursor = 0;
