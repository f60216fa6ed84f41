#pragma once

// The editor tests' text: a whole text loaded into the line store with the
// cursor placed, and the line store read back a line an element. The lines
// are CP866 bytes, mapped one to one as a CP866 message is.

#include <cstdint>
#include <string>
#include <vector>

#include "editor/editorview.h"
#include "system/cp866.h"
#include "text/linestore.h"

// Replaces the text (any number of lines), forgets the undo steps and the
// block, and puts the cursor at (x, y) with the window at the top and the
// text unmodified. Draws nothing: callers that want the view redrawn ask.
inline void LoadEditorText(TMessageEditor& editor, const std::vector<std::string>& lines, int x, int y) {
    Lines.Clear();
    UndoLog.Clear();
    editor.Doc.RedoLog.Clear();
    for (const std::string& line : lines) Lines.SetLine(Lines.Count() + 1, TextFromCp866(line));
    editor.Doc.CurX = static_cast<int>(x);
    editor.Doc.CurY = static_cast<int>(y);
    editor.DeltaX = editor.DeltaY = 0;
    editor.Doc.Modified = false;
    editor.Doc.LastUndoKind = 0;
    editor.Doc.UnmarkBlock();
    WorkLine = Lines.GetLine(y);
}

// The line store's whole text.
inline std::vector<std::string> StoredLines() {
    std::vector<std::string> out;
    for (int i = 1; i <= Lines.Count(); ++i) out.push_back(Cp866FromText(Lines.GetLine(i)));
    return out;
}
