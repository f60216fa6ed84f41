#pragma once

// The real application on the headless terminal, with its program-wide
// state set up fresh for each test: a private program directory, the
// default options, no file unless a test gives one, and a clock that says
// what the test wants. Scripted steps run one per idle call, so a test can
// look at the screen while a menu or dialog is open; when they run out,
// the event loop ends (without the rescue), so no test can hang.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/editorapp.h"
#include "document/editordialog.h"
#include "editor/editorview.h"
#include "document/headerblock.h"
#include "terminal/headlessterminal.h"
#include "state/config.h"
#include "state/globals.h"
#include "tests/support/screencells.h"
#include "tests/support/events.h"
#include "tests/support/printers.h"
#include "tests/support/tempdir.h"

class TScriptedEditorApp : public TEditorApp {
public:
    using TEditorApp::TEditorApp;

    void Idle() override {
        TEditorApp::Idle();
        if (!steps.empty()) {
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
        } else if (++idleAfterScript > 50) {
            TApplication::Terminate();
        }
    }

    std::deque<std::function<void()>> steps;
    int idleAfterScript = 0;
};

class EditorAppTest : public ::testing::Test {
protected:
    EditorAppTest() { ResetProgramState(); }
    ~EditorAppTest() override {
        app.reset();
        EditorView = nullptr;
        EditorDialog = NullEditorDialog;
    }

    // The program-wide state as a fresh start finds it.
    void ResetProgramState() {
        ProgramDir = dir.Path() + "/";
        ConfigFileName = ProgramDir + "Palvor.cfg";
        StartDir = "/home/point";
        CurFileName.clear();
        ProgramArgs.clear();
        ClearHeaderValues();
        EditorOptions = DefaultEditorOptions();
        EditorDialog = NullEditorDialog;
    }

    // Builds the application on a W x H terminal.
    void Start(int width = 80, int height = 25) {
        terminal = std::make_unique<THeadlessTerminal>(width, height);
        app = std::make_unique<TScriptedEditorApp>(*terminal);
        app->clock = [this] { return now; };
    }

    // Row y of the program's screen as CP866 text.
    std::string Row(int y) const {
        std::string out;
        for (int x = 0; x < app->screenBuffer.Width(); ++x) out += Cp866Glyph(app->screenBuffer.At(x, y));
        return out;
    }
    std::uint8_t Attr(int x, int y) const { return app->screenBuffer.At(x, y).attr; }

    void Command(std::uint16_t command) {
        TEvent e = CommandEvent(command);
        app->HandleEvent(e);
    }

    // Runs the event loop over the scripted keys and steps.
    void RunLoop() { app->Run(); }

    TTestDir dir;
    TDateTime now{2024, 5, 17, 12, 34, 56};
    std::unique_ptr<THeadlessTerminal> terminal;
    std::unique_ptr<TScriptedEditorApp> app;
};
