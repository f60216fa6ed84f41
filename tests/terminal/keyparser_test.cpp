#include "terminal/keyparser.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/iconvtext.h"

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

struct TKeyCase {
    std::string bytes;
    TKeyCode code;
    std::uint8_t modifiers;
    std::uint8_t scan;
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
        EXPECT_EQ(parser.PendingTimeout(), 0ms) << "nothing may be left pending";
    }
}

}  // namespace

TEST(KeyParser, PrintableAndCyrillicCharacters) {
    ExpectKeys({
        {"a", 0x1E61, 0, 0x1E}, {"A", 0x1E41, 0, 0x1E}, {" ", 0x3920, 0, 0x39},
        {"!", 0x0221, 0, 0x02}, {"@", 0x0340, 0, 0x03}, {"{", 0x1A7B, 0, 0x1A},
        {"0", 0x0B30, 0, 0x0B}, {"~", 0x297E, 0, 0x29}, {"/", 0x352F, 0, 0x35},
        {"л", 0x25AB, 0, 0x25}, {"Л", 0x258B, 0, 0x25}, {"й", 0x10A9, 0, 0x10},
        {"Я", 0x2C9F, 0, 0x2C}, {"ё", 0x29F1, 0, 0x29}, {"Ё", 0x29F0, 0, 0x29},
        {"б", 0x33A1, 0, 0x33}, {"ю", 0x34EE, 0, 0x34}, {"х", 0x1AE5, 0, 0x1A},
        {"ж", 0x27A6, 0, 0x27}, {"э", 0x28ED, 0, 0x28}, {"ъ", 0x1BEA, 0, 0x1B},
        {"№", 0x00FC, 0, 0x00}, {"═", 0x00CD, 0, 0x00},
        {"☺", 0x0001, 0, 0x00},   // a pasted glyph stays a character, not Ctrl-A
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
        {"\x1b[27;1;27~", kbEsc, 0, 0x01},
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

// The CP866 bytes of the characters typed as `bytes` in `charset`.
std::string TypedCp866(const char* charset, const std::string& bytes, TTransliterator translit = nullptr) {
    TKeyParser parser({}, std::make_unique<TByteTableDecoder>(UpperHalfOf(charset)), std::move(translit));
    std::string typed;
    for (const TEvent& e : Feed(parser, bytes)) typed += static_cast<char>(e.keyDown.charCode());
    return typed;
}

}  // namespace

TEST(KeyParser, SingleByteTerminalSets) {
    // The same Cyrillic text typed in each set arrives as the same CP866
    // bytes, also where the set puts letters or box lines at 80h-9Fh.
    const std::string text = "Съешь ещё этих мягких булок, ЁЖ ЪЭЮЯ";
    const std::string cp866 = ConvertText("CP866", "UTF-8", text);
    for (const char* set : {"KOI8-R", "KOI8-U", "CP1251", "CP866", "ISO-8859-5"}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(TypedCp866(set, ConvertText(set, "UTF-8", text)), cp866);
    }
    // KOI8-U's Ukrainian letters; CP866 has ї and є of them.
    EXPECT_EQ(TypedCp866("KOI8-U", ConvertText("KOI8-U", "UTF-8", "єї")), "\xF3\xF5");
    // KOI8-R's 80h-9Fh are box lines, CP1251's 80h-9Fh letters such as Ђ
    // (none in CP866): never control codes, never lost.
    EXPECT_EQ(TypedCp866("KOI8-R", "\x80\x81\x8A"), ConvertText("CP866", "UTF-8", "─│┼"));
    EXPECT_EQ(TypedCp866("CP1251", "\x80", [](char32_t) { return std::string("D"); }), "D");
    EXPECT_EQ(TypedCp866("CP1251", "\x80"), "?");
    // CP866 bytes 80h-9Fh are А-Я.
    EXPECT_EQ(TypedCp866("CP866", "\x80\x9F"), "\x80\x9F");
}

TEST(KeyParser, CharactersWithoutCp866FormAreTransliterated) {
    TKeyParser parser({}, nullptr, [](char32_t c) { return c == 0xAB ? std::string("<<") : std::string("?"); });
    auto events = Feed(parser, "«€");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].keyDown.charCode(), '<');
    EXPECT_EQ(events[1].keyDown.charCode(), '<');
    EXPECT_EQ(events[2].keyDown.charCode(), '?');
}

TEST(KeyParser, PhysicalKeysOfCyrillicInAnotherSet) {
    // Ctrl-K then the key of "л" in the Russian layout is Ctrl-K K: the
    // scan code comes from the CP866 letter, whatever set brought it.
    TKeyParser parser({}, std::make_unique<TByteTableDecoder>(UpperHalfOf("KOI8-R")));
    auto events = Feed(parser, ConvertText("KOI8-R", "UTF-8", "л") + "\x1b" + ConvertText("KOI8-R", "UTF-8", "ф"));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].keyDown.keyCode, 0x25AB);
    EXPECT_EQ(events[0].keyDown.scanCode, 0x25);
    EXPECT_EQ(events[1].keyDown.keyCode, kbAltA);
}

namespace {

std::string Paste(const std::string& body) { return "\x1b[200~" + body + "\x1b[201~"; }

}  // namespace

TEST(KeyParser, BracketedPasteIsOneEvent) {
    struct { std::string bytes; std::string text; } cases[] = {
        {Paste("  one\r\n\ttwo\rthree\n"), "  one\r\n\ttwo\rthree\n"},
        {Paste("Привет «мир»"), "\x8F\xE0\xA8\xA2\xA5\xE2 ?\xAC\xA8\xE0?"},
        {Paste("a\x1b[Ab\x1b[20c\x1b"), "a[Ab[20c"},        // ESCs inside are no keys
        {Paste("x\x01\x7fy"), "xy"},                          // control bytes are no text
        {Paste("\xE2\x99\xAA\xE2\x98\xBA"), "?\x01"},    // the glyph of CR is no line end
        {Paste("\xD0x"), "x"},                                // a cut character
        {Paste(""), ""},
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
    EXPECT_EQ(events[0].paste.text, "\xF0\xA6\n\x9F");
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
    EXPECT_EQ(e.paste.text, "abc[20");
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
