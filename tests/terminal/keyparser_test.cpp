#include "terminal/keyparser.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/iconvtext.h"
#include "text/unicode.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t S = kbLeftShift, C = kbCtrlShift, A = kbAltShift;

std::vector<TEvent> Feed(TKeyParser& parser, const std::string& bytes) {
    for (char b : bytes) parser.Add(static_cast<std::uint8_t>(b));
    std::vector<TEvent> out;
    TEvent e;
    while (parser.Next(e)) out.push_back(e);
    return out;
}

std::vector<TEvent> Feed(const std::string& bytes) {
    TKeyParser parser;
    return Feed(parser, bytes);
}

std::string Printable(const std::string& bytes) {
    std::ostringstream s;
    for (unsigned char b : bytes) {
        if (b == 0x1B) s << "ESC ";
        else if (b >= 0x21 && b < 0x7F) s << b << ' ';
        else s << std::hex << std::setw(2) << std::setfill('0') << int(b) << "h ";
    }
    return s.str();
}

// text: the character the key types; 0 for keys that type none.
struct TKeyCase {
    std::string bytes;
    TKeyCode code;
    std::uint8_t modifiers;
    std::uint8_t scan;
    char32_t text = 0;
};

void ExpectKeys(const std::vector<TKeyCase>& cases, const std::vector<TKeySequence>& terminfo = {}) {
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE("bytes: " + Printable(c.bytes));
        TKeyParser parser(terminfo);
        auto events = Feed(parser, c.bytes);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].what, evKeyDown);
        EXPECT_EQ(events[0].keyDown.keyCode, c.code) << std::hex << events[0].keyDown.keyCode;
        EXPECT_EQ(events[0].keyDown.controlKeyState, c.modifiers);
        EXPECT_EQ(events[0].keyDown.scanCode, c.scan) << std::hex << int(events[0].keyDown.scanCode);
        EXPECT_EQ(events[0].keyDown.text, c.text) << std::hex << std::uint32_t(events[0].keyDown.text);
        EXPECT_EQ(parser.PendingTimeout(), 0ms) << "nothing may be left pending";
    }
}

}  // namespace

TEST(KeyParser, PrintableAndCyrillicCharacters) {
    ExpectKeys({
        {"a", 0x1E61, 0, 0x1E, U'a'}, {"A", 0x1E41, 0, 0x1E, U'A'}, {" ", 0x3920, 0, 0x39, U' '},
        {"!", 0x0221, 0, 0x02, U'!'}, {"@", 0x0340, 0, 0x03, U'@'}, {"{", 0x1A7B, 0, 0x1A, U'{'},
        {"0", 0x0B30, 0, 0x0B, U'0'}, {"~", 0x297E, 0, 0x29, U'~'}, {"/", 0x352F, 0, 0x35, U'/'},
        {"л", 0x25AB, 0, 0x25, U'л'}, {"Л", 0x258B, 0, 0x25, U'Л'}, {"й", 0x10A9, 0, 0x10, U'й'},
        {"Я", 0x2C9F, 0, 0x2C, U'Я'}, {"ё", 0x29F1, 0, 0x29, U'ё'}, {"Ё", 0x29F0, 0, 0x29, U'Ё'},
        {"б", 0x33A1, 0, 0x33, U'б'}, {"ю", 0x34EE, 0, 0x34, U'ю'}, {"х", 0x1AE5, 0, 0x1A, U'х'},
        {"ж", 0x27A6, 0, 0x27, U'ж'}, {"э", 0x28ED, 0, 0x28, U'э'}, {"ъ", 0x1BEA, 0, 0x1B, U'ъ'},
        {"№", 0x00FC, 0, 0x00, U'№'}, {"═", 0x00CD, 0, 0x00, U'═'},
        // The Ukrainian and Belarusian letters on their keys; і and ґ have
        // no CP866 byte, so no key code either.
        {"є", 0x28F3, 0, 0x28, U'є'}, {"Ї", 0x1BF4, 0, 0x1B, U'Ї'}, {"ў", 0x18F7, 0, 0x18, U'ў'},
        {"і", 0x0000, 0, 0x1F, U'і'}, {"Ґ", 0x0000, 0, 0x2B, U'Ґ'},
        // Characters CP866 lacks arrive as themselves, never transliterated.
        {"«", 0x0000, 0, 0x00, U'«'}, {"€", 0x0000, 0, 0x00, U'€'}, {"é", 0x0000, 0, 0x00, U'é'},
        {"张", 0x0000, 0, 0x00, U'张'}, {"😀", 0x0000, 0, 0x00, U'😀'}, {"\u0301", 0x0000, 0, 0x00, U'\u0301'},
        {"☺", 0x0000, 0, 0x00, U'☺'},   // a pasted glyph stays a character, not Ctrl-A
        // C1 controls type nothing.
        {"\u0085\u00A0", 0x00FF, 0, 0x00, U'\u00A0'},
    });
}

TEST(KeyParser, AltAndCtrlWithLettersCp866Lacks) {
    // The key a letter lies on gives the Alt and Ctrl codes, whatever the
    // layout: Alt-і is Alt-S, Ctrl+і reported by number Ctrl-S.
    ExpectKeys({
        {"\x1b" "і", kbAltS, A, 0x1F}, {"\x1b" "ґ", 0x2B00, A, 0x2B}, {"\x1b" "є", 0x2800, A, 0x28},
        {"\x1b[1110;5u", kbCtrlS, C, 0x1F},
        {"\x1b" "€", 0x0000, A, 0x00, U'€'},   // no key: typed, with Alt held
    });
}

TEST(KeyParser, ControlBytes) {
    ExpectKeys({
        {"\x01", kbCtrlA, C, 0x1E}, {"\x0B", kbCtrlK, C, 0x25}, {"\x11", kbCtrlQ, C, 0x10},
        {"\x13", kbCtrlS, C, 0x1F}, {"\x03", kbCtrlC, C, 0x2E}, {"\x1A", kbCtrlZ, C, 0x2C},
        {"\x08", kbCtrlH, C, 0x23}, {"\x0A", kbCtrlJ, C, 0x24}, {"\x1C", 0x2B1C, C, 0x2B},
        {std::string(1, '\0'), 0x0300, C, 0x03},
        {"\x09", kbTab, 0, 0x0F}, {"\x0D", kbEnter, 0, 0x1C}, {"\x7F", kbBack, 0, 0x0E},
    });
}

TEST(KeyParser, AltViaEscPrefix) {
    ExpectKeys({
        {"\x1b" "a", kbAltA, A, 0x1E}, {"\x1b" "x", kbAltX, A, 0x2D}, {"\x1b" "z", kbAltZ, A, 0x2C},
        {"\x1b" "A", kbAltA, A | S, 0x1E}, {"\x1b" "1", kbAlt1, A, 0x02}, {"\x1b" "0", kbAlt0, A, 0x0B},
        {"\x1b" "-", kbAltMinus, A, 0x0C}, {"\x1b" "=", kbAltEqual, A, 0x0D}, {"\x1b" " ", kbAltSpace, A, 0x39},
        {"\x1b" "л", kbAltK, A, 0x25}, {"\x1b" "ф", kbAltA, A, 0x1E}, {"\x1b" "Ч", kbAltX, A, 0x2D},
        {"\x1b\x7f", kbAltBack, A, 0x0E}, {"\x1b\x0d", 0x1C00, A, 0x1C},
        {"\x1b\x0b", 0x2500, A | C, 0x25},
    });
}

TEST(KeyParser, XtermFunctionKeys) {
    ExpectKeys({
        {"\x1bOP", kbF1, 0, 0x3B}, {"\x1bOQ", kbF2, 0, 0x3C}, {"\x1bOR", kbF3, 0, 0x3D},
        {"\x1bOS", kbF4, 0, 0x3E}, {"\x1b[15~", kbF5, 0, 0x3F}, {"\x1b[17~", kbF6, 0, 0x40},
        {"\x1b[21~", kbF10, 0, 0x44}, {"\x1b[23~", kbF11, 0, 0x57}, {"\x1b[24~", kbF12, 0, 0x58},
        {"\x1b[1;2P", kbShiftF1, S, 0x3B}, {"\x1bO2Q", kbShiftF2, S, 0x3C}, {"\x1b[1;5R", kbCtrlF3, C, 0x3D},
        {"\x1b[1;3S", kbAltF4, A, 0x3E}, {"\x1b[15;5~", kbCtrlF5, C, 0x3F}, {"\x1b[17;2~", kbShiftF6, S, 0x40},
        {"\x1b[21;3~", kbAltF10, A, 0x44}, {"\x1b[24;5~", kbCtrlF12, C, 0x58}, {"\x1b[23;2~", kbShiftF11, S, 0x57},
        {"\x1b[20;7~", kbAltF9, A | C, 0x43}, {"\x1b[18;6~", kbCtrlF7, S | C, 0x41},
        {"\x1b[19;4~", kbAltF8, S | A, 0x42}, {"\x1b[1;9P", kbAltF1, A, 0x3B},
    });
}

TEST(KeyParser, XtermCursorBlock) {
    ExpectKeys({
        {"\x1b[A", kbUp, 0, 0x48}, {"\x1bOB", kbDown, 0, 0x50}, {"\x1b[C", kbRight, 0, 0x4D},
        {"\x1bOD", kbLeft, 0, 0x4B}, {"\x1b[H", kbHome, 0, 0x47}, {"\x1bOF", kbEnd, 0, 0x4F},
        {"\x1b[5~", kbPgUp, 0, 0x49}, {"\x1b[6~", kbPgDn, 0, 0x51},
        {"\x1b[2~", kbIns, 0, 0x52}, {"\x1b[3~", kbDel, 0, 0x53},
        {"\x1b[1;2A", kbUp, S, 0x48}, {"\x1b[1;5D", kbCtrlLeft, C, 0x4B}, {"\x1b[1;5C", kbCtrlRight, C, 0x4D},
        {"\x1b[1;6C", kbCtrlRight, S | C, 0x4D}, {"\x1b[1;5H", kbCtrlHome, C, 0x47}, {"\x1b[1;5F", kbCtrlEnd, C, 0x4F},
        {"\x1b[1;2F", kbEnd, S, 0x4F}, {"\x1b[5;5~", kbCtrlPgUp, C, 0x49}, {"\x1b[6;5~", kbCtrlPgDn, C, 0x51},
        {"\x1b[6;2~", kbPgDn, S, 0x51}, {"\x1b[1;5B", kbCtrlDown, C, 0x50}, {"\x1b[1;5A", kbCtrlUp, C, 0x48},
        {"\x1b[3;2~", kbShiftDel, S, 0x53}, {"\x1b[3;5~", kbCtrlDel, C, 0x53},
        {"\x1b[2;2~", kbShiftIns, S, 0x52}, {"\x1b[2;5~", kbCtrlIns, C, 0x52},
        {"\x1b[Z", kbShiftTab, S, 0x0F}, {"\x1bOM", kbEnter, 0, 0x1C}, {"\x1bOm", kbGrayMinus, 0, 0x4A},
        {"\x1bOk", kbGrayPlus, 0, 0x4E}, {"\x1b[1;3A", 0x9800, A, 0x48},
    });
}

TEST(KeyParser, TmuxScreenAndLinuxConsole) {
    ExpectKeys({
        // tmux and screen: VT220 Home/End, F1-F4 in SS3, xterm modifiers passed on
        {"\x1b[1~", kbHome, 0, 0x47}, {"\x1b[4~", kbEnd, 0, 0x4F},
        {"\x1b[1;5~", kbCtrlHome, C, 0x47}, {"\x1b[4;2~", kbEnd, S, 0x4F},
        // Linux console: F1-F5 as ESC [ [ A-E, the rest VT220
        {"\x1b[[A", kbF1, 0, 0x3B}, {"\x1b[[B", kbF2, 0, 0x3C}, {"\x1b[[E", kbF5, 0, 0x3F},
        {"\x1b[17~", kbF6, 0, 0x40},
        // rxvt: Home/End 7~/8~, Shift with $, Ctrl with ^, lower-case arrows
        {"\x1b[7~", kbHome, 0, 0x47}, {"\x1b[8~", kbEnd, 0, 0x4F}, {"\x1b[3$", kbShiftDel, S, 0x53},
        {"\x1b[5^", kbCtrlPgUp, C, 0x49}, {"\x1b[a", kbUp, S, 0x48}, {"\x1bOd", kbCtrlLeft, C, 0x4B},
        {"\x1b[11^", kbCtrlF1, C, 0x3B},
    });
}

TEST(KeyParser, ExtendedKeyboardReports) {
    // CSI u (fixterms/kitty) and xterm modifyOtherKeys tell apart keys that
    // share a byte in the classic encoding.
    ExpectKeys({
        {"\x1b[13;5u", kbCtrlEnter, C, 0x1C}, {"\x1b[127;5u", kbCtrlBack, C, 0x0E},
        {"\x1b[127;3u", kbAltBack, A, 0x0E}, {"\x1b[105;5u", kbCtrlI, C, 0x17},
        {"\x1b[27;5;13~", kbCtrlEnter, C, 0x1C}, {"\x1b[1083;5u", kbCtrlK, C, 0x25},   // Ctrl+л
        {"\x1b[27;1;27~", kbEsc, 0, 0x01}, {"\x1b[27;2;1030~", 0x0000, S, 0x1F, U'І'},
        {"\x1b[8364u", 0x0000, 0, 0x00, U'€'},
    });
}

TEST(KeyParser, TerminfoSequencesWinOverGuesses) {
    const std::vector<TKeySequence> terminfo = {
        {"\x08", TNamedKey::Backspace, 0},
        {"\x1b[11~", TNamedKey::F12, 0},        // an unusual terminal
        {"\x1b[25~", TNamedKey::F1, kbLeftShift},
        {"\x1bOw", TNamedKey::End, 0},
    };
    ExpectKeys({
        {"\x08", kbBack, 0, 0x0E}, {"\x1b\x08", kbAltBack, A, 0x0E},
        {"\x1b[11~", kbF12, 0, 0x58}, {"\x1b[25~", kbShiftF1, S, 0x3B}, {"\x1bOw", kbEnd, 0, 0x4F},
        {"\x1b[12~", kbF2, 0, 0x3C},   // not named: the built-in reading
    }, terminfo);
}

TEST(KeyParser, LoneEscNeedsTheTimeout) {
    TKeyParser parser;
    EXPECT_TRUE(Feed(parser, "\x1b").empty());
    EXPECT_EQ(parser.PendingTimeout(), TKeyParser::kEscTimeout);
    parser.Timeout(TKeyParser::kEscTimeout - 1ms);
    EXPECT_TRUE(Feed(parser, "").empty());
    parser.Timeout(TKeyParser::kEscTimeout);
    auto events = Feed(parser, "");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keyDown.keyCode, kbEsc);
    EXPECT_EQ(parser.PendingTimeout(), 0ms);
    // Twice in a row: the first is complete without waiting.
    events = Feed(parser, "\x1b\x1b");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keyDown.keyCode, kbEsc);
    EXPECT_LE(TKeyParser::kEscTimeout, 50ms);
}

TEST(KeyParser, UnfinishedSequenceAtTimeout) {
    struct { std::string bytes; std::vector<TKeyCode> codes; } cases[] = {
        {"\x1b[", {0x1A00}},          // Alt-[
        {"\x1bO", {kbAltO}},
        {"\x1b[1;5", {}},             // dropped
        {"\xD0", {}},                 // half a UTF-8 character
        {"\x1b\xD0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.bytes));
        TKeyParser parser;
        EXPECT_TRUE(Feed(parser, c.bytes).empty());
        EXPECT_GT(parser.PendingTimeout(), 0ms);
        parser.Timeout(TKeyParser::kSequenceTimeout);
        auto events = Feed(parser, "");
        ASSERT_EQ(events.size(), c.codes.size());
        for (std::size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(events[i].keyDown.keyCode, c.codes[i]);
        EXPECT_EQ(Feed(parser, "x").size(), 1u) << "the parser must be back in its ground state";
    }
}

TEST(KeyParser, MalformedInputIsSwallowedAndParsingResumes) {
    struct { std::string bytes; std::vector<TKeyCode> codes; } cases[] = {
        {"\x1b[99~a", {0x1E61}},                          // unknown key number
        {"\x1b[?1;2cb", {0x3062}},                        // a device report: swallowed
        {"\x1b[1;5\x1b[A", {kbUp}},                       // ESC restarts the parse
        {"\x1b[1\x0d", {kbEnter}},                        // a control byte cuts the sequence
        {"\x1b[" + std::string(200, '1') + "~q", {0x1071}},  // overlong: swallowed up to its end
        {"\x1b[<0;1M" "z", {0x2C7A}},                    // mouse report with a parameter missing
        {"\x1b[I\x1b[O", {}},                             // focus reports
        {"\xC3\x28", {0x0A28}},                           // broken UTF-8: '(' survives
        {"\x1b[200~", {}},                                // bracketed paste start
        {"\x1b[;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;A\x09", {kbTab}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.bytes));
        auto events = Feed(c.bytes);
        ASSERT_EQ(events.size(), c.codes.size());
        for (std::size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(events[i].keyDown.keyCode, c.codes[i]);
    }
}

TEST(KeyParser, NeverCrashesOnArbitraryBytes) {
    // A deterministic pseudo-random byte stream, biased towards ESC and
    // sequence bytes; the parser must stay bounded and keep decoding.
    std::uint32_t seed = 12345;
    TKeyParser parser;
    TEvent e;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        std::uint8_t b = static_cast<std::uint8_t>(seed >> 24);
        if ((seed & 0xF) == 0) b = 0x1B;
        else if ((seed & 0xF) == 1) b = '[';
        parser.Add(b);
        if (i % 97 == 0) parser.Timeout(TKeyParser::kSequenceTimeout);
        while (parser.Next(e)) {}
    }
    parser.Timeout(TKeyParser::kSequenceTimeout);
    while (parser.Next(e)) {}
    auto events = Feed(parser, "q");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keyDown.keyCode, 0x1071);
}

TEST(KeyParser, SgrMouseReports) {
    TKeyParser parser;
    struct { std::string bytes; std::uint16_t what; TPoint where; std::uint8_t buttons; std::uint8_t mods; } cases[] = {
        {"\x1b[<0;10;5M", evMouseDown, {9, 4}, mbLeftButton, 0},
        {"\x1b[<32;11;5M", evMouseMove, {10, 4}, mbLeftButton, 0},
        {"\x1b[<0;11;5m", evMouseUp, {10, 4}, 0, 0},
        {"\x1b[<2;1;1M", evMouseDown, {0, 0}, mbRightButton, 0},
        {"\x1b[<2;1;1m", evMouseUp, {0, 0}, 0, 0},
        {"\x1b[<20;200;100M", evMouseDown, {199, 99}, mbLeftButton, kbLeftShift | kbCtrlShift},
        {"\x1b[<1;3;3M", evMouseDown, {2, 2}, mbLeftButton | mbMiddleButton, 0},
        {"\x1b[<1;3;3m", evMouseUp, {2, 2}, mbLeftButton, 0},
        {"\x1b[<0;3;3m", evMouseUp, {2, 2}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.bytes));
        auto events = Feed(parser, c.bytes);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].what, c.what);
        EXPECT_EQ(events[0].mouse.where, c.where);
        EXPECT_EQ(events[0].mouse.buttons, c.buttons);
        EXPECT_EQ(events[0].mouse.controlKeyState, c.mods);
    }
    // Motion with no button held is not reported.
    EXPECT_TRUE(Feed(parser, "\x1b[<35;5;5M").empty());
}

TEST(KeyParser, WheelReports) {
    TKeyParser parser;
    struct { std::string bytes; std::uint8_t wheel; TPoint where; } cases[] = {
        {"\x1b[<64;5;7M", mwUp, {4, 6}},
        {"\x1b[<65;5;7M", mwDown, {4, 6}},
        {"\x1b[<81;1;1M", mwDown, {0, 0}},   // with Ctrl
        {std::string("\x1b[M") + char(32 + 64) + char(32 + 3) + char(32 + 2), mwUp, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.bytes));
        auto events = Feed(parser, c.bytes);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].what, evMouseWheel);
        EXPECT_EQ(events[0].mouse.wheel, c.wheel);
        EXPECT_EQ(events[0].mouse.where, c.where);
    }
    // The sideways wheel and a wheel "release" are no events; no button is
    // taken as held afterwards.
    EXPECT_TRUE(Feed(parser, "\x1b[<66;5;5M\x1b[<67;5;5M\x1b[<64;5;5m").empty());
    EXPECT_EQ(parser.HeldButtons(), 0);
}

namespace {

// The upper half of a single-byte set as iconv knows it.
TByteTableDecoder::TUpperHalf UpperHalfOf(const char* charset) {
    TByteTableDecoder::TUpperHalf upper{};
    iconv_t cd = iconv_open("UTF-32LE", charset);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << charset;
    for (int b = 0x80; b <= 0xFF; ++b) {
        char in = static_cast<char>(b);
        unsigned char out[4] = {};
        char* src = &in;
        char* dst = reinterpret_cast<char*>(out);
        std::size_t srcLeft = 1, dstLeft = 4;
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1))
            upper[static_cast<std::size_t>(b - 0x80)] = out[0] | out[1] << 8 | out[2] << 16;
    }
    iconv_close(cd);
    return upper;
}

// The characters typed as `bytes` in `charset`.
std::u32string Typed(const char* charset, const std::string& bytes) {
    TKeyParser parser({}, std::make_unique<TByteTableDecoder>(UpperHalfOf(charset)));
    std::u32string typed;
    for (const TEvent& e : Feed(parser, bytes)) typed += e.keyDown.text;
    return typed;
}

}  // namespace

TEST(KeyParser, SingleByteTerminalSets) {
    // Each set's letters and signs arrive as themselves, also those CP866
    // lacks and those a set puts at 80h-9Fh (KOI8-R's box lines, CP1251's
    // letters and quotes): never control codes, never lost.
    struct { const char* set; std::u32string text; } cases[] = {
        {"KOI8-R", U"Съешь ещё этих мягких булок, ЁЖ ЪЭЮЯ ─│┼▀≈"},
        {"KOI8-U", U"Їжак з'їв ґудзик, інші єнотів: ІЇЄҐ іїєґ"},
        {"CP1251", U"«Ђаур» — №5… ‘ў’ €"},
        {"CP1125", U"Київ: ҐґІіЇїЄє"},
        {"ISO-8859-5", U"Жёлтый ЂЃЄ №"},
        {"CP866", U"Ёж ╔═╗ ░▒▓"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const std::string bytes = ConvertText(c.set, "UTF-32LE", std::string(reinterpret_cast<const char*>(c.text.data()),
                                                                            c.text.size() * sizeof(char32_t)));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(Typed(c.set, bytes), c.text);
    }
    // CP866 bytes 80h-9Fh are А-Я.
    EXPECT_EQ(Typed("CP866", "\x80\x9F"), U"АЯ");
}

TEST(KeyParser, PhysicalKeysOfCyrillicInAnotherSet) {
    // Ctrl-K then the key of "л" in the Russian layout is Ctrl-K K: the
    // scan code comes from the letter, whatever set brought it; so is the
    // key of "і" in the Ukrainian one.
    TKeyParser parser({}, std::make_unique<TByteTableDecoder>(UpperHalfOf("KOI8-U")));
    auto events = Feed(parser, ConvertText("KOI8-U", "UTF-8", "лі") + "\x1b" + ConvertText("KOI8-U", "UTF-8", "ф"));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].keyDown.keyCode, 0x25AB);
    EXPECT_EQ(events[0].keyDown.scanCode, 0x25);
    EXPECT_EQ(events[1].keyDown.text, U'і');
    EXPECT_EQ(events[1].keyDown.scanCode, 0x1F);
    EXPECT_EQ(events[2].keyDown.keyCode, kbAltA);
    EXPECT_EQ(events[2].keyDown.text, 0u);
}

namespace {

std::string Paste(const std::string& body) { return "\x1b[200~" + body + "\x1b[201~"; }

}  // namespace

TEST(KeyParser, BracketedPasteIsOneEvent) {
    struct { std::string bytes; TText text; } cases[] = {
        {Paste("  one\r\n\ttwo\rthree\n"), U"  one\r\n\ttwo\rthree\n"},
        {Paste("Привет «мир» — інші €"), U"Привет «мир» — інші €"},
        {Paste("a\x1b[Ab\x1b[20c\x1b"), U"a[Ab[20c"},        // ESCs inside are no keys
        {Paste("x\x01\x7f\u0085y"), U"xy"},                  // control characters are no text
        {Paste("♪☺"), U"♪☺"},                                 // glyphs are characters, not CR and 01h
        {Paste("\xD0x"), U"x"},                                // a cut character
        // Elements: a wide character and its tail, an accent joined to its
        // letter, an accent after a line end on its own.
        {Paste("张e\u0301\n\u0301"), TextFromCodePoints(U"张e\u0301\n\u0301")},
        {Paste(""), U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.bytes));
        TKeyParser parser;
        auto events = Feed(parser, c.bytes + "k");
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].what, evPaste);
        EXPECT_EQ(events[0].paste.text, c.text);
        EXPECT_FALSE(events[0].paste.tooLong);
        EXPECT_EQ(events[1].keyDown.keyCode, 0x256B) << "typing goes on after the paste";
    }
}

TEST(KeyParser, BracketedPasteInASingleByteSet) {
    TKeyParser parser({}, std::make_unique<TByteTableDecoder>(UpperHalfOf("KOI8-R")));
    auto events = Feed(parser, Paste(ConvertText("KOI8-R", "UTF-8", "Ёж\nЯ")));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].paste.text, U"Ёж\nЯ");
}

TEST(KeyParser, BracketedPasteBounds) {
    // Past the bound the paste still ends at its marker, marked too long.
    TKeyParser parser;
    const std::string big(TKeyParser::kMaxPaste + 10, 'x');
    auto events = Feed(parser, Paste(big) + "k");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].paste.tooLong);
    EXPECT_LE(events[0].paste.text.size(), TKeyParser::kMaxPaste);
    EXPECT_EQ(events[1].keyDown.keyCode, 0x256B);

    // A lost end marker: the silence ends the paste, keys work again.
    TKeyParser lost;
    EXPECT_TRUE(Feed(lost, "\x1b[200~abc\x1b[20").empty());
    EXPECT_EQ(lost.PendingTimeout(), TKeyParser::kPasteTimeout);
    lost.Timeout(TKeyParser::kSequenceTimeout);
    TEvent e;
    EXPECT_FALSE(lost.Next(e)) << "a pause inside a paste is no end";
    lost.Timeout(TKeyParser::kPasteTimeout);
    ASSERT_TRUE(lost.Next(e));
    EXPECT_EQ(e.what, evPaste);
    EXPECT_EQ(e.paste.text, U"abc[20");
    events = Feed(lost, "k");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keyDown.keyCode, 0x256B);
}

TEST(KeyParser, X10MouseReports) {
    TKeyParser parser;
    auto events = Feed(parser, std::string("\x1b[M") + char(32 + 0) + char(32 + 5) + char(32 + 3));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].what, evMouseDown);
    EXPECT_EQ(events[0].mouse.where, (TPoint{4, 2}));
    EXPECT_EQ(events[0].mouse.buttons, mbLeftButton);
    // Coordinates past 95 arrive as bytes >= 80h and must not be read as UTF-8.
    events = Feed(parser, std::string("\x1b[M") + char(32 + 32) + char(32 + 150) + char(32 + 3));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].what, evMouseMove);
    EXPECT_EQ(events[0].mouse.where, (TPoint{149, 2}));
    events = Feed(parser, std::string("\x1b[M") + char(32 + 3) + char(32 + 150) + char(32 + 3) + "k");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].what, evMouseUp);
    EXPECT_EQ(events[0].mouse.buttons, 0);
    EXPECT_EQ(events[1].keyDown.keyCode, 0x256B);
}
