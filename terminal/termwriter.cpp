/*
 * Gathers terminal output in one string while tracking the colours, character set, cursor and
 * scroll region the terminal will have once it has read it. An update runs Begin, then Scroll,
 * then Put, then PlaceCursor, and Take hands over the bytes; Scroll comes before Put because Put
 * leaves out blanks that a scroll has already brought in. Put only cuts rows into pieces,
 * PlaceCursor picks their order, and SendPiece turns them into moves, colour changes and glyphs.
 * Each step compares the wanted state with the tracked one, so a byte that changes the terminal
 * without updating that state spoils what follows.
 */
#include "terminal/termwriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "text/unicode.h"

namespace {

// A colour change of the plain form CSI <numbers> m, which can be joined
// with the next one into a single sequence.
bool PlainSgr(const std::string& s, std::size_t from = 0) {
    // The shortest form accepted has one digit, four bytes in all; a bare ESC [ m is refused and
    // goes out on its own. The m is looked for at the end of s, so the sequence must run from
    // `from` to the last byte.
    if (s.size() < from + 4 || s[from] != '\x1b' || s[from + 1] != '[' || s.back() != 'm') return false;
    for (std::size_t i = from + 2; i + 1 < s.size(); ++i) {
        const char c = s[i];
        // Any other byte means a second sequence or a character set switch is mixed in, and
        // splicing numbers into that would garble it.
        if ((c < '0' || c > '9') && c != ';' && c != ':') return false;
    }
    return true;
}

// Without a glyph source: the element's characters in UTF-8, a control
// character as "?".
TGlyphBytes Utf8Glyph(char32_t element, int) {
    TGlyphBytes g;
    g.bytes.clear();
    for (const char32_t cp : CodePointsOf(element)) {
        // A raw control byte would act on the terminal instead of filling a column, and the
        // tracked cursor would no longer be right.
        if (cp < 0x20 || cp == 0x7F) g.bytes += '?';
        else g.bytes += Utf8FromText(TText(1, cp));
    }
    return g;
}

}  // namespace

// Needed even without a source of one's own: a default TGlyph is a ready-made blank of width 1, so
// until the table is marked kUnmade every ASCII character would come out as a space.
TTermWriter::TTermWriter() { SetGlyphSource(nullptr); }

void TTermWriter::SetGlyphSource(TGlyphSource source) {
    source_ = source ? std::move(source) : Utf8Glyph;
    // recent_ points into others_, so the two are emptied together.
    others_.clear();
    recent_.fill(TRecent{});
    ascii_.fill(TGlyph{"", false, kUnmade, false});
    // Made at once because Drawn uses blank_ in place of half a wide character, without going
    // through Glyph.
    blank_ = ascii_[' '] = MakeGlyph(U' ');
    pen_.acs = kUnknown;
}

TTermWriter::TGlyph TTermWriter::MakeGlyph(char32_t element) const {
    const int width = ElementWidth(element);
    // An element without a width of its own has nothing to send, so the source is not asked; Drawn
    // decides by its neighbour what the column shows.
    if (width == 0) return TGlyph{"", false, 0, false};
    const TGlyphBytes g = source_(element, width);
    // Only one plain space from the normal set counts as blank, since Erase and ShownBlank let an
    // erased column stand for it.
    return TGlyph{g.bytes, g.altCharset, width, !g.altCharset && width == 1 && g.bytes == " "};
}

// Fills the caches from a const method, hence the mutable members. The pointer put in recent_
// stays good while others_ grows, because an unordered_map does not move its elements on
// insertion. Elements below 128 return before the slot is touched, so the 0 of an empty slot never
// matches a lookup.
const TTermWriter::TGlyph& TTermWriter::StoredGlyph(char32_t element) const {
    if (element < ascii_.size()) return ascii_[element] = MakeGlyph(element);
    TRecent& recent = recent_[RecentSlot(element)];
    auto it = others_.find(element);
    if (it == others_.end()) it = others_.emplace(element, MakeGlyph(element)).first;
    recent = TRecent{element, &it->second};
    return it->second;
}

TTermWriter::TDrawn TTermWriter::Drawn(const TCell* row, int x, const TGlyph& g) const {
    if (g.width == 1) return {&g, 1};
    if (g.width == 2) {
        // With a width of 80, a wide character in column 79 has no room for its tail and becomes
        // one blank; in column 78 it needs WideTail in column 79 to be drawn whole.
        if (x + 1 < width_ && row[x + 1].ch == WideTail) return {&g, 2};
        return {&blank_, 1};
    }
    // Two tails in a row have no character between them, so the second is drawn as a blank.
    if (x > 0 && row[x - 1].ch != WideTail) {
        const TGlyph& head = Glyph(row[x - 1].ch);
        if (head.width == 2) return {&head, 0};
    }
    return {&blank_, 1};
}

void TTermWriter::SetCaps(TTermCaps caps) {
    caps_ = std::move(caps);
    strings_.Set(caps_);
    // These pointers refer to strings of the former capabilities and must go with them.
    for (auto& known : colourSeqs_) known.fill(nullptr);
    const std::string& rmacs = strings_.Fixed(TFixedCap::Rmacs);
    // Found by looking for rmacs inside sgr0. Reset relies on it to know whether the character set
    // is still known afterwards.
    resetLeavesAcs_ = !rmacs.empty() && strings_.Fixed(TFixedCap::Sgr0).find(rmacs) != std::string::npos;
    Forget();
}

void TTermWriter::SetLooks(const std::array<TCellLook, 256>& looks) {
    looks_ = looks;
    // The same attribute byte may now mean other colours. kUnknown equals no look's colour, so the
    // next cell goes through Look and starts from a reset.
    pen_.fg = pen_.bg = kUnknown;
}

const std::string& TTermWriter::ColourSeq(bool back, int colour) const {
    static const std::string kNone;
    const TParamCap cap = back ? TParamCap::Setab : TParamCap::Setaf;
    if (colour < 0) return kNone;
    auto& known = colourSeqs_[back];
    if (static_cast<std::size_t>(colour) >= known.size()) return strings_.Param(cap, colour);
    const std::string*& seq = known[static_cast<std::size_t>(colour)];
    // Keeps the address, not a copy, so strings_ must leave the string in place until SetCaps
    // clears the table. Numbers of 256 and above are looked up each time.
    if (seq == nullptr) seq = &strings_.Param(cap, colour);
    return *seq;
}

void TTermWriter::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Forget();
}

void TTermWriter::Forget() {
    x_ = y_ = visible_ = top_ = bottom_ = kUnknown;
    // Bold, reverse and underline have no unknown value of their own; an unknown fg stands for
    // them too and makes Look reset first.
    pen_ = TPen{};
    blankBg_.clear();
}

void TTermWriter::Sgr(const std::string& seq) {
    if (seq.empty()) return;
    // sgrEnd_ equals the size only when nothing was written since the last colour change. ESC [ 1
    // m followed by ESC [ 31 m then becomes ESC [ 1;31 m: the final m turns into a semicolon and
    // the new numbers follow without their first two bytes. sgrStart_ stays, so a third can join
    // as well.
    if (sgrEnd_ == out_.size() && PlainSgr(out_, sgrStart_) && PlainSgr(seq)) {
        out_.back() = ';';
        out_.append(seq, 2, std::string::npos);
    } else {
        sgrStart_ = out_.size();
        out_ += seq;
    }
    sgrEnd_ = out_.size();
}

void TTermWriter::Reset() {
    Sgr(strings_.Fixed(TFixedCap::Sgr0));
    pen_.fg = pen_.bg = -1;
    pen_.bold = pen_.reverse = pen_.underline = false;
    // The reset may leave the line-drawing set, as it does where it says so.
    pen_.acs = resetLeavesAcs_ ? 0 : kUnknown;
}

void TTermWriter::Look(const TCell& c) {
    const std::uint8_t attr = c.attr;
    const TCellLook& look = looks_[attr];
    const bool underline = Underlined(c);
    if (PenDraws(c)) return;
    // Bold and reverse are only ever switched off by a full reset, underline also by rmul where
    // there is one. The reset comes first because it would undo whatever was set before it.
    if (pen_.fg == kUnknown || (pen_.bold && !look.bold) || (pen_.reverse && !look.reverse) ||
        (pen_.underline && !underline && caps_.rmul.empty())) {
        Reset();
    }
    if (look.bold && !pen_.bold) Sgr(strings_.Fixed(TFixedCap::Bold));
    if (look.reverse && !pen_.reverse) Sgr(strings_.Fixed(TFixedCap::Rev));
    if (underline != pen_.underline) Sgr(strings_.Fixed(underline ? TFixedCap::Smul : TFixedCap::Rmul));
    pen_.bold = look.bold;
    pen_.reverse = look.reverse;
    pen_.underline = underline;
    // A default colour is reached through op, which drops both colours. Going from 7 on 4 to
    // default on 4 therefore sends op and then background 4 again.
    if ((look.fg < 0 && pen_.fg >= 0) || (look.bg < 0 && pen_.bg >= 0)) {
        Sgr(strings_.Fixed(TFixedCap::Op));
        pen_.fg = pen_.bg = -1;
    }
    if (look.fg != pen_.fg) Sgr(ColourSeq(false, look.fg));
    if (look.bg != pen_.bg) Sgr(ColourSeq(true, look.bg));
    pen_.fg = look.fg;
    pen_.bg = look.bg;
}

void TTermWriter::AltCharset(bool on) {
    if (pen_.acs == static_cast<int>(on)) return;
    // Written past Sgr, so a colour change after it no longer meets sgrEnd_ and starts a sequence
    // of its own.
    out_ += strings_.Fixed(on ? TFixedCap::Smacs : TFixedCap::Rmacs);
    pen_.acs = on;
}

TTermWriter::TMotion TTermWriter::Motion(int x, int y, const TCell* row) const {
    // The absolute move is the starting point as it needs no known position. Others replace it
    // only when strictly shorter, and a size of 0 counts as not available.
    TMotion best{TMove::Cup, strings_.ParamSize(TParamCap::Cup, y, x)};
    if (x_ == kUnknown || y_ == kUnknown) return best;
    const auto take = [&best](TMove how, std::size_t size) {
        if (size != 0 && size < best.size) best = {how, size};
    };
    if (y == y_) {
        if (x > x_) {
            // Writing the cells in between again, when they look as what is
            // being drawn, is often shorter than any move.
            if (row != nullptr && pen_.fg != kUnknown && pen_.acs != kUnknown) {
                // Two plain letters in between cost two bytes, less than an absolute move such as
                // ESC [ 1;8 H. The walk stops as soon as a cell needs another pen or character
                // set, or the bytes reach the best size so far.
                std::size_t over = 0;
                bool fits = true;
                for (int i = x_; i < x && fits;) {
                    // Never half of a wide character: it would cover a column more.
                    const TDrawn d = Drawn(row, i);
                    fits = d.span > 0 && i + d.span <= x && PenDraws(row[i]) &&
                           d.glyph->altCharset == (pen_.acs == 1) && over + d.glyph->bytes.size() < best.size;
                    over += d.glyph->bytes.size();
                    i += std::max(d.span, 1);
                }
                if (fits) take(TMove::Over, over);
            }
            take(TMove::Right, strings_.RepeatSize(TFixedCap::Cuf1, TParamCap::Cuf, x - x_));
        } else {
            take(TMove::Left, strings_.RepeatSize(TFixedCap::Cub1, TParamCap::Cub, x_ - x));
        }
        take(TMove::Hpa, strings_.ParamSize(TParamCap::Hpa, x));
    } else if (x == x_) {
        take(TMove::Vpa, strings_.ParamSize(TParamCap::Vpa, y));
        // A relative move stops at the margin of the scroll region it would
        // cross (xterm, tmux and the Linux console do; not every emulator).
        const bool known = top_ != kUnknown && bottom_ != kUnknown;
        // With a region of rows 0 to 9, going from row 5 to 12 would cross the margin and is not
        // offered; from 11 to 12 is, since both lie below it.
        if (y > y_ && known && (y <= bottom_ || y_ > bottom_)) take(TMove::Down, strings_.ParamSize(TParamCap::Cud, y - y_));
        if (y < y_ && known && (y >= top_ || y_ < top_))
            take(TMove::Up, strings_.RepeatSize(TFixedCap::Cuu1, TParamCap::Cuu, y_ - y));
    }
    return best;
}

void TTermWriter::MoveTo(int x, int y, const TCell* row) {
    if (x == x_ && y == y_) return;
    // Where attributes must be off during a move, the pen may come back reset. Callers therefore
    // call Look after MoveTo, not before.
    if (!caps_.moveInStandout && (pen_.bold || pen_.reverse || pen_.underline)) {
        Reset();
    }
    // Leaving the place where the update ends: saved there, a restore
    // brings back the cursor and the colours in two bytes.
    if (!saved_ && targetVisible_ && caps_.savesRendition && !caps_.sc.empty() && !caps_.rc.empty() &&
        x_ == target_.x && y_ == target_.y) {
        out_ += strings_.Fixed(TFixedCap::Sc);
        saved_ = true;
        savedPen_ = pen_;
    }
    // Worked out after the reset above, because writing cells over again depends on the pen.
    switch (Motion(x, y, row).how) {
    case TMove::Cup: out_ += strings_.Param(TParamCap::Cup, y, x); break;
    case TMove::Over:
        for (int i = x_; i < x;) {
            const TDrawn d = Drawn(row, i);
            out_ += d.glyph->bytes;
            i += d.span;
        }
        break;
    case TMove::Right: strings_.AppendRepeat(out_, TFixedCap::Cuf1, TParamCap::Cuf, x - x_); break;
    case TMove::Left: strings_.AppendRepeat(out_, TFixedCap::Cub1, TParamCap::Cub, x_ - x); break;
    case TMove::Hpa: out_ += strings_.Param(TParamCap::Hpa, x); break;
    case TMove::Vpa: out_ += strings_.Param(TParamCap::Vpa, y); break;
    case TMove::Down: out_ += strings_.Param(TParamCap::Cud, y - y_); break;
    case TMove::Up: strings_.AppendRepeat(out_, TFixedCap::Cuu1, TParamCap::Cuu, y_ - y); break;
    }
    x_ = x;
    y_ = y;
}

void TTermWriter::Region(int top, int bottom) {
    // Skipping an unchanged region saves its bytes and also keeps the cursor position known.
    if (top == top_ && bottom == bottom_) return;
    out_ += strings_.Param(TParamCap::Csr, top, bottom);
    top_ = top;
    bottom_ = bottom;
    x_ = y_ = kUnknown;   // setting the region homes the cursor
}

bool TTermWriter::Scroll(const TRowScroll& s) {
    const int n = std::abs(s.by);
    // Refused before anything is written.
    if (n == 0 || s.top < 0 || s.bottom >= height_ || s.top > s.bottom) return false;
    const bool up = s.by > 0;
    if (!caps_.csr.empty() && (up ? !caps_.ind.empty() || !caps_.indn.empty() : !caps_.ri.empty() || !caps_.rin.empty())) {
        Region(s.top, s.bottom);
        // An index scrolls only from the margin it pushes against: the bottom row for up, the top
        // row for down.
        MoveTo(0, up ? s.bottom : s.top, nullptr);
        if (up) strings_.AppendRepeat(out_, TFixedCap::Ind, TParamCap::Indn, n);
        else strings_.AppendRepeat(out_, TFixedCap::Ri, TParamCap::Rin, n);
    } else {
        const bool lines = (!caps_.il.empty() || !caps_.il1.empty()) && (!caps_.dl.empty() || !caps_.dl1.empty());
        if (!lines) return false;
        // Lines deleted at one end of the block and as many inserted at the
        // other leave the rows outside it where they are.
        MoveTo(0, up ? s.top : s.bottom - n + 1, nullptr);
        // For rows 2 to 10 moved up by 3, three lines go at row 2 and three come in at row 8: rows
        // 5 to 10 land on 2 to 7, and those from 11 on shift up and back again.
        strings_.AppendRepeat(out_, TFixedCap::Dl1, TParamCap::Dl, n);
        MoveTo(0, up ? s.bottom - n + 1 : s.top, nullptr);
        strings_.AppendRepeat(out_, TFixedCap::Il1, TParamCap::Il, n);
    }
    // The rows brought in are blank: in the current background where erasing
    // takes it, else in the default one.
    const int bg = caps_.backColorErase ? pen_.bg : -1;
    if (bg != kUnknown && !pen_.reverse && !pen_.underline) {
        blankBg_.resize(static_cast<std::size_t>(height_), kUnknown);
        // Rows 2 to 10 scrolled up by 3 leave 8 to 10 blank, scrolled down 2 to 4. The loop is
        // clamped to the block.
        const int first = up ? s.bottom - n + 1 : s.top;
        for (int y = std::max(first, s.top); y <= std::min(first + n - 1, s.bottom); ++y)
            blankBg_[static_cast<std::size_t>(y)] = bg;
    }
    return true;
}

void TTermWriter::Begin(TPoint cursor, bool visible) {
    target_ = cursor;
    targetVisible_ = visible;
    saved_ = false;
    // Pieces not yet sent are dropped here, and with them their row pointers.
    pending_.clear();
    blankBg_.clear();
}

int TTermWriter::Erase(int col, int y, const TCell* row, int end, const TGlyph& g) {
    const TCell c = row[col];
    if (!g.blank || !caps_.backColorErase || looks_[c.attr].reverse || Underlined(c)) return 0;
    int k = 1;
    while (col + k < end && row[col + k] == c) ++k;
    if (k < 4) return 0;
    const bool toEnd = col + k == width_ && !strings_.Fixed(TFixedCap::El).empty();
    const std::size_t size = toEnd ? strings_.Fixed(TFixedCap::El).size() : strings_.ParamSize(TParamCap::Ech, k);
    // The cursor stays; what follows in the run needs a move past the blanks.
    const std::size_t after = col + k < end ? strings_.RepeatSize(TFixedCap::Cuf1, TParamCap::Cuf, k) : 0;
    // Ten blanks inside a piece cost five bytes for ESC [ 10 X and five for ESC [ 10 C, no gain
    // over ten spaces; twelve are worth erasing. At the row's end the three bytes of ESC [ K need
    // no move after them.
    if (size == 0 || size + after >= static_cast<std::size_t>(k)) return 0;
    MoveTo(col, y, row);
    // Erasing paints with the pen's background, so the look is set first, and after the move,
    // which may reset it.
    Look(c);
    out_ += toEnd ? strings_.Fixed(TFixedCap::El) : strings_.Param(TParamCap::Ech, k);
    return k;
}

void TTermWriter::Put(int x, int y, const TCell* row, int count) {
    if (y < 0 || y >= height_) return;
    int end = std::min(x + count, width_);
    // A wide character goes out whole: from its first column, up to its
    // tail's end.
    if (x > 0 && x < end && Drawn(row, x).span == 0) --x;
    // A range ending on the first half of a wide character grows by one column, so that the tail
    // is covered as well.
    if (end > x && end < width_ && Drawn(row, end - 1).span == 2) ++end;
    const int bg = BlankBg(y);
    const auto shownBlank = [&](int col) { return bg != kUnknown && ShownBlank(row[col], Glyph(row[col].ch), bg); };
    // Pieces of one look each, without the blanks a scroll already shows at
    // their ends, so that each can be sent on its own.
    for (int from = std::max(x, 0); from < end;) {
        while (from < end && shownBlank(from)) ++from;
        // Everything left in the range is already shown.
        if (from == end) break;
        int to = from + 1;
        while (to < end && (SameLook(row[to], row[from]) || Drawn(row, to).span == 0)) ++to;
        int last = to;
        while (last > from && shownBlank(last - 1)) --last;
        // A piece is never empty, since its first cell is not a shown blank; Pass depends on that.
        // Shown blanks in its middle stay in and are skipped by SendPiece.
        pending_.push_back(TPiece{from, y, last, row});
        from = to;
    }
}

void TTermWriter::SendPiece(const TPiece& p) {
    const int bg = BlankBg(p.y);
    for (int col = p.x; col < p.end; ++col) {
        const TCell& c = p.row[col];
        const TGlyph& g = Glyph(c.ch);
        if (g.blank) {
            if (ShownBlank(c, g, bg)) continue;
            if (const int erased = Erase(col, p.y, p.row, p.end, g)) {
                // One less than the cells taken, as the loop adds the last. The cursor has stayed
                // at the start of the blanks, so the next cell drawn brings a move.
                col += erased - 1;
                continue;
            }
        }
        const TDrawn d = Drawn(p.row, col, g);
        if (d.span == 0) continue;   // the wide character before it covers it
        if (col != x_ || p.y != y_) MoveTo(col, p.y, p.row);
        if (!PenDraws(c)) Look(c);
        // Comes after Look, because a reset there can change or lose the character set.
        if (pen_.acs != static_cast<int>(d.glyph->altCharset)) AltCharset(d.glyph->altCharset);
        out_ += d.glyph->bytes;
        col += d.span - 1;
        // In the last column the cursor waits for the next character at
        // the margin: where it stands then differs between terminals.
        if (col + 1 < width_) {
            x_ = col + 1;
        } else {
            // With the position unknown, the next move has to be the absolute one.
            x_ = y_ = kUnknown;
        }
    }
}

// An estimate for choosing an order, with flat guesses of 16 bytes for a reset or attribute
// change, 4 for underline and 3 for the character set. Nothing is written.
std::size_t TTermWriter::StartCost(const TPiece& p, std::size_t limit) const {
    const TCell& c = p.row[p.x];
    const TCellLook& look = looks_[c.attr];
    // Roughly what Look and AltCharset would send: a reset costs most.
    std::size_t cost = pen_.fg == kUnknown || pen_.bold != look.bold || pen_.reverse != look.reverse ? 16 : 0;
    if (Underlined(c) != pen_.underline) cost += 4;
    if (look.fg != pen_.fg) cost += ColourSeq(false, look.fg).size();
    if (look.bg != pen_.bg) cost += ColourSeq(true, look.bg).size();
    if (pen_.acs != static_cast<int>(Drawn(p.row, p.x).glyph->altCharset)) cost += 3;
    // The move is the costly part to work out. At or above the limit the piece has lost already,
    // as Plan wants strictly less.
    if (cost < limit && (p.x != x_ || p.y != y_)) cost += Motion(p.x, p.y, p.row).size;
    return cost;
}

void TTermWriter::SendPending() {
    for (const TPiece& p : pending_) SendPiece(p);
    pending_.clear();
}

void TTermWriter::Pass(const TPiece& p) {
    // SendPiece ends with the look of the piece's last cell, so that cell alone gives the pen to
    // go on from.
    const TCell& last = p.row[p.end - 1];
    const TCellLook& look = looks_[last.attr];
    pen_.fg = look.fg;
    pen_.bg = look.bg;
    pen_.bold = look.bold;
    pen_.reverse = look.reverse;
    pen_.underline = Underlined(last);
    pen_.acs = Drawn(p.row, p.end - 1).glyph->altCharset;
    const bool margin = p.end >= width_;
    x_ = margin ? kUnknown : p.end;
    y_ = margin ? kUnknown : p.y;
}

// Plays the update through on the tracked state, using StartCost and Pass, and puts pen and cursor
// back at the end. Nearest-first tries every remaining piece in each round, so the work grows with
// the square of their number; PlaceCursor keeps that number small.
std::size_t TTermWriter::Plan(bool nearestFirst) {
    const TPen pen = pen_;
    const int x = x_, y = y_;
    const std::size_t n = pending_.size();
    std::size_t cost = 0;
    // Row order leaves order_ alone, so PlaceCursor can still use the order found by an earlier
    // nearest-first call.
    if (nearestFirst) {
        order_.clear();
        taken_.assign(n, 0);
    }
    for (std::size_t round = 0; round < n; ++round) {
        std::size_t best = n, bestCost = 0;
        const std::size_t from = nearestFirst ? 0 : round, to = nearestFirst ? n : round + 1;
        for (std::size_t i = from; i < to; ++i) {
            if (nearestFirst && taken_[i]) continue;
            const std::size_t c = StartCost(pending_[i], best == n ? SIZE_MAX : bestCost);
            if (best == n || c < bestCost) {
                best = i;
                bestCost = c;
            }
        }
        if (nearestFirst) {
            taken_[best] = 1;
            order_.push_back(best);
        }
        cost += bestCost;
        Pass(pending_[best]);
    }
    pen_ = pen;
    x_ = x;
    y_ = y;
    return cost;
}

void TTermWriter::PlaceCursor(TPoint at, bool visible) {
    if (pending_.size() >= 2 && pending_.size() <= kOrderedPieces) {
        // The nearest-first order unless row order comes out shorter, judged
        // by what goes before each piece (its own bytes are the same either way).
        const std::size_t cost = Plan(true);
        // A sorted order is row order itself and needs no second plan. On a tie row order is kept.
        if (!std::is_sorted(order_.begin(), order_.end()) && cost < Plan(false)) {
            for (const std::size_t i : order_) SendPiece(pending_[i]);
            // Keeps SendPending below from sending the pieces a second time.
            pending_.clear();
        }
    }
    SendPending();
    Cursor(at, visible);
}

void TTermWriter::Cursor(TPoint at, bool visible) {
    if (!visible) {
        // Also sent when the visibility is unknown. A hidden cursor is left where the last piece
        // ended.
        if (visible_ != 0) out_ += strings_.Fixed(TFixedCap::Civis);
        visible_ = 0;
        return;
    }
    // A restore also brings the colours back, which is worth two bytes; as
    // no move is shorter than one byte, a restore of up to three always wins.
    if (saved_ && at.x == target_.x && at.y == target_.y && (x_ != at.x || y_ != at.y) &&
        (caps_.rc.size() <= 3 || caps_.rc.size() <= Motion(at.x, at.y, nullptr).size + 2)) {
        out_ += strings_.Fixed(TFixedCap::Rc);
        x_ = at.x;
        y_ = at.y;
        // Not every terminal restores the character set it kept.
        const bool acsKept = pen_.acs == savedPen_.acs;
        pen_ = savedPen_;
        if (!acsKept) pen_.acs = kUnknown;
    }
    saved_ = false;
    // After a restore the position already matches and this sends nothing.
    MoveTo(at.x, at.y, nullptr);
    if (visible_ != 1) out_ += strings_.Fixed(TFixedCap::Cnorm);
    visible_ = 1;
}

void TTermWriter::Leave() {
    SendPending();
    // An unknown colour differs from -1 too, so after Forget the defaults are sent in any case.
    if (pen_.fg != -1 || pen_.bg != -1 || pen_.bold || pen_.reverse || pen_.underline) {
        out_ += strings_.Fixed(TFixedCap::Op);
        out_ += strings_.Fixed(TFixedCap::Sgr0);
    }
    if (pen_.acs != 0) out_ += strings_.Fixed(TFixedCap::Rmacs);
    // Comes before the final move, because setting the region loses the cursor position.
    if (!caps_.csr.empty() && height_ > 0) Region(0, height_ - 1);
    if (height_ > 0) MoveTo(0, height_ - 1, nullptr);
    if (visible_ != 1) out_ += strings_.Fixed(TFixedCap::Cnorm);
    // Another program may use the terminal next, so the following update starts from nothing
    // known.
    Forget();
}

std::string TTermWriter::Take() {
    SendPending();
    // The bytes are about to leave out_, so the next colour change must not try to join them; npos
    // never equals a size.
    sgrEnd_ = std::string::npos;
    return std::exchange(out_, std::string());
}
