// The key help and the key table behind it: every entry's key, pressed in
// a fresh editor or application, does what the entry says; the help opens
// on F1 and from the menu, fits small terminals, scrolls and searches.

#include "tests/app/editorappfixture.h"

#include <algorithm>
#include <vector>

#include "app/keyhelp.h"
#include "editor/editorcommands.h"
#include "editor/keybindings.h"
#include "controls/helpwindow.h"
#include "editor/editorstate.h"
#include "tests/support/editortext.h"
#include "text/linestore.h"

namespace {

std::string Describe(const TKeyBinding& b) { return std::string(b.keys) + " (" + b.text + ")"; }

std::vector<std::string> SampleText() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) lines.push_back(" MB> quoted words of line " + std::to_string(i) + " and more words");
    return lines;
}

// An editor that records the commands it is given instead of carrying them
// out, so a key is seen to reach its command and nothing else happens.
class TProbeEditor : public TMessageEditor {
public:
    using TMessageEditor::TMessageEditor;
    void HandleEvent(TEvent& event) override {
        if (event.what == evCommand) {
            commands.push_back(event.message.command);
            ClearEvent(event);
            return;
        }
        TMessageEditor::HandleEvent(event);
    }
    std::vector<std::uint16_t> commands;
};

// What a key may change in the editor.
struct TEditorSnapshot {
    std::vector<std::string> text;
    int x, y, deltaY;
    TRect block;
    bool blockShown, overwrite;
    TKeyPrefix prefix;
    int stops;
    bool operator==(const TEditorSnapshot&) const = default;
};

// A fresh editor view alone in a program, with the program-wide state of
// a first start, a 40-line text, the cursor amid it and a deleted line to
// bring back.
class TFreshEditor {
public:
    TFreshEditor() : headless(60, 20), program(headless) {
        ProgramDir = dir.Path() + "/";
        CurFileName.clear();
        ProgramArgs.clear();
        EditorOptions = DefaultEditorOptions();
        EditorDialog = NullEditorDialog;
        Overwrite = false;
        editor = new TProbeEditor(TRect(0, 0, 50, 12), nullptr, nullptr, nullptr, "");
        program.Insert(editor);
        EditorView = editor;
        LoadEditorText(*editor, SampleText(), 8, 20);
        editor->DeltaY = 14;
        // Something for Ctrl-U to bring back.
        editor->Doc.DeleteLine();
        editor->Doc.CurX = 8;
        editor->Update(ufView);
    }
    ~TFreshEditor() { EditorView = nullptr; }

    TEditorSnapshot Snapshot() const {
        return {StoredLines(), editor->Doc.CurX,       editor->Doc.CurY,     editor->DeltaY,         editor->Doc.Block,
                editor->Doc.BlockShown, Overwrite, editor->PendingPrefix, headless.StopCount()};
    }

    // The key as the terminal gives it: its scan code is the high byte.
    void Press(TKeyCode key, std::uint8_t modifiers = 0) {
        TEvent event = KeyEvent(key, modifiers);
        editor->HandleEvent(event);
    }

    // A prefix as the table says it is caught: by the editor, or by the
    // status line, which hands the editor the prefix's command.
    void PressPrefix(TKeyCode prefix) {
        for (const TKeyBinding& b : KeyBindings()) {
            if (b.prefix != kbNoKey || b.key != prefix) continue;
            if (b.command == 0) {
                Press(prefix);
            } else {
                TEvent event = CommandEvent(b.command);
                editor->TMessageEditor::HandleEvent(event);
            }
            return;
        }
        ADD_FAILURE() << "no binding for the prefix " << prefix;
    }

    TTestDir dir;
    THeadlessTerminal headless;
    TProgram program;
    TProbeEditor* editor = nullptr;
};

}  // namespace

// Every key the editor view catches gives the table's command, or, when the
// view carries it out itself, changes the text, the cursor or a mode.
TEST(KeyTableEditor, EveryEditorKeyReachesItsCommand) {
    int checked = 0;
    for (const TKeyBinding& b : KeyBindings()) {
        if ((b.route & rtEditor) == 0) continue;
        SCOPED_TRACE(Describe(b));
        TFreshEditor fresh;
        if (b.prefix != kbNoKey) fresh.PressPrefix(b.prefix);
        const TEditorSnapshot before = fresh.Snapshot();
        fresh.Press(b.key, b.modifiers);
        if (b.command != 0) {
            EXPECT_EQ(fresh.editor->commands, std::vector<std::uint16_t>{b.command});
        } else {
            EXPECT_TRUE(fresh.editor->commands.empty());
            EXPECT_FALSE(fresh.Snapshot() == before) << "the key changed nothing";
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The mouse entries: a click places the cursor, a drag marks, the wheel
// scrolls.
TEST(KeyTableEditor, MouseEntriesDoWhatTheySay) {
    for (const TKeyBinding& b : KeyBindings()) {
        if ((b.route & rtMouse) == 0) continue;
        SCOPED_TRACE(Describe(b));
        TFreshEditor fresh;
        TMessageEditor& editor = *fresh.editor;
        const TEditorSnapshot before = fresh.Snapshot();
        TEvent event;
        event.mouse.where = TPoint{3, 2};
        event.mouse.buttons = mbLeftButton;
        switch (b.key) {
        case maClick:
            event.what = evMouseDown;
            fresh.headless.PushMouse(evMouseUp, TPoint{3, 2}, 0);
            editor.HandleEvent(event);
            EXPECT_EQ(editor.Doc.CurY, editor.DeltaY + 3);
            break;
        case maDrag:
            event.what = evMouseDown;
            fresh.headless.PushMouse(evMouseMove, TPoint{9, 4}, mbLeftButton);
            fresh.headless.PushMouse(evMouseUp, TPoint{9, 4}, 0);
            editor.HandleEvent(event);
            EXPECT_TRUE(editor.Doc.BlockMarked());
            break;
        case maWheel:
            event.what = evMouseWheel;
            event.mouse.wheel = mwDown;
            editor.HandleEvent(event);
            EXPECT_EQ(editor.DeltaY, before.deltaY + 3);
            break;
        default:
            ADD_FAILURE() << "unknown mouse action";
        }
    }
}

namespace {

// The application with every command taken out of the event loop and
// recorded, not carried out: what a key reaches is seen, nothing opens.
class TCommandRecordingApp : public TScriptedEditorApp {
public:
    using TScriptedEditorApp::TScriptedEditorApp;
    void HandleEvent(TEvent& event) override {
        if (event.what == evCommand) {
            commands.push_back(event.message.command);
            ClearEvent(event);
            return;
        }
        TScriptedEditorApp::HandleEvent(event);
    }
    std::vector<std::uint16_t> commands;
};

}  // namespace

// Every key the status line, the menus or the framework catch gives the
// table's command in the running application, with a block marked, a step
// to undo, one to redo and a clipboard, so that every command is enabled.
TEST_F(EditorAppTest, EveryStatusLineAndMenuKeyReachesItsCommand) {
    for (const TKeyBinding& b : KeyBindings()) {
        if ((b.route & (rtStatus | rtMenu | rtFramework)) == 0 || b.prefix != kbNoKey) continue;
        SCOPED_TRACE(Describe(b));
        dir.Write("Block.tmp", "clip\r\n");  // the clipboard file in the program directory
        terminal = std::make_unique<THeadlessTerminal>(80, 25);
        auto recording = std::make_unique<TCommandRecordingApp>(*terminal);
        TCommandRecordingApp& rec = *recording;
        LoadEditorText(*EditorView, SampleText(), 0, 3);
        // x, Home, x, Undo: a step to undo and one to redo.
        for (const TKeyCode key : {TKeyCode{0x2D78}, TKeyCode{kbHome}, TKeyCode{0x2D78}}) {
            TEvent typed = KeyEvent(key);
            EditorView->HandleEvent(typed);
        }
        EditorView->SendCommand(cmUndo);
        EditorView->Doc.Block = TRect{0, 3, 4, 4};
        EditorView->UpdateCommands();
        rec.steps.push_back([&] { terminal->PushKey(b.key, b.modifiers); });
        rec.Run();
        ASSERT_FALSE(rec.commands.empty());
        EXPECT_EQ(rec.commands.front(), b.command);
        EditorView = nullptr;
    }
}

// Every line of the help fits the window a 60-column terminal gives it;
// every group has its heading; the menus are listed with their keys.
TEST(KeyHelp, LinesFitASmallTerminalAndNameEveryGroup) {
    const std::vector<std::string> lines = KeyHelpLines();
    for (const std::string& line : lines) EXPECT_LE(line.size(), 54u) << line;
    for (const TKeyBinding& b : KeyBindings())
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(KeyGroupTitle(b.group))), lines.end())
            << KeyGroupTitle(b.group);
    bool options = false;
    for (const std::string& line : lines) options = options || line.find("Alt-O") == 2;
    EXPECT_TRUE(options);
}

namespace {

std::string Screen(const THeadlessTerminal& terminal, int height) {
    std::string screen;
    for (int y = 0; y < height; ++y) screen += terminal.RowText(y) + "\n";
    return screen;
}

THelpWindow* OpenHelp(TEditorApp& app) {
    return dynamic_cast<THelpWindow*>(app.desktop->Current());
}

}  // namespace

// F1 and Help > Keys... open the help over both terminal sizes; the wheel
// and PgDn scroll it, Esc closes it.
TEST_F(EditorAppTest, F1AndTheMenuOpenTheHelpThatScrolls) {
    for (auto [w, h] : {std::pair{80, 25}, std::pair{60, 20}}) {
        for (bool fromMenu : {false, true}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (fromMenu ? " menu" : " F1"));
            Start(w, h);
            if (fromMenu) {
                terminal->PushKey(kbAltH, kbAltShift);
                terminal->PushKey(kbEnter);
            } else {
                terminal->PushKey(kbF1);
            }
            std::string opened;
            int topAfterWheel = -1, topAfterPage = -1;
            bool open = false, closed = false;
            app->steps.push_back([&] {
                opened = Screen(*terminal, h);
                open = OpenHelp(*app) != nullptr;
                TInputEvent wheel;
                wheel.event.what = evMouseWheel;
                wheel.event.mouse.where = TPoint{w / 2, h / 2};
                wheel.event.mouse.wheel = mwDown;
                terminal->PushEvent(wheel);
            });
            app->steps.push_back([&] {
                if (THelpWindow* help = OpenHelp(*app)) topAfterWheel = help->TopLine();
                terminal->PushKey(kbPgDn);
            });
            app->steps.push_back([&] {
                if (THelpWindow* help = OpenHelp(*app)) topAfterPage = help->TopLine();
                terminal->PushKey(kbEsc);
            });
            app->steps.push_back([&] { closed = OpenHelp(*app) == nullptr; });
            RunLoop();
            ASSERT_TRUE(open) << opened;
            EXPECT_NE(opened.find("Keys"), std::string::npos) << opened;
            EXPECT_NE(opened.find("Moving"), std::string::npos) << opened;
            EXPECT_NE(opened.find("Ctrl-Home"), std::string::npos) << opened;
            EXPECT_EQ(topAfterWheel, 3);
            EXPECT_GT(topAfterPage, topAfterWheel);
            EXPECT_TRUE(closed);
            app.reset();
        }
    }
}

// Typed letters find a line and show in the title; F7 goes on to the next
// line with them; Enter closes.
TEST_F(EditorAppTest, TypedLettersAndF7SearchTheHelp) {
    Start(60, 20);
    terminal->PushKey(kbF1);
    int first = -1, next = -1;
    std::string screen;
    bool closed = false;
    app->steps.push_back([&] { terminal->PushText("ctrl k"); });
    app->steps.push_back([&] {
        if (THelpWindow* help = OpenHelp(*app)) first = help->FocusedLine();
        screen = Screen(*terminal, 20);
        terminal->PushKey(kbF7);
    });
    app->steps.push_back([&] {
        if (THelpWindow* help = OpenHelp(*app)) next = help->FocusedLine();
        terminal->PushKey(kbEnter);
    });
    app->steps.push_back([&] { closed = OpenHelp(*app) == nullptr; });
    RunLoop();
    const std::vector<std::string> lines = KeyHelpLines();
    ASSERT_GE(first, 0);
    EXPECT_NE(lines[static_cast<std::size_t>(first)].find("Ctrl K"), std::string::npos) << lines[first];
    EXPECT_GT(next, first);
    EXPECT_NE(lines[static_cast<std::size_t>(next)].find("Ctrl K"), std::string::npos) << lines[next];
    EXPECT_NE(screen.find("Keys: ctrl k"), std::string::npos) << screen;
    EXPECT_TRUE(closed);
}
