// The output stage against a recording terminal: the bytes of each update
// are fed to libvterm, whose screen must then be the program's screen, and
// updates that change little must send little.

#include <gtest/gtest.h>

#include <vterm.h>

#include <memory>
#include <random>
#include <string>

#include "terminal/frontbuffer.h"
#include "terminal/ncursesterminalcaps.h"
#include "terminal/termwriter.h"
#include "tests/support/vtermrecorder.h"
#include "text/unicode.h"

namespace {

constexpr int kW = 40, kH = 12;
constexpr char32_t kHLine = U'─';   // drawn from the line-drawing set

// The glyphs: the line from the line-drawing set, control characters as
// "?", the rest in UTF-8.
TGlyphBytes TestGlyph(char32_t element, int) {
    if (element == kHLine) return {"q", true};
    TGlyphBytes g{"", false};
    for (const char32_t cp : CodePointsOf(element)) g.bytes += cp < 0x20 ? std::string("?") : Utf8FromText(TText(1, cp));
    return g;
}

// What column x of a row shows: its code points; empty for the second
// column of a wide character. A wide character without its tail, and a
// tail without its character, show as blanks.
std::u32string ShownAt(const TScreenBuffer& s, int x, int y) {
    const char32_t e = s.At(x, y).ch;
    const int width = ElementWidth(e);
    if (width == 2 && x + 1 < s.Width() && s.At(x + 1, y).ch == WideTail) return CodePointsOf(e);
    if (width == 0 && x > 0 && ElementWidth(s.At(x - 1, y).ch) == 2) return {};
    if (width != 1) return U" ";
    if (e < 0x20) return U"?";
    return CodePointsOf(e);
}

// The shared recorder (xterm's stop at the scroll region's edges
// included) with this file's glyphs, at this file's size.
struct TRecordingTerminal : TVtermRecorder {
    explicit TRecordingTerminal(TTermCaps caps = XtermCaps(), int base = 0)
        : TVtermRecorder(kW, kH, TestGlyph, ShownAt, std::move(caps), base) {}
};

void Fill(TScreenBuffer& s, std::uint8_t attr) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) s.Put(x, y, TCell{' ', attr});
}

// A text window: frame columns, lines of text from `first` on, a scroll bar
// with its thumb on row `thumb`, and an indicator on the last row.
void PaintWindow(TScreenBuffer& s, int first, int thumb) {
    for (int y = 0; y < kH - 1; ++y) {
        s.Put(0, y, TCell{'|', 0x1B});
        const std::string text = "line " + std::to_string(first + y) + std::string(static_cast<std::size_t>((first + y) % 7), 'x');
        for (int x = 1; x < kW - 1; ++x)
            s.Put(x, y, TCell{x - 1 < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[static_cast<std::size_t>(x - 1)]) : std::uint8_t{' '}, 0x1F});
        s.Put(kW - 1, y, TCell{static_cast<std::uint8_t>(y == thumb ? '#' : ':'), 0x1B});
    }
    for (int x = 0; x < kW; ++x) s.Put(x, kH - 1, TCell{kHLine, 0x1B});
    const std::string at = std::to_string(first);
    for (std::size_t i = 0; i < at.size(); ++i) s.Put(3 + static_cast<int>(i), kH - 1, TCell{static_cast<std::uint8_t>(at[i]), 0x1E});
}

TEST(TermWriter, UnchangedScreenSendsNothingAndOneCellOnlyItself) {
    TRecordingTerminal t;
    TScreenBuffer s(kW, kH);
    Fill(s, 0x17);
    s.SetCursor({0, 0}, TCursorShape::Hidden);
    t.Flush(s);
    EXPECT_EQ(t.Flush(s), "");
    s.Put(10, 5, TCell{'x', 0x17});
    EXPECT_EQ(t.Flush(s), "\x1b[6;11Hx");
    // Another colour: one sequence for both halves that changed.
    s.Put(11, 5, TCell{'y', 0x2E});
    EXPECT_EQ(t.Flush(s), "\x1b[96;42my");
    s.Put(12, 5, TCell{'z', 0x2E});
    EXPECT_EQ(t.Flush(s), "z");
    EXPECT_EQ(t.Difference(s), "");
}

TEST(TermWriter, TypedKeyAndIndicatorComeBackWithRestore) {
    TRecordingTerminal t;
    TScreenBuffer s(kW, kH);
    PaintWindow(s, 0, 0);
    s.SetCursor({7, 0}, TCursorShape::Normal);
    t.Flush(s);
    s.Put(7, 0, TCell{'k', 0x1F});
    s.Put(4, kH - 1, TCell{'8', 0x1E});
    s.SetCursor({8, 0}, TCursorShape::Normal);
    t.Flush(s);
    s.Put(8, 0, TCell{'l', 0x1F});
    s.Put(4, kH - 1, TCell{'9', 0x1E});
    s.SetCursor({9, 0}, TCursorShape::Normal);
    // The typed character, then the indicator, then back with the
    // colours of the text restored along with the cursor.
    EXPECT_EQ(t.Flush(s), "l\x1b" "7\x1b[12;5H\x1b[96m9\x1b" "8");
    s.Put(9, 0, TCell{'m', 0x1F});
    s.SetCursor({10, 0}, TCursorShape::Normal);
    EXPECT_EQ(t.Flush(s), "m");
    EXPECT_EQ(t.Difference(s), "");
}

TEST(TermWriter, ScrollsKeepTheRegionAndShowTheScreen) {
    TRecordingTerminal t;
    TScreenBuffer s(kW, kH);
    PaintWindow(s, 0, 0);
    s.SetCursor({1, 5}, TCursorShape::Normal);
    t.Flush(s);
    for (int first = 1; first <= 4; ++first) {
        PaintWindow(s, first, first);
        const std::string out = t.Flush(s);
        ASSERT_EQ(t.Difference(s), "") << first;
        const std::size_t regions = out.find("r\x1b") != std::string::npos || out.find("r\n") != std::string::npos;
        EXPECT_EQ(regions, first == 1 ? 1u : 0u) << "the region is set once: " << first;
    }
    for (int first = 3; first >= 0; --first) {
        PaintWindow(s, first, first);
        t.Flush(s);
        ASSERT_EQ(t.Difference(s), "") << first;
    }
}

// The colour changes of an update, counted as the SGR sequences it sends.
int ColourChanges(const std::string& out) {
    int n = 0;
    for (std::size_t i = out.find("\x1b["); i != std::string::npos; i = out.find("\x1b[", i + 2)) {
        std::size_t end = i + 2;
        while (end < out.size() && ((out[end] >= '0' && out[end] <= '9') || out[end] == ';')) ++end;
        n += end < out.size() && out[end] == 'm';
    }
    return n;
}

// A scroll by one line while the thumb stays, with colours whose sequences
// are long: the frame, thumb, indicator and new text are sent with one
// change to each colour, and the blanks the scroll brought in are not sent
// again.
TEST(TermWriter, ScrolledLineChangesEachColourOnceAndSendsNoBlanks) {
    TRecordingTerminal t(XtermCaps(), 16);
    TScreenBuffer s(kW, kH);
    PaintWindow(s, 0, 0);
    s.SetCursor({1, 5}, TCursorShape::Normal);
    t.Flush(s);
    PaintWindow(s, 1, 0);
    t.Flush(s);
    for (int first = 2; first <= 4; ++first) {
        PaintWindow(s, first, 0);
        const std::string out = t.Flush(s);
        ASSERT_EQ(t.Difference(s), "") << first;
        EXPECT_EQ(ColourChanges(out), 2) << first << " " << ::testing::PrintToString(out);
        EXPECT_EQ(out.find("X"), std::string::npos) << "no blanks erased: " << first;
        EXPECT_EQ(out.find("\x1b[K"), std::string::npos) << first;
    }
}

// Scrolls of every size either way amid random changes, on terminals whose
// scrolled-in lines take the current background and on ones where they do not.
TEST(TermWriter, RandomScrollsShowTheScreen) {
    for (const bool bce : {true, false}) {
        TTermCaps caps = XtermCaps();
        caps.backColorErase = bce;
        TRecordingTerminal t(caps);
        TScreenBuffer s(kW, kH);
        std::mt19937 random(11);
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        int first = 20;
        for (int round = 0; round < 150; ++round) {
            first = std::max(0, first + pick(7) - 3);
            PaintWindow(s, first, pick(kH - 1));
            if (pick(3) == 0) {
                const int y = pick(kH - 1), x = 1 + pick(kW - 2);
                s.Put(x, y, TCell{static_cast<std::uint8_t>('a' + pick(26)), static_cast<std::uint8_t>(pick(256))});
            }
            s.SetCursor({1 + pick(kW - 2), pick(kH - 1)}, TCursorShape::Normal);
            t.Flush(s);
            ASSERT_EQ(t.Difference(s), "") << "bce " << bce << " round " << round;
        }
    }
}

// Without a scroll region the rows are moved by deleting and inserting lines.
TEST(TermWriter, ScrollsWithLineInsertAndDeleteAlone) {
    TTermCaps caps = XtermCaps();
    caps.csr.clear();
    TRecordingTerminal t(caps);
    TScreenBuffer s(kW, kH);
    PaintWindow(s, 10, 0);
    s.SetCursor({1, 5}, TCursorShape::Normal);
    t.Flush(s);
    for (const int first : {11, 13, 12, 9}) {
        PaintWindow(s, first, first % 5);
        t.Flush(s);
        ASSERT_EQ(t.Difference(s), "") << first;
    }
}

// Random changes of every kind, also line drawing and long blank runs,
// on the terminal with and without the shortcuts.
TEST(TermWriter, RandomUpdatesShowTheScreen) {
    for (const bool plain : {false, true}) {
        TTermCaps caps = XtermCaps();
        if (plain) {
            caps.hpa = caps.vpa = caps.cuf = caps.cub = caps.ech = caps.el = caps.sc = caps.rc = caps.indn = caps.rin = "";
            caps.rmul = "";   // underline ends only with a reset
            caps.backColorErase = false;
        }
        TRecordingTerminal t(caps);
        TScreenBuffer s(kW, kH);
        std::mt19937 random(7);
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        for (int round = 0; round < 200; ++round) {
            if (round % 10 == 0) PaintWindow(s, pick(50), pick(kH - 1));
            const int changes = pick(6);
            for (int i = 0; i < changes; ++i) {
                const int y = pick(kH), x = pick(kW), n = 1 + pick(kW - x);
                const std::uint8_t ch = pick(4) == 0 ? kHLine : pick(3) == 0 ? ' ' : static_cast<std::uint8_t>('a' + pick(26));
                const auto attr = static_cast<std::uint8_t>(pick(256));
                const std::uint8_t style = pick(3) == 0 ? csUnderline : 0;
                for (int k = 0; k < n; ++k) s.Put(x + k, y, TCell{ch, attr, style});
            }
            s.SetCursor({pick(kW), pick(kH)}, pick(4) == 0 ? TCursorShape::Hidden : TCursorShape::Normal);
            t.Flush(s);
            ASSERT_EQ(t.Difference(s), "") << "plain " << plain << " round " << round;
        }
    }
}

// Puts text's elements from column x on; returns the column after them.
int PutText(TScreenBuffer& s, int x, int y, const TText& text, std::uint8_t attr) {
    for (const char32_t e : text) s.Put(x++, y, TCell{e, attr});
    return x;
}

TEST(TermWriter, WideCharactersAndClustersGoOutWhole) {
    TRecordingTerminal t;
    TScreenBuffer s(kW, kH);
    Fill(s, 0x17);
    s.SetCursor({0, 0}, TCursorShape::Hidden);
    t.Flush(s);
    // A wide character is sent once, its tail not at all; an accent goes
    // with its letter; a control character as its glyph.
    PutText(s, 2, 1, TextFromCodePoints(U"a张e\u0301\x01" "b"), 0x17);
    EXPECT_EQ(t.Flush(s), "\x1b[2;3Ha\xE5\xBC\xA0" "e\xCC\x81?b");
    EXPECT_EQ(t.Difference(s), "");
    // Only the tail changed (the cell was a wide character without one):
    // the character goes out from its first column.
    s.Put(10, 1, TCell{U'语', 0x17});
    s.Put(11, 1, TCell{U'x', 0x17});
    t.Flush(s);
    s.Put(11, 1, TCell{WideTail, 0x17});
    EXPECT_EQ(t.Flush(s), "\b\b\xE8\xAF\xAD");
    EXPECT_EQ(t.Difference(s), "");
    // A wide character cut by the right edge, and a tail without its
    // character, are blanks.
    s.Put(kW - 1, 2, TCell{U'张', 0x17});
    s.Put(5, 2, TCell{WideTail, 0x17});
    t.Flush(s);
    EXPECT_EQ(t.Difference(s), "");
}

TEST(TermWriter, HalfOverwrittenWideCharacterIsRepaired) {
    // The terminal (libvterm here) may keep the other half of a wide
    // character written over: it is sent again as the blank it now is.
    TRecordingTerminal t;
    TScreenBuffer s(kW, kH);
    Fill(s, 0x17);
    s.SetCursor({0, 0}, TCursorShape::Hidden);
    PutText(s, 4, 0, TextFromCodePoints(U"张语"), 0x17);
    t.Flush(s);
    s.Put(4, 0, TCell{U'x', 0x17});       // over the first half
    s.Put(7, 0, TCell{U'y', 0x17});       // over the second half
    t.Flush(s);
    EXPECT_EQ(t.Difference(s), "");
    EXPECT_EQ(s.At(5, 0).ch, WideTail);
}

// Random rows of narrow and wide characters, clusters, lone tails and
// heads, line drawing and blanks, written over each other: the terminal
// always shows the screen.
TEST(TermWriter, RandomWideTextShowsTheScreen) {
    const TText pieces[] = {TextFromCodePoints(U"张"), TextFromCodePoints(U"e\u0301"), TText(1, WideTail), U"ab",
                            TText(1, kHLine), U"    ", TextFromCodePoints(U"Жы语"), TText(1, U'\x01')};
    TRecordingTerminal t;
    TScreenBuffer s(kW, kH);
    std::mt19937 random(5);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 300; ++round) {
        for (int i = pick(5); i >= 0; --i) {
            int x = pick(kW);
            const int y = pick(kH);
            const auto attr = static_cast<std::uint8_t>(pick(4) == 0 ? pick(256) : 0x1F);
            for (int n = 1 + pick(4); n > 0; --n) x = PutText(s, x, y, pieces[pick(8)], attr);
        }
        // libvterm 0.1.4 wraps before a combining mark that follows a
        // character in the last column; terminals such as xterm do not.
        for (int y = 0; y < kH; ++y)
            if (s.At(kW - 1, y).ch >= ClusterBase) s.Put(kW - 1, y, TCell{U'c', s.At(kW - 1, y).attr});
        s.SetCursor({pick(kW), pick(kH)}, TCursorShape::Normal);
        const std::string out = t.Flush(s);
        ASSERT_EQ(t.Difference(s), "") << "round " << round << ::testing::PrintToString(out);
    }
}

// An underlined word costs its underline's start and end, joined with the
// colour change where there is one; without smul the cells go out plain
// (the program marks them in a colour instead).
TEST(TermWriter, UnderlineIsSentOnlyWhereItChanges) {
    for (const bool underline : {true, false}) {
        TTermCaps caps = XtermCaps();
        if (!underline) caps.smul = caps.rmul = "";
        TRecordingTerminal t(caps);
        EXPECT_EQ(t.writer.Underlines(), underline);
        TScreenBuffer s(kW, kH);
        Fill(s, 0x1F);
        s.SetCursor({0, 0}, TCursorShape::Hidden);
        t.Flush(s);
        PutText(s, 2, 3, U"one two", 0x1F);
        for (int x = 6; x < 9; ++x) s.Put(x, 3, TCell{s.At(x, 3).ch, 0x1F, csUnderline});
        const std::string out = t.Flush(s);
        EXPECT_EQ(out, underline ? "\x1b[4;3Hone \x1b[4mtwo" : "\x1b[4;3Hone two") << ::testing::PrintToString(out);
        EXPECT_EQ(t.Difference(s), "");
        // The cells after it: underline off first.
        PutText(s, 9, 3, U"!", 0x1F);
        EXPECT_EQ(t.Flush(s), underline ? "\x1b[24m!" : "!");
        // A reset (another colour through bold) also ends it.
        for (int x = 6; x < 9; ++x) s.Put(x, 3, TCell{s.At(x, 3).ch, 0x2E, csUnderline});
        t.Flush(s);
        EXPECT_EQ(t.Difference(s), "");
        t.writer.Leave();
        EXPECT_NE(t.writer.Take().find("\x1b(B\x1b[m"), std::string::npos);
    }
}

TEST(TermWriter, LeaveGivesBackColoursRegionAndCursor) {
    TRecordingTerminal t;
    TScreenBuffer s(kW, kH);
    PaintWindow(s, 0, 0);
    s.SetCursor({1, 1}, TCursorShape::Hidden);
    t.Flush(s);
    PaintWindow(s, 1, 1);
    t.Flush(s);
    t.writer.Leave();
    const std::string out = t.writer.Take();
    EXPECT_NE(out.find("\x1b[39;49m\x1b(B\x1b[m"), std::string::npos);
    EXPECT_NE(out.find("\x1b[1;12r"), std::string::npos);
    EXPECT_NE(out.find("\x1b[?25h"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - std::string("\x1b[12;1H\x1b[?12l\x1b[?25h").size()), "\x1b[12;1H\x1b[?12l\x1b[?25h");
}

}  // namespace
