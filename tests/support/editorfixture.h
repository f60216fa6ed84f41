#pragma once

// A program on the headless terminal holding one editor view at the
// top-left corner, with an application palette whose entry n is the
// attribute n, so rows can be checked by palette entry. The clipboard file
// goes to a fresh program directory.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/editorcommands.h"
#include "document/editordialog.h"
#include "editor/editorview.h"
#include "terminal/headlessterminal.h"
#include "ui/program.h"
#include "state/cmdargs.h"
#include "state/config.h"
#include "state/globals.h"
#include "tests/support/screencells.h"
#include "tests/support/editortext.h"
#include "tests/support/events.h"
#include "tests/support/printers.h"
#include "tests/support/tempdir.h"
#include "text/linestore.h"

class EditorTest : public ::testing::Test {
protected:
    static constexpr int Width = 12;
    static constexpr int Height = 6;

    EditorTest() : terminal(40, 14), program(terminal) {
        std::string identity;
        for (int n = 1; n <= kAppPaletteSize; ++n) identity += static_cast<char>(n);
        program.appPalette = TPalette(identity);
        ProgramDir = dir.Path() + "/";
        ProgramArgs.clear();
        // Without "-N" the text starts on line 1 (this also links the
        // command-line rules the editor view's construction uses).
        EXPECT_EQ(StartLineArgument(ProgramArgs), 1);
        CurFileName.clear();
        EditorOptions = DefaultEditorOptions();
        EditorOptions.LineHighlight = 0;
        EditorOptions.ColumnHighlight = 0;
        EditorDialog = [this](int dialog, TEditorDialogInfo) -> std::uint16_t {
            dialogs.push_back(dialog);
            auto answer = answers.find(dialog);
            return answer == answers.end() ? static_cast<std::uint16_t>(cmCancel) : answer->second;
        };
        editor = new TMessageEditor(TRect(0, 0, Width, Height), nullptr, nullptr, nullptr, "");
        program.Insert(editor);
        EditorView = editor;
    }
    ~EditorTest() override {
        EditorView = nullptr;
        EditorDialog = NullEditorDialog;
    }

    // Replaces the text and puts the cursor at (x, y) with the window at the top.
    void SetText(const std::vector<std::string>& lines, int x = 0, int y = 1) {
        LoadEditorText(*editor, lines, x, y);
        editor->Update(ufView);
    }

    std::vector<std::string> Text() const { return StoredLines(); }

    // Screen row y of the editor as characters.
    std::string Row(int y) const {
        std::string out;
        for (int x = 0; x < Width; ++x) out += Cp866Glyph(program.screenBuffer.At(x, y));
        return out;
    }
    // Screen row y as palette entries, one letter each (see EntryLetter).
    std::string Entries(int y) const {
        std::string out;
        for (int x = 0; x < Width; ++x) out += EntryLetter(program.screenBuffer.At(x, y).attr);
        return out;
    }
    static char EntryLetter(std::uint8_t entry) {
        switch (entry) {
        case 76: return '.';  // normal text
        case 77: return 'S';  // selected
        case 78: return 'L';  // current line
        case 79: return 'C';  // current column
        case 94: return 'X';  // current line selected
        case 81: return 'q';  // quoting
        case 82: return 'Q';  // quoting2
        case 84: return 't';  // tearline
        case 86: return 'k';  // kludge
        case 87: return '*';  // *bold*
        default: return '?';
        }
    }

    void Key(TKeyCode code, std::uint8_t modifiers = 0, std::uint8_t scan = 0) {
        TEvent event = KeyEvent(code, modifiers);
        if (scan != 0) event.keyDown.scanCode = scan;
        editor->HandleEvent(event);
    }
    void Command(std::uint16_t command) { editor->SendCommand(command); }
    // A left-button press at a screen cell, handed to `view` (the editor by
    // default); the moves and the release are taken from the terminal's script.
    void MousePress(TPoint where, TView* view = nullptr) {
        TEvent press;
        press.what = evMouseDown;
        press.mouse.where = where;
        press.mouse.buttons = mbLeftButton;
        (view ? view : editor)->HandleEvent(press);
    }

    std::string ClipboardBytes() const { return TTestDir::Read(ClipboardFileName()); }

    TTestDir dir;
    THeadlessTerminal terminal;
    TProgram program;
    TMessageEditor* editor = nullptr;
    std::vector<int> dialogs;              // dialog numbers asked, in order
    std::map<int, std::uint16_t> answers;  // scripted answers; cmCancel otherwise
};
