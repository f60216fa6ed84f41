#pragma once

// A program on a headless terminal around one file dialog, opened in a
// fresh directory tree. The terminal notes every error box it was shown,
// so a modal run can be checked for the message it gave on the way.

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "controls/filedialog.h"
#include "system/cp866.h"
#include "terminal/headlessterminal.h"
#include "ui/program.h"
#include "state/globals.h"
#include "tests/support/events.h"
#include "tests/support/tempdir.h"

class TErrorNotingTerminal : public THeadlessTerminal {
public:
    TErrorNotingTerminal() : THeadlessTerminal(80, 25) {}
    void Flush(TScreenBuffer& screen) override {
        THeadlessTerminal::Flush(screen);
        for (int y = 0; y < Size().y; ++y)
            for (const char* text : {"Invalid Directory", "Invalid Filename"})
                if (RowText(y).find(text) != std::string::npos && (shown.empty() || shown.back() != text))
                    shown.push_back(text);
    }
    std::vector<std::string> shown;
};

// Remembers the directory of every cmDirectoryChanged broadcast.
class TDirectorySpy : public TView {
public:
    TDirectorySpy() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
    void HandleEvent(TEvent& event) override {
        if (event.what == evBroadcast && event.message.command == 104 && event.message.infoPtr)
            dirs.push_back(*static_cast<const std::string*>(event.message.infoPtr));
    }
    std::vector<std::string> dirs;
};

class FileDialogTest : public ::testing::Test {
protected:
    FileDialogTest() : app(terminal) {
        app.Initialize();
        spy = new TDirectorySpy;
        app.Insert(spy);
        oldCwd = std::filesystem::current_path();
        oldStartDir = StartDir;
        oldProgramDir = ProgramDir;
        StartDir = dir.Path();
        ProgramDir = dir / "prog/";
        std::filesystem::create_directories(ProgramDir);
        dir.Write("Readme.TXT", "readme");
        dir.Write("notes.txt", "12345");
        dir.Write("Zeta.pal", std::string(256, 'p'));
        dir.Write(".hidden.txt", "");
        dir.Write("averyverylongfilename.txt", "");
        dir.Write("a b.txt", "");
        dir.Write("\xD0\x9F\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE.txt", "");  // "Письмо.txt"
        dir.Write("sub/Inner.txt", "inner");
        dir.Write("sub/deeper/x.pal", "");
        dir.Write(".git/config", "");
        std::filesystem::create_directories(dir / "Mixed");
        mkfifo((dir / "pipe.txt").c_str(), 0600);
    }
    ~FileDialogTest() override {
        // The dialog goes back to its start directory; the process then
        // leaves the test's directories before they are removed.
        if (dialog) dialog->owner->Delete(dialog);
        std::error_code ignored;
        std::filesystem::current_path(oldCwd, ignored);
        StartDir = oldStartDir;
        ProgramDir = oldProgramDir;
    }

    // A dialog on the desktop, not running: events are handed to it.
    TPickFileDialog* Open(const std::string& ext = "*") {
        dialog = new TPickFileDialog("Open a File", "~O~pen", ext);
        app.desktop->Insert(dialog);
        app.Redraw();
        return dialog;
    }
    void Send(TKeyCode code, std::uint8_t modifiers = 0) {
        TEvent e = KeyEvent(code, modifiers);
        app.HandleEvent(e);
    }
    void Type(const std::string& text) {
        for (char c : text) Send(static_cast<TKeyCode>(static_cast<std::uint8_t>(c)));
    }
    // The accept step as the default button starts it.
    void Accept() {
        TEvent e = CommandEvent(cmOK);
        dialog->HandleEvent(e);
    }
    // Row y of the dialog, columns x to x + width.
    std::string DialogRow(int y, int x = 0, int width = 47) const {
        const TPoint o = dialog->MakeGlobal({0, 0});
        std::string s;
        for (int i = x; i < x + width; ++i) {
            const int b = UnicodeToCp866(app.screenBuffer.At(o.x + i, o.y + y).ch);
            s += b >= 0 ? static_cast<char>(b) : '?';
        }
        return s;
    }
    // The names a list shows, one per row (trailing blanks cut).
    std::vector<std::string> Shown(int x, int width) const {
        std::vector<std::string> rows;
        for (int y = 6; y < 15; ++y) {
            std::string s = DialogRow(y, x + 1, width - 1);
            s.erase(s.find_last_not_of(' ') + 1);
            if (!s.empty()) rows.push_back(s);
        }
        return rows;
    }
    std::vector<std::string> ShownFiles() const { return Shown(3, 14); }
    std::vector<std::string> ShownDirs() const { return Shown(20, 14); }

    TTestDir dir;
    TErrorNotingTerminal terminal;
    TProgram app;
    TDirectorySpy* spy = nullptr;
    TPickFileDialog* dialog = nullptr;
    std::filesystem::path oldCwd;
    std::string oldStartDir, oldProgramDir;
};
