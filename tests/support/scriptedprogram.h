#pragma once

// A program over the headless terminal for tests of modal dialogs. Keys
// pushed on the terminal drive the dialog; whenever the input runs dry the
// idle step runs the next scripted step (the screen has just been flushed,
// so a step can look at what the dialog shows and then push the keys that
// go on). A script that runs out while a dialog is still up ends every
// modal loop, so a broken test fails instead of hanging.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "terminal/headlessterminal.h"
#include "ui/program.h"
#include "tests/support/printers.h"

class TScriptedProgram : public TApplication {
public:
    explicit TScriptedProgram(THeadlessTerminal& t, std::vector<TStatusDef> statusDefs = {})
        : TApplication(t), term(t), statusDefs_(std::move(statusDefs)) {
        Initialize();
    }

    TStatusLine* InitStatusLine(TRect r) override {
        if (statusDefs_.empty()) return TApplication::InitStatusLine(r);
        r.a.y = r.b.y - 1;
        return new TStatusLine(r, statusDefs_);
    }

    void Idle() override {
        TApplication::Idle();
        if (!steps.empty()) {
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
        } else if (++dryIdles > kMaxDryIdles) {
            Terminate();
        }
    }

    // Adds a step run at the next pause of the input.
    void Then(std::function<void()> step) { steps.push_back(std::move(step)); }

    // The screen as the terminal shows it now.
    std::vector<std::string> Screen() const {
        std::vector<std::string> rows;
        for (int y = 0; y < term.Size().y; ++y) rows.push_back(term.RowText(y));
        return rows;
    }
    // Whether some row of the screen holds text.
    bool Shows(const std::string& text) const {
        for (const std::string& row : Screen())
            if (row.find(text) != std::string::npos) return true;
        return false;
    }
    // The row that holds text, -1 for none.
    int RowOf(const std::string& text) const {
        const auto rows = Screen();
        for (std::size_t y = 0; y < rows.size(); ++y)
            if (rows[y].find(text) != std::string::npos) return static_cast<int>(y);
        return -1;
    }

    static constexpr int kMaxDryIdles = 20;
    THeadlessTerminal& term;
    std::deque<std::function<void()>> steps;
    int dryIdles = 0;

private:
    std::vector<TStatusDef> statusDefs_;
};
