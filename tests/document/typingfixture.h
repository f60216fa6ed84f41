#pragma once

// The editor fixture with helpers for the editing tests: loading a text
// from a list, typing a string key by key, and the cursor as a point.
// Auto wrap starts off; options and the completion table are reset after
// each test.

#include <string>
#include <vector>

#include "state/globals.h"
#include "system/cp866.h"
#include "state/goldedcfg.h"
#include "tests/support/editorfixture.h"
#include "tests/support/editortext.h"

// Line y of a store as CP866 bytes, as the tests write their texts.
inline std::string Cp866Line(const TLineStore& store, int y) { return Cp866FromText(store.GetLine(y)); }

class TypingTest : public EditorTest {
protected:
    TypingTest() {
        EditorOptions.AutoWrap = 0;
        DeletedLines.Clear();
    }
    ~TypingTest() override {
        CompletionCount = 0;
        Overwrite = false;
        DeletedLines.Clear();
        UndoLog.Clear();
    }

    // Replaces the text (any number of lines) and puts the cursor at (x, y).
    void Load(const std::vector<std::string>& lines, int x, int y) { LoadEditorText(*editor, lines, x, y); }
    void Type(const std::string& s) {
        for (char c : s) Key(static_cast<std::uint8_t>(c));
    }
    TPoint Cursor() const { return {editor->Doc.CurX, editor->Doc.CurY}; }
};
