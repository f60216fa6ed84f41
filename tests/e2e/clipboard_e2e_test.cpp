// The desktop clipboard in the real program in a pseudo-terminal, through
// fake wl-copy / wl-paste / xclip scripts on PATH that keep the clipboard
// in a file: copy and paste in the text and in a dialog's input line, text
// converted between CP866 and UTF-8, a tool that fails or hangs, and the
// terminal's clipboard (OSC 52) when no tool is there.

#include <sys/stat.h>

#include "tests/e2e/support/palvorpty.h"

namespace {

using TMs = std::chrono::milliseconds;

// xterm's keys with modifiers (2 Shift, 5 Ctrl).
const std::string ShiftRight = "\x1b[1;2C", CtrlIns = "\x1b[2;5~", ShiftIns = "\x1b[2;2~",
                  ShiftDel = "\x1b[3;2~";

// "Привет мир" and "second" in CP866.
const std::string kMessage = "\x8F\xE0\xA8\xA2\xA5\xE2 \xAC\xA8\xE0\r\nsecond\r\n";

// The fake tools: the clipboard is the file $FAKE_DIR/clip, and the file
// $FAKE_DIR/mode makes the copy ("copyfail", "copyhang") or the paste
// ("pastefail", "pastehang") fail or hang. Listing the types always works.
const char* const kWlCopy = R"(#!/bin/sh
mode=$(cat "$FAKE_DIR/mode" 2>/dev/null)
[ "$mode" = copyfail ] && exit 1
[ "$mode" = copyhang ] && exec sleep 30
cat > "$FAKE_DIR/clip"
)";
const char* const kWlPaste = R"(#!/bin/sh
mode=$(cat "$FAKE_DIR/mode" 2>/dev/null)
[ -s "$FAKE_DIR/clip" ] || exit 1
[ "$1" = --list-types ] && { echo "text/plain;charset=utf-8"; exit 0; }
[ "$mode" = pastefail ] && exit 1
[ "$mode" = pastehang ] && exec sleep 30
cat "$FAKE_DIR/clip"
)";
const char* const kXclip = R"(#!/bin/sh
for a; do
    case "$a" in
    -in) cat > "$FAKE_DIR/clip"; exit 0 ;;
    TARGETS) [ -s "$FAKE_DIR/clip" ] || exit 1; printf 'TARGETS\nUTF8_STRING\n'; exit 0 ;;
    esac
done
[ -s "$FAKE_DIR/clip" ] || exit 1
cat "$FAKE_DIR/clip"
)";

class ClipboardPty : public TPalvorPtyTest {
protected:
    void SetUp() override {
        TPalvorPtyTest::SetUp();
        std::filesystem::create_directories(dir / "bin");
        std::ofstream(dir / "msg.txt", std::ios::binary) << kMessage;
        const char* path = std::getenv("PATH");
        env["PATH"] = (dir / "bin").string() + ":" + (path ? path : "/usr/bin:/bin");
        env["FAKE_DIR"] = dir.string();
    }
    void Tool(const std::string& name, const char* script) {
        std::ofstream(dir / "bin" / name, std::ios::binary) << script;
        ::chmod((dir / "bin" / name).c_str(), 0755);
    }
    void Wayland() {
        Tool("wl-copy", kWlCopy);
        Tool("wl-paste", kWlPaste);
        env["WAYLAND_DISPLAY"] = "wayland-test";
    }
    void Run() {
        ASSERT_TRUE(Start({(dir / "msg.txt").string()}));
        ASSERT_TRUE(pty.WaitForText("second")) << pty.ScreenUtf8();
        pty.WaitSettled(TMs(100));
    }
    void Keys(std::initializer_list<std::string> keys) { SendKeysSettled(keys, TMs(30)); }
    std::string Clip() { return ReadFile(dir / "clip"); }
    void SetClip(const std::string& utf8) { std::ofstream(dir / "clip", std::ios::binary) << utf8; }
    void Mode(const std::string& mode) { std::ofstream(dir / "mode", std::ios::binary) << mode; }
    // Marks "Привет" on the first line.
    void MarkFirstWord() { Keys({ShiftRight, ShiftRight, ShiftRight, ShiftRight, ShiftRight, ShiftRight}); }
};

}  // namespace

TEST_F(ClipboardPty, CopyAndPasteGoThroughTheDesktopClipboard) {
    Wayland();
    Run();
    MarkFirstWord();
    Keys({CtrlIns});
    EXPECT_TRUE(pty.WaitFor([&] { return Clip() == "Привет"; })) << Clip();
    EXPECT_FALSE(std::filesystem::exists(dir / "Block.tmp")) << "the desktop takes the file's place";

    // Text copied elsewhere, pasted at the start of the second line.
    SetClip("ёжик\nline2\n");
    Keys({e2ekeys::Down, e2ekeys::Home, ShiftIns});
    ASSERT_TRUE(pty.WaitForText("ёжик")) << pty.ScreenUtf8();
    Keys({e2ekeys::F(2)});
    const std::string saved = "\x8F\xE0\xA8\xA2\xA5\xE2 \xAC\xA8\xE0\r\n\xF1\xA6\xA8\xAA\r\nline2\r\nsecond\r\n";
    EXPECT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "msg.txt") == saved; })) << ReadFile(dir / "msg.txt");

    // The input line of the Find dialog: Shift-Ins takes the first line,
    // selected, and Ctrl-Ins puts the selection back.
    Keys({e2ekeys::F(7)});
    ASSERT_TRUE(pty.WaitForText("Text to find")) << pty.ScreenUtf8();
    SetClip("мир\nrest\n");
    Keys({ShiftIns});
    ASSERT_TRUE(pty.WaitFor([&] {
        for (int y = 0; y < pty.Height(); ++y)
            if (pty.RowUtf8(y).find("Text to find") != std::string::npos)
                return pty.RowUtf8(y + 1).find("мир") != std::string::npos;
        return false;
    })) << pty.ScreenUtf8();
    Keys({CtrlIns});
    EXPECT_TRUE(pty.WaitFor([&] { return Clip() == "мир"; })) << Clip();
    Keys({e2ekeys::Esc, e2ekeys::Esc});
    EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
}

TEST_F(ClipboardPty, XclipServesWhenOnlyAnXDisplayIsThere) {
    Tool("xclip", kXclip);
    env["DISPLAY"] = ":97";
    Run();
    MarkFirstWord();
    Keys({CtrlIns});
    EXPECT_TRUE(pty.WaitFor([&] { return Clip() == "Привет"; })) << Clip();
    Keys({e2ekeys::End, ShiftIns});
    EXPECT_TRUE(pty.WaitForText("Привет мирПривет")) << pty.ScreenUtf8();
}

// A tool that fails or hangs gives the clipboard error and changes
// nothing: a cut keeps its block, a paste inserts nothing.
TEST_F(ClipboardPty, AFailingOrHangingToolIsReportedAndTheTextStays) {
    struct TCase {
        const char* mode;
        const char* key;
        const char* message;
    };
    const TCase cases[] = {
        {"copyfail", "cut", "wl-copy failed"},
        {"copyhang", "cut", "wl-copy did not answer"},
        {"pastefail", "paste", "wl-paste failed"},
        {"pastehang", "paste", "wl-paste did not answer"},
    };
    Wayland();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.mode);
        SetClip("pasted");
        Mode(c.mode);
        Run();
        if (std::string(c.key) == "cut") {
            MarkFirstWord();
            Keys({ShiftDel});
        } else {
            Keys({ShiftIns});
        }
        ASSERT_TRUE(pty.WaitForText(c.message)) << pty.ScreenUtf8();
        EXPECT_TRUE(pty.ScreenContains("Clipboard error")) << pty.ScreenUtf8();
        Keys({e2ekeys::Enter});
        ASSERT_TRUE(pty.WaitForNoText(c.message)) << pty.ScreenUtf8();
        EXPECT_TRUE(pty.ScreenContains("Привет мир")) << pty.ScreenUtf8();
        EXPECT_FALSE(pty.ScreenContains("pasted")) << pty.ScreenUtf8();
        EXPECT_EQ(Clip(), "pasted");
        Keys({e2ekeys::Esc});
        EXPECT_TRUE(ExitedCleanly()) << "nothing changed: no save question\n" << pty.ScreenUtf8();
    }
}

// Without a desktop tool the copy goes to the clipboard file and to the
// terminal, unless PALVOR_OSC52=0.
TEST_F(ClipboardPty, WithoutAToolACopyIsOfferedToTheTerminal) {
    for (const bool offer : {true, false}) {
        SCOPED_TRACE(offer);
        env["PALVOR_OSC52"] = offer ? "" : "0";
        Run();
        MarkFirstWord();
        Keys({CtrlIns});
        ASSERT_TRUE(pty.WaitFor([&] { return ReadFile(dir / "Block.tmp") == "\x8F\xE0\xA8\xA2\xA5\xE2"; }))
            << ReadFile(dir / "Block.tmp");
        Keys({e2ekeys::Esc});
        EXPECT_TRUE(ExitedCleanly()) << pty.ScreenUtf8();
        EXPECT_EQ(pty.ClipboardRequest(), offer ? "c;0J/RgNC40LLQtdGC" : "");
    }
}

// Block copy puts the block on the desktop clipboard and duplicates it
// from the file; formatting works through the file and leaves the
// desktop clipboard alone.
TEST_F(ClipboardPty, BlockCopyAndFormattingWithTheDesktopClipboard) {
    Wayland();
    SetClip("kept");
    Run();
    MarkFirstWord();
    Keys({e2ekeys::End, e2ekeys::Ctrl('k'), "c"});
    ASSERT_TRUE(pty.WaitForText("Привет мирПривет")) << pty.ScreenUtf8();
    EXPECT_EQ(Clip(), "Привет");
    SetClip("kept");
    Keys({e2ekeys::Alt("r")});
    ASSERT_TRUE(pty.WaitForText("    Привет мирПривет")) << "the block's line, right-aligned\n" << pty.ScreenUtf8();
    EXPECT_EQ(Clip(), "kept");
}
