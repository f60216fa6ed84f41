#include "editor/editorstate.h"

TMessageEditor* EditorView = nullptr;
THeaderView* HeaderView = nullptr;
std::uint8_t CharUnderCursor = 0;
