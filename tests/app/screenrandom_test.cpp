// The screen is the text: the real application on the headless terminal is
// driven through long random sequences of editing, block, undo, scrolling
// and formatting keys on several sample messages. After every key what the
// terminal shows must equal a full repaint of the same state, and the bytes
// the output stage sends an xterm for it must show the same on libvterm.
// A difference prints the seed and the shortest key sequence found that
// still shows one.
//
// The suite runs fixed seeds; a longer run takes a seed and a number of
// keys: screenrandom_test --seed=N --keys=N (or the environment variables
// PALVOR_SCREEN_SEED and PALVOR_SCREEN_KEYS).

#include "tests/app/editorappfixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>

#include "app/clockview.h"
#include "system/cp866.h"
#include "tests/support/vtermrecorder.h"
#include "ui/window.h"

namespace {

// One thing pressed: a key (with a prefix's second key), typed text, a
// notch of the wheel, a bracketed paste, or a drag of the mouse from one
// cell of the text to another (a click where both are the same).
struct TRandomKey {
    const char* name;
    TKeyCode code = kbNoKey;
    std::uint8_t modifiers = 0;
    const char* text = nullptr;   // the second key after code, or typed (code == kbNoKey); UTF-8
    std::uint8_t wheel = 0;
    bool paste = false;           // text comes as a paste
    TPoint from{-1, -1}, to{-1, -1};
};

constexpr std::uint8_t S = kbLeftShift, C = kbCtrlShift;

// Movement comes more often than the rest, as it does in use.
const std::vector<TRandomKey>& Keys() {
    static const std::vector<TRandomKey> keys = {
        {"Up", kbUp}, {"Up", kbUp}, {"Up", kbUp}, {"Down", kbDown}, {"Down", kbDown}, {"Down", kbDown},
        {"Left", kbLeft}, {"Left", kbLeft}, {"Right", kbRight}, {"Right", kbRight}, {"Right", kbRight},
        {"Home", kbHome}, {"End", kbEnd}, {"PgUp", kbPgUp}, {"PgDn", kbPgDn}, {"Ctrl-Home", kbCtrlHome, C},
        {"Ctrl-End", kbCtrlEnd, C}, {"Ctrl-PgUp", kbCtrlPgUp, C}, {"Ctrl-PgDn", kbCtrlPgDn, C},
        {"Ctrl-Left", kbCtrlLeft, C}, {"Ctrl-Right", kbCtrlRight, C},
        {"WheelUp", kbNoKey, 0, nullptr, mwUp}, {"WheelDown", kbNoKey, 0, nullptr, mwDown},
        // the block
        {"Shift-Right", kbRight, S}, {"Shift-Right", kbRight, S}, {"Shift-Left", kbLeft, S},
        {"Shift-Down", kbDown, S}, {"Shift-Down", kbDown, S}, {"Shift-Up", kbUp, S}, {"Shift-End", kbEnd, S},
        {"Ctrl-K B", kbCtrlK, C, "b"}, {"Ctrl-K K", kbCtrlK, C, "k"}, {"Ctrl-K H", kbCtrlK, C, "h"},
        {"Ctrl-K C", kbCtrlK, C, "c"}, {"Ctrl-K V", kbCtrlK, C, "v"}, {"Ctrl-K Y", kbCtrlK, C, "y"},
        {"Ctrl-Ins", kbCtrlIns, C}, {"Shift-Ins", kbShiftIns, S}, {"Shift-Del", kbShiftDel, S},
        {"Ctrl-Del", kbCtrlDel, C}, {"F5", kbF5},
        // editing
        {"type a", kbNoKey, 0, "a"}, {"type a", kbNoKey, 0, "a"}, {"type word", kbNoKey, 0, "word "},
        {"type жук", kbNoKey, 0, "Жук ёж "}, {"type quote", kbNoKey, 0, " AB> "}, {"type tearline", kbNoKey, 0, "--- "},
        {"Enter", kbEnter}, {"Enter", kbEnter}, {"BkSp", kbBack}, {"BkSp", kbBack}, {"Del", kbDel}, {"Del", kbDel},
        {"Tab", kbTab}, {"Ctrl-Y", kbCtrlY, C}, {"Ctrl-U", kbCtrlU, C}, {"F6", kbF6}, {"Ins", kbIns},
        {"paste", kbNoKey, 0, "one\rtwo two\r AB> three", 0, true},
        // undo and redo
        {"Alt-BkSp", kbAltBack}, {"Alt-BkSp", kbAltBack}, {"Alt-BkSp", kbAltBack},
        {"Ctrl-R", kbCtrlR, C}, {"Ctrl-R", kbCtrlR, C},
        // formatting
        {"Alt-Z", kbAltZ}, {"Alt-J", kbAltJ}, {"Alt-L", kbAltL}, {"Alt-R", kbAltR}, {"Alt-C", kbAltC},
        {"Ctrl-K I", kbCtrlK, C, "i"}, {"Ctrl-K U", kbCtrlK, C, "u"}, {"Ctrl-K [", kbCtrlK, C, "["},
        {"Ctrl-K ]", kbCtrlK, C, "]"}, {"Ctrl-Q E", kbCtrlQ, C, "e"}, {"Ctrl-Q R", kbCtrlQ, C, "r"},
        // the mouse, inside the text at every size
        {"click", kbNoKey, 0, nullptr, 0, false, {12, 4}, {12, 4}},
        {"drag", kbNoKey, 0, nullptr, 0, false, {5, 3}, {30, 7}},
        {"drag back", kbNoKey, 0, nullptr, 0, false, {40, 9}, {3, 2}},
        // what is shown
        {"Ctrl-H", kbCtrlH, C}, {"F4", kbF4},
    };
    return keys;
}

struct TSample {
    const char* name;
    std::vector<std::string> lines;   // UTF-8
};

std::vector<TSample> Samples() {
    std::vector<TSample> samples;
    samples.push_back({"peer", {"Hello All!", "", " AB> This is a long quoted paragraph that was", " AB> wrapped badly by some",
                                " AB> other editor and now it has ragged lines that should be joined again.", "",
                                "Ответ: ёжик и Ёлка, «кавычки» — і ґ € 😀", "", "--- ", " * Origin: Test (2:5020/1.1)"}});
    TSample quotes{"quotes", {"Hi Bob!", ""}};
    for (int i = 0; i < 30; ++i) {
        const std::string prefix = i % 3 == 0 ? " AB> " : i % 3 == 1 ? " AB>> " : " CD> ";
        quotes.lines.push_back(prefix + "quoted line " + std::to_string(i) + std::string(static_cast<std::size_t>(i * 7 % 50), 'q'));
        if (i % 7 == 6) quotes.lines.push_back("My answer to that, in several words that go on for a while.");
    }
    quotes.lines.insert(quotes.lines.end(), {"", "--- GoldED+/LNX 1.1.5", " * Origin: Somewhere (2:5020/2)"});
    samples.push_back(quotes);
    TSample longLines{"long", {}};
    for (int i = 0; i < 24; ++i) {
        std::string line;
        for (int w = 0; w < 10 + i * 3; ++w) line += "слово" + std::to_string(w) + " ";
        longLines.lines.push_back(i % 5 == 4 ? "" : line.substr(0, 240));
    }
    samples.push_back(longLines);
    TSample header{"header", {"■", "Alice", "2:5020/1", "Bob", "2:5020/2", "About the screen", "PVT.TEST"}};
    for (int i = 0; i < 60; ++i) header.lines.push_back(i % 4 == 0 ? "" : "Text line " + std::to_string(i) + " of the message");
    header.lines.insert(header.lines.end(), {"--- ", " * Origin: Header test (2:5020/3)"});
    samples.push_back(header);
    return samples;
}

// What a run found: the key after which the screen was wrong (-1: none).
struct TFault {
    int key = -1;
    std::string what;
};

// The headless terminal that also sends each flush through the output stage
// to libvterm.
class TRecordedTerminal : public THeadlessTerminal {
public:
    TRecordedTerminal(int w, int h) : THeadlessTerminal(w, h), recorder(w, h) {}

    void Flush(TScreenBuffer& screen) override {
        TScreenBuffer copy = screen;   // with the damage, which the flush below clears
        THeadlessTerminal::Flush(screen);
        recorder.Flush(copy);
    }

    TVtermRecorder recorder;
};

class ScreenRandomTest : public EditorAppTest {
protected:
    // Plays `keys` (indexes into Keys()) on a fresh start with the sample;
    // stops at the first key after which the screen is wrong.
    // A session's set-up: the message, the terminal's size and the
    // highlights of the cursor's line and column.
    struct TSession {
        const TSample* sample;
        TPoint size;
        bool lineHighlight, columnHighlight;
        std::function<void()> setup = nullptr;   // run on the built program before the first key
    };

    TFault Play(const TSession& session, const std::vector<int>& keys) {
        app.reset();
        EditorView = nullptr;
        ResetProgramState();
        EditorOptions.LineHighlight = session.lineHighlight;
        EditorOptions.ColumnHighlight = session.columnHighlight;
        Overwrite = false;
        std::error_code ignored;
        std::filesystem::remove(dir / "Block.tmp", ignored);
        std::string text;
        for (const std::string& line : session.sample->lines) text += Utf8ToCp866(line) + "\r\n";
        dir.Write("msg.txt", text);
        CurFileName = dir / "msg.txt";
        auto* recorded = new TRecordedTerminal(session.size.x, session.size.y);
        terminal.reset(recorded);
        app = std::make_unique<TScriptedEditorApp>(*terminal);
        app->clock = [this] { return now; };
        if (session.setup) session.setup();

        TFault fault;
        std::size_t next = 0;
        std::function<void()> step = [&] {
            if (next > 0 && fault.key < 0) {
                fault.what = Check(*recorded);
                if (!fault.what.empty()) fault.key = static_cast<int>(next) - 1;
            }
            if (fault.key >= 0 || next == keys.size()) return;
            // A dialog or message some key brought up is closed first.
            if (EditorView && !EditorView->GetState(sfFocused)) terminal->PushKey(kbEsc);
            Press(Keys()[static_cast<std::size_t>(keys[next++])]);
            app->steps.push_back(step);
        };
        app->steps.push_back(step);
        app->Run();
        app.reset();
        EditorView = nullptr;
        return fault;
    }

    void Press(const TRandomKey& k) {
        if (k.wheel != 0) {
            TInputEvent e;
            e.event.what = evMouseWheel;
            e.event.mouse.where = TPoint{10, 6};
            e.event.mouse.wheel = k.wheel;
            terminal->PushEvent(e);
        } else if (k.from.x >= 0) {
            terminal->PushMouse(evMouseDown, k.from, mbLeftButton);
            if (k.to != k.from) terminal->PushMouse(evMouseMove, k.to, mbLeftButton);
            terminal->PushMouse(evMouseUp, k.to, 0);
        } else if (k.paste) {
            TInputEvent e;
            e.event.what = evPaste;
            e.event.paste.text = TextFromUtf8(k.text);
            terminal->PushEvent(e);
        } else {
            if (k.code != kbNoKey) terminal->PushKey(k.code, k.modifiers);
            if (k.text) terminal->PushText(Utf8ToCp866(k.text));
        }
    }

    // Empty when the terminal shows what a full repaint shows and libvterm
    // shows what the output stage was given.
    std::string Check(TRecordedTerminal& t) {
        const std::string sent = t.recorder.Difference(app->screenBuffer);
        if (!sent.empty()) return "the bytes sent show another screen: " + sent;
        const std::vector<std::string> shown = Rows(t);
        const TPoint cursor = t.CursorPos();
        app->Redraw();
        t.Flush(app->screenBuffer);
        const std::vector<std::string> repainted = Rows(t);
        for (std::size_t y = 0; y < shown.size(); ++y)
            if (shown[y] != repainted[y]) return RowDifference(static_cast<int>(y), t.Size().x, shown[y], repainted[y]);
        if (cursor != t.CursorPos()) return "the cursor moved in a repaint";
        return {};
    }

    // The row's text as shown and repainted, and the first cell whose colour differs.
    static std::string RowDifference(int y, int width, const std::string& shown, const std::string& repainted) {
        const auto w = static_cast<std::size_t>(width);
        std::string out = "row " + std::to_string(y) + " shows\n  " + Cp866ToUtf8(shown.substr(0, w)) +
                          "\nrepainted\n  " + Cp866ToUtf8(repainted.substr(0, w));
        for (std::size_t x = 0; x < w; ++x)
            if (shown[w + x] != repainted[w + x]) {
                char colours[96];
                std::snprintf(colours, sizeof colours, "\ncolour at column %zu: %02Xh shown, %02Xh repainted", x,
                              static_cast<unsigned>(static_cast<std::uint8_t>(shown[w + x])),
                              static_cast<unsigned>(static_cast<std::uint8_t>(repainted[w + x])));
                out += colours;
                break;
            }
        return out;
    }

    // Each row's characters, then its attributes.
    static std::vector<std::string> Rows(const THeadlessTerminal& t) {
        std::vector<std::string> rows;
        for (int y = 0; y < t.Size().y; ++y) {
            std::string row = t.RowText(y);
            for (int x = 0; x < t.Size().x; ++x) row += static_cast<char>(t.AttrAt(x, y));
            rows.push_back(row);
        }
        return rows;
    }

    // The shortest sequence found that still shows a fault: the failing
    // prefix, then pieces of it left out while the fault stays.
    std::vector<int> Shrink(const TSession& session, std::vector<int> keys, int budget = 1500) {
        for (std::size_t piece = keys.size() / 2; piece >= 1 && budget > 0; piece /= 2) {
            for (std::size_t at = 0; at + piece <= keys.size() && budget > 0;) {
                std::vector<int> shorter = keys;
                shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(at),
                              shorter.begin() + static_cast<std::ptrdiff_t>(at + piece));
                --budget;
                const TFault f = Play(session, shorter);
                if (f.key >= 0) {
                    keys.assign(shorter.begin(), shorter.begin() + f.key + 1);
                } else {
                    at += piece;
                }
            }
            if (piece == 1) break;
        }
        return keys;
    }

    // Plays `count` keys from `seed` in sessions of fresh starts on the
    // samples and sizes in turn; fails with the seed and the shortest
    // sequence at the first fault.
    void Run(unsigned seed, long count) {
        static const std::vector<TSample> samples = Samples();
        static const TPoint sizes[] = {{100, 30}, {60, 16}, {80, 25}};
        constexpr long kSession = 2000;
        std::mt19937 random(seed);
        for (long n = 0, done = 0; done < count; ++n) {
            const auto i = static_cast<std::size_t>(n);
            const TSession session{&samples[i % samples.size()], sizes[i / 2 % std::size(sizes)], i % 3 != 0, i % 5 == 4};
            std::vector<int> keys(static_cast<std::size_t>(std::min(kSession, count - done)));
            for (int& k : keys) k = static_cast<int>(random() % Keys().size());
            done += static_cast<long>(keys.size());
            const TFault fault = Play(session, keys);
            if (fault.key < 0) continue;
            keys.resize(static_cast<std::size_t>(fault.key) + 1);
            const std::vector<int> shortest = Shrink(session, keys);
            const TFault again = Play(session, shortest);
            std::string names;
            for (const int k : shortest) names += std::string(names.empty() ? "" : ", ") + Keys()[static_cast<std::size_t>(k)].name;
            FAIL() << "seed " << seed << ", session " << n << " (sample " << session.sample->name << ", "
                   << session.size.x << "x" << session.size.y << ", line highlight " << session.lineHighlight
                   << ", column highlight " << session.columnHighlight << "), after key " << fault.key + 1 << ": "
                   << fault.what << "\nshortest sequence ("
                   << shortest.size() << " keys): " << names << "\nit shows: " << again.what;
        }
    }
};

// The index of the key named `name` in Keys().
int KeyNamed(const std::string& name) {
    for (std::size_t i = 0; i < Keys().size(); ++i)
        if (Keys()[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no key " << name;
    return 0;
}

// A number from "--name=N" on the command line, else the environment
// variable, else `otherwise`.
long Setting(const std::string& flag, const char* variable, long otherwise) {
    for (const std::string& arg : testing::internal::GetArgvs())
        if (arg.rfind(flag + "=", 0) == 0) return std::strtol(arg.c_str() + flag.size() + 1, nullptr, 10);
    if (const char* value = std::getenv(variable)) return std::strtol(value, nullptr, 10);
    return otherwise;
}

}  // namespace

// Fixed seeds, or the seed and number of keys given (--seed=N --keys=N).
TEST_F(ScreenRandomTest, EveryKeyShowsWhatARepaintShows) {
    const long keys = Setting("--keys", "PALVOR_SCREEN_KEYS", 0);
    if (keys <= 0) {
        for (const unsigned seed : {1u, 2u, 3u}) Run(seed, 2000 * 4);
        return;
    }
    const auto seed = static_cast<unsigned>(Setting("--seed", "PALVOR_SCREEN_SEED", 1));
    const auto start = std::chrono::steady_clock::now();
    Run(seed, keys);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::cout << keys << " keys from seed " << seed << " in " << ms.count() << " ms\n";
}

// Scrolling while other views stand in front of part of the text (the
// rows cannot simply move then): a window on the desktop with its shadow,
// a window whose shadow alone reaches the text, the clock moved into it,
// and a view in front of the editor inside its own window.
TEST_F(ScreenRandomTest, ScrollingUnderOtherViewsShowsWhatARepaintShows) {
    static const std::vector<TSample> samples = Samples();
    const auto window = [this](TRect bounds) {
        return [this, bounds] {
            auto* w = new TWindow(bounds, "Cover", wnNoNumber);
            w->options &= static_cast<std::uint16_t>(~ofSelectable);
            app->desktop->Insert(w);
        };
    };
    const struct {
        const char* name;
        std::function<void()> setup;
    } covers[] = {
        {"a window with its shadow", window(TRect(10, 4, 40, 9))},
        {"only a window's shadow", window(TRect(12, 0, 40, 2))},
        {"the clock", [] { ClockView->MoveTo(25, 7); }},
        {"a view in the editor's window", [] { EditorView->owner->Insert(new TView(TRect(20, 6, 35, 7))); }},
    };
    std::vector<int> keys;
    const auto press = [&keys](const std::string& name, int times) { keys.insert(keys.end(), static_cast<std::size_t>(times), KeyNamed(name)); };
    press("Down", 32);
    press("Shift-Down", 3);
    press("Down", 8);
    press("WheelDown", 2);
    press("Up", 40);
    press("WheelUp", 2);
    press("End", 1);
    press("Down", 5);
    press("Up", 5);
    for (const auto& cover : covers)
        for (const TSession& session : {TSession{&samples[1], {80, 25}, true, true, cover.setup},
                                        TSession{&samples[2], {60, 16}, true, false, cover.setup}}) {
            SCOPED_TRACE(std::string(cover.name) + ", sample " + session.sample->name);
            const TFault fault = Play(session, keys);
            EXPECT_LT(fault.key, 0) << "after key " << fault.key + 1 << ": " << fault.what;
        }
}
