#pragma once

// The bytes that bring a terminal from what it shows to the next screen,
// from the capability strings of its terminfo description. It remembers the
// terminal's state between flushes (colours, line-drawing set, cursor,
// scroll region), so an update sends only what changed: one combined colour
// and underline change, the shortest way to the next changed cell, a scroll region kept set
// while successive scrolls use the same one. A small update is sent in the
// order that needs the fewest colour changes and moves.
//
// Cells hold text elements (text/text.h): a wide character is sent once and
// covers its tail's column; one without its tail (cut by the screen's right
// edge, or its tail drawn over) is sent as a blank, and so is a tail without
// its character, so that the terminal's columns always stay the screen's.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "terminal/capstrings.h"
#include "terminal/cell.h"
#include "terminal/frontbuffer.h"
#include "text/geometry.h"

// How one attribute byte is drawn: colour numbers (-1: the terminal's
// default) and the attributes used where colours are few.
struct TCellLook {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    friend bool operator==(const TCellLook&, const TCellLook&) = default;
};

// How one text element is sent: its bytes, and whether they are drawn from
// the line-drawing set.
struct TGlyphBytes {
    std::string bytes = " ";
    bool altCharset = false;
};

// The glyph of an element that takes `width` columns (1 or 2): bytes that
// take exactly that many columns on the terminal.
using TGlyphSource = std::function<TGlyphBytes(char32_t element, int width)>;

class TTermWriter {
public:
    TTermWriter();
    void SetCaps(TTermCaps caps);
    void SetLooks(const std::array<TCellLook, 256>& looks);
    // Where the glyphs come from; each element is asked once. Without one,
    // elements go out as UTF-8, control characters as "?".
    void SetGlyphSource(TGlyphSource source);
    void SetSize(int width, int height);
    // Whether underlined cells show as such (the terminal has smul).
    bool Underlines() const { return !caps_.smul.empty(); }

    // Nothing is known of the terminal's state any more (it was cleared,
    // resized or used by another program).
    void Forget();

    // Starts an update that will leave the cursor at `cursor` (shown when
    // `visible`).
    void Begin(TPoint cursor, bool visible);

    // Scrolls the terminal's rows as `s` says. False when the terminal
    // cannot, and nothing was sent.
    bool Scroll(const TRowScroll& s);

    // Cells [x, x + count) of the row `row` (row y, from column 0, as wide
    // as the size set) are to be sent; they go out with PlaceCursor. `row`
    // must stay valid until then.
    void Put(int x, int y, const TCell* row, int count);

    // Sends the cells put since Begin and leaves the cursor at `at`, shown
    // or hidden.
    void PlaceCursor(TPoint at, bool visible);

    // Gives the terminal back its default colours and whole-screen scroll
    // region, with the cursor at the bottom left.
    void Leave();

    // The bytes gathered since the last call.
    std::string Take();

private:
    static constexpr int kUnknown = -2;
    // Updates of up to this many pieces are ordered; bigger ones (a repaint)
    // go row by row.
    static constexpr std::size_t kOrderedPieces = 32;

    // Cells [x, end) of row y, all of one look.
    struct TPiece {
        int x, y, end;
        const TCell* row;
    };
    // An element's glyph with its width (0: a wide character's tail);
    // blank: a plain space, which erasing can stand for.
    struct TGlyph {
        std::string bytes = " ";
        bool altCharset = false;
        int width = 1;
        bool blank = true;
    };
    // How column x of a row is drawn: the glyph, and the columns it spans
    // (0: covered by the wide character before it, whose glyph it gives).
    struct TDrawn {
        const TGlyph* glyph;
        int span;
    };
    struct TPen {
        int fg = kUnknown, bg = kUnknown;
        bool bold = false, reverse = false, underline = false;
        int acs = kUnknown;  // 0 or 1
    };
    // The ways of moving the cursor, in the order they are preferred on a tie.
    enum class TMove : std::uint8_t { Cup, Over, Right, Left, Hpa, Vpa, Down, Up };
    struct TMotion {
        TMove how;
        std::size_t size;
    };
    // The order to send the pieces in: row order, or each time the one that
    // starts with the fewest bytes from where the last one ended (then in
    // order_); returns about the bytes spent between the pieces.
    std::size_t Plan(bool nearestFirst);
    // Takes the state as sending p would leave it.
    void Pass(const TPiece& p);
    void SendPiece(const TPiece& p);
    // Sends the pieces still waiting, in row order.
    void SendPending();
    // About the bytes of colour change and move before p's first cell; once
    // the colour change alone comes to `limit`, no less than that.
    std::size_t StartCost(const TPiece& p, std::size_t limit = SIZE_MAX) const;
    void Cursor(TPoint at, bool visible);
    const TGlyph& Glyph(char32_t element) const {
        if (element < ascii_.size()) return ascii_[element].width != kUnmade ? ascii_[element] : StoredGlyph(element);
        const TRecent& recent = recent_[RecentSlot(element)];
        return recent.element == element ? *recent.glyph : StoredGlyph(element);
    }
    // The glyph of an element not at hand, made on first use.
    const TGlyph& StoredGlyph(char32_t element) const;
    static std::size_t RecentSlot(char32_t element) { return (element * 0x9E3779B1u) >> 24; }
    TGlyph MakeGlyph(char32_t element) const;
    // Pre: g is the glyph of row[x].
    TDrawn Drawn(const TCell* row, int x, const TGlyph& g) const;
    TDrawn Drawn(const TCell* row, int x) const { return Drawn(row, x, Glyph(row[x].ch)); }
    // The background of the blank cells a scroll of this update left in
    // row y; kUnknown when they are not known.
    int BlankBg(int y) const {
        return static_cast<std::size_t>(y) < blankBg_.size() ? blankBg_[static_cast<std::size_t>(y)] : kUnknown;
    }
    // The cell, whose glyph is g, is shown by the blank a scroll left on
    // the terminal in background bg.
    bool ShownBlank(const TCell& c, const TGlyph& g, int bg) const {
        return bg != kUnknown && g.blank && !looks_[c.attr].reverse && !Underlined(c) && looks_[c.attr].bg == bg;
    }

    void MoveTo(int x, int y, const TCell* row);
    // The shortest way from where the cursor is to (x, y).
    TMotion Motion(int x, int y, const TCell* row) const;
    // Sends the blanks starting at row[col] (whose glyph is g) at once when
    // that is shorter; returns how many cells it took (0: none).
    int Erase(int col, int y, const TCell* row, int end, const TGlyph& g);
    // Whether the cell is sent underlined (never without smul).
    bool Underlined(const TCell& c) const { return (c.style & csUnderline) != 0 && !caps_.smul.empty(); }
    // The two cells are sent with the same colours and underline.
    bool SameLook(const TCell& a, const TCell& b) const {
        return (a.attr == b.attr && a.style == b.style) ||
               (looks_[a.attr] == looks_[b.attr] && Underlined(a) == Underlined(b));
    }
    // The pen draws the cell as it is.
    bool PenDraws(const TCell& c) const {
        const TCellLook& look = looks_[c.attr];
        return pen_.fg == look.fg && pen_.bg == look.bg && pen_.bold == look.bold && pen_.reverse == look.reverse &&
               pen_.underline == Underlined(c);
    }
    // The sequence that sets colour number `colour` (empty for the
    // default colour, -1) as the foreground or the background.
    const std::string& ColourSeq(bool back, int colour) const;
    void Look(const TCell& c);
    // Sends sgr0: default colours, no attributes.
    void Reset();
    void Sgr(const std::string& seq);
    void AltCharset(bool on);
    void Region(int top, int bottom);

    TTermCaps caps_;
    TCapStrings strings_;
    // sgr0 also leaves the line-drawing set.
    bool resetLeavesAcs_ = false;
    std::array<TCellLook, 256> looks_{};
    TGlyphSource source_;
    // The glyphs asked so far: ASCII at hand (kUnmade: not yet), the rest
    // by element.
    static constexpr int kUnmade = -1;
    mutable std::array<TGlyph, 128> ascii_{};
    mutable std::unordered_map<char32_t, TGlyph> others_;
    // The glyphs last found in others_, by a hash of the element (0: none):
    // a frame's lines and a text's letters are asked for again and again.
    struct TRecent {
        char32_t element = 0;
        const TGlyph* glyph = nullptr;
    };
    mutable std::array<TRecent, 256> recent_{};
    TGlyph blank_;
    // The foreground and background colour sequences asked so far, by
    // colour number (those of the strings kept by strings_).
    mutable std::array<std::array<const std::string*, 256>, 2> colourSeqs_{};
    int width_ = 0, height_ = 0;
    std::string out_;
    // Where the last colour change starts and ends in out_, to join the next.
    std::size_t sgrStart_ = 0;
    std::size_t sgrEnd_ = std::string::npos;
    // The terminal's state; kUnknown where not known.
    int x_ = kUnknown, y_ = kUnknown;
    // The rendition: what sc saves and rc restores with the cursor.
    TPen pen_;
    int visible_ = kUnknown;      // 0 or 1
    int top_ = kUnknown, bottom_ = kUnknown;
    // The update's final cursor, and the state saved there with sc.
    TPoint target_{kUnknown, kUnknown};
    bool targetVisible_ = false;
    bool saved_ = false;
    TPen savedPen_;
    std::vector<TPiece> pending_;
    // Plan's order and the pieces it has taken, kept between updates.
    std::vector<std::size_t> order_;
    std::vector<char> taken_;
    // Per row, the background of the blank rows the update's scroll brought
    // in; kUnknown for rows whose cells are not known to be blank.
    std::vector<int> blankBg_;
};
