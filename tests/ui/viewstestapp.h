#pragma once

// A program over the headless terminal for the views tests: it pumps the
// scripted input through the real event loop, records the commands nobody
// handled, and ends every modal loop if a script runs dry (so a broken
// test fails instead of hanging).

#include <string>
#include <vector>

#include "terminal/headlessterminal.h"
#include "ui/program.h"

class TTestApp : public TApplication {
public:
    // A derived test program passes init = false and calls Initialize()
    // itself, so its own Init* virtuals are used.
    explicit TTestApp(THeadlessTerminal& t, bool init = true) : TApplication(t), term(t) {
        if (init) Initialize();
    }

    void HandleEvent(TEvent& event) override {
        TApplication::HandleEvent(event);
        if (event.what == evCommand) commands.push_back(event.message.command);
    }
    void Idle() override {
        TApplication::Idle();
        ++idleCalls;
        if (idleCalls > kMaxIdle) Terminate();
    }
    // Handles events until the script and the pending queue are empty.
    void Pump() {
        for (int guard = 0; guard < 10000; ++guard) {
            TEvent e;
            GetEvent(e);
            if (e.what == evNothing && term.QueuedEvents() == 0) {
                TEvent again;
                GetEvent(again);   // a command put back by the last event
                if (again.what == evNothing) return;
                HandleEvent(again);
                continue;
            }
            HandleEvent(e);
        }
    }

    static constexpr int kMaxIdle = 200;
    THeadlessTerminal& term;
    std::vector<std::uint16_t> commands;
    int idleCalls = 0;
};
