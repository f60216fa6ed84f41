#include "terminal/termwriter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "text/unicode.h"

namespace {

// A colour change of the plain form CSI <numbers> m, which can be joined
// with the next one into a single sequence.
bool PlainSgr(const std::string& s, std::size_t from = 0) {
    if (s.size() < from + 4 || s[from] != '\x1b' || s[from + 1] != '[' || s.back() != 'm') return false;
    for (std::size_t i = from + 2; i + 1 < s.size(); ++i) {
        const char c = s[i];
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
        if (cp < 0x20 || cp == 0x7F) g.bytes += '?';
        else g.bytes += Utf8FromText(TText(1, cp));
    }
    return g;
}

}  // namespace

TTermWriter::TTermWriter() { SetGlyphSource(nullptr); }

void TTermWriter::SetGlyphSource(TGlyphSource source) {
    source_ = source ? std::move(source) : Utf8Glyph;
    others_.clear();
    recent_.fill(TRecent{});
    for (std::size_t c = 0; c < ascii_.size(); ++c) ascii_[c] = MakeGlyph(static_cast<char32_t>(c));
    blank_ = ascii_[' '];
    pen_.acs = kUnknown;
}

TTermWriter::TGlyph TTermWriter::MakeGlyph(char32_t element) const {
    const int width = ElementWidth(element);
    if (width == 0) return TGlyph{"", false, 0};
    const TGlyphBytes g = source_(element, width);
    return TGlyph{g.bytes, g.altCharset, width};
}

const TTermWriter::TGlyph& TTermWriter::Glyph(char32_t element) const {
    if (element < ascii_.size()) return ascii_[element];
    TRecent& recent = recent_[(element * 0x9E3779B1u) >> 24];
    if (recent.element == element) return *recent.glyph;
    auto it = others_.find(element);
    if (it == others_.end()) it = others_.emplace(element, MakeGlyph(element)).first;
    recent = TRecent{element, &it->second};
    return it->second;
}

TTermWriter::TDrawn TTermWriter::Drawn(const TCell* row, int x) const {
    const TGlyph& g = Glyph(row[x].ch);
    if (g.width == 1) return {&g, 1};
    if (g.width == 2) {
        if (x + 1 < width_ && row[x + 1].ch == WideTail) return {&g, 2};
        return {&blank_, 1};
    }
    if (x > 0 && row[x - 1].ch != WideTail) {
        const TGlyph& head = Glyph(row[x - 1].ch);
        if (head.width == 2) return {&head, 0};
    }
    return {&blank_, 1};
}

void TTermWriter::SetCaps(TTermCaps caps) {
    caps_ = std::move(caps);
    formatted_.clear();
    Forget();
}

void TTermWriter::SetLooks(const std::array<TCellLook, 256>& looks) {
    looks_ = looks;
    for (std::size_t a = 0; a < looks.size(); ++a) {
        fgSeq_[a] = looks[a].fg >= 0 ? Format(caps_.setaf, looks[a].fg) : std::string();
        bgSeq_[a] = looks[a].bg >= 0 ? Format(caps_.setab, looks[a].bg) : std::string();
    }
    pen_.fg = pen_.bg = kUnknown;
}

void TTermWriter::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Forget();
}

void TTermWriter::Forget() {
    x_ = y_ = visible_ = top_ = bottom_ = kUnknown;
    pen_ = TPen{};
    blankBg_.clear();
}

const std::string& TTermWriter::Format(const std::string& cap, int a, int b) const {
    static const std::string kNone;
    if (cap.empty()) return kNone;
    constexpr int kLimit = 1 << 20;
    if (a < 0 || b < 0 || a >= kLimit || b >= kLimit) {   // colour numbers: made once per attribute anyway
        scratch_ = caps_.format ? caps_.format(cap, a, b) : cap;
        return scratch_;
    }
    // Formatting costs more than the rest of an update: each string is made
    // once. The key: which capability (its place in caps_) and both values.
    const auto which = static_cast<std::uint64_t>(reinterpret_cast<const char*>(&cap) - reinterpret_cast<const char*>(&caps_));
    const std::uint64_t key = which << 40 | static_cast<std::uint64_t>(a) << 20 | static_cast<std::uint64_t>(b);
    auto it = formatted_.find(key);
    if (it == formatted_.end()) it = formatted_.emplace(key, caps_.format ? caps_.format(cap, a, b) : cap).first;
    return it->second;
}

const std::string& TTermWriter::Repeat(const std::string& one, const std::string& many, int n) const {
    static const std::string kNone;
    const std::string& formatted = many.empty() ? kNone : Format(many, n);
    if (one.empty() || (!formatted.empty() && one.size() * static_cast<std::size_t>(n) >= formatted.size()))
        return formatted;
    const std::string& single = Format(one, 0);
    repeated_.clear();
    for (int i = 0; i < n; ++i) repeated_ += single;
    return repeated_;
}

void TTermWriter::Sgr(const std::string& seq) {
    if (seq.empty()) return;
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
    const std::string sgr0 = Format(caps_.sgr0, 0);
    Sgr(sgr0);
    pen_.fg = pen_.bg = -1;
    pen_.bold = pen_.reverse = pen_.underline = false;
    // The reset may leave the line-drawing set, as it does where it says so.
    const std::string rmacs = Format(caps_.rmacs, 0);
    pen_.acs = !rmacs.empty() && sgr0.find(rmacs) != std::string::npos ? 0 : kUnknown;
}

void TTermWriter::Look(const TCell& c) {
    const std::uint8_t attr = c.attr;
    const TCellLook& look = looks_[attr];
    const bool underline = Underlined(c);
    if (pen_.fg == look.fg && pen_.bg == look.bg && pen_.bold == look.bold && pen_.reverse == look.reverse &&
        pen_.underline == underline)
        return;
    if (pen_.fg == kUnknown || (pen_.bold && !look.bold) || (pen_.reverse && !look.reverse) ||
        (pen_.underline && !underline && caps_.rmul.empty())) {
        Reset();
    }
    if (look.bold && !pen_.bold) Sgr(Format(caps_.bold, 0));
    if (look.reverse && !pen_.reverse) Sgr(Format(caps_.rev, 0));
    if (underline != pen_.underline) Sgr(Format(underline ? caps_.smul : caps_.rmul, 0));
    pen_.bold = look.bold;
    pen_.reverse = look.reverse;
    pen_.underline = underline;
    if ((look.fg < 0 && pen_.fg >= 0) || (look.bg < 0 && pen_.bg >= 0)) {
        Sgr(Format(caps_.op, 0));
        pen_.fg = pen_.bg = -1;
    }
    if (look.fg != pen_.fg) Sgr(fgSeq_[attr]);
    if (look.bg != pen_.bg) Sgr(bgSeq_[attr]);
    pen_.fg = look.fg;
    pen_.bg = look.bg;
}

void TTermWriter::AltCharset(bool on) {
    if (pen_.acs == static_cast<int>(on)) return;
    out_ += Format(on ? caps_.smacs : caps_.rmacs, 0);
    pen_.acs = on;
}

const std::string& TTermWriter::Motion(int x, int y, const TCell* row) const {
    const std::string* best = &Format(caps_.cup, y, x);
    if (x_ == kUnknown || y_ == kUnknown) return *best;
    const auto take = [&best](const std::string& s) {
        if (!s.empty() && s.size() < best->size()) best = &s;
    };
    if (y == y_) {
        if (x > x_) {
            // Writing the cells in between again, when they look as what is
            // being drawn, is often shorter than any move.
            if (row != nullptr && pen_.fg != kUnknown && pen_.acs != kUnknown) {
                over_.clear();
                bool fits = true;
                for (int i = x_; i < x && fits;) {
                    // Never half of a wide character: it would cover a column more.
                    const TDrawn d = Drawn(row, i);
                    fits = d.span > 0 && i + d.span <= x && PenDraws(row[i]) &&
                           d.glyph->altCharset == (pen_.acs == 1) && over_.size() + d.glyph->bytes.size() < best->size();
                    over_ += d.glyph->bytes;
                    i += std::max(d.span, 1);
                }
                if (fits) take(over_);
            }
            take(Repeat(caps_.cuf1, caps_.cuf, x - x_));
        } else {
            take(Repeat(caps_.cub1, caps_.cub, x_ - x));
        }
        take(Format(caps_.hpa, x));
    } else if (x == x_) {
        take(Format(caps_.vpa, y));
        // A relative move stops at the margin of the scroll region it would
        // cross (xterm, tmux and the Linux console do; not every emulator).
        const bool known = top_ != kUnknown && bottom_ != kUnknown;
        if (y > y_ && known && (y <= bottom_ || y_ > bottom_)) take(Format(caps_.cud, y - y_));
        if (y < y_ && known && (y >= top_ || y_ < top_)) take(Repeat(caps_.cuu1, caps_.cuu, y_ - y));
    }
    return *best;
}

void TTermWriter::MoveTo(int x, int y, const TCell* row) {
    if (x == x_ && y == y_) return;
    if (!caps_.moveInStandout && (pen_.bold || pen_.reverse || pen_.underline)) {
        Reset();
    }
    // Leaving the place where the update ends: saved there, a restore
    // brings back the cursor and the colours in two bytes.
    if (!saved_ && targetVisible_ && caps_.savesRendition && !caps_.sc.empty() && !caps_.rc.empty() &&
        x_ == target_.x && y_ == target_.y) {
        out_ += Format(caps_.sc, 0);
        saved_ = true;
        savedPen_ = pen_;
    }
    out_ += Motion(x, y, row);
    x_ = x;
    y_ = y;
}

void TTermWriter::Region(int top, int bottom) {
    if (top == top_ && bottom == bottom_) return;
    out_ += Format(caps_.csr, top, bottom);
    top_ = top;
    bottom_ = bottom;
    x_ = y_ = kUnknown;   // setting the region homes the cursor
}

bool TTermWriter::Scroll(const TRowScroll& s) {
    const int n = std::abs(s.by);
    if (n == 0 || s.top < 0 || s.bottom >= height_ || s.top > s.bottom) return false;
    const bool up = s.by > 0;
    if (!caps_.csr.empty() && (up ? !caps_.ind.empty() || !caps_.indn.empty() : !caps_.ri.empty() || !caps_.rin.empty())) {
        Region(s.top, s.bottom);
        MoveTo(0, up ? s.bottom : s.top, nullptr);
        out_ += up ? Repeat(caps_.ind, caps_.indn, n) : Repeat(caps_.ri, caps_.rin, n);
    } else {
        const bool lines = (!caps_.il.empty() || !caps_.il1.empty()) && (!caps_.dl.empty() || !caps_.dl1.empty());
        if (!lines) return false;
        // Lines deleted at one end of the block and as many inserted at the
        // other leave the rows outside it where they are.
        MoveTo(0, up ? s.top : s.bottom - n + 1, nullptr);
        out_ += Repeat(caps_.dl1, caps_.dl, n);
        MoveTo(0, up ? s.bottom - n + 1 : s.top, nullptr);
        out_ += Repeat(caps_.il1, caps_.il, n);
    }
    // The rows brought in are blank: in the current background where erasing
    // takes it, else in the default one.
    const int bg = caps_.backColorErase ? pen_.bg : -1;
    if (bg != kUnknown && !pen_.reverse && !pen_.underline) {
        blankBg_.resize(static_cast<std::size_t>(height_), kUnknown);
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
    pending_.clear();
    blankBg_.clear();
}

int TTermWriter::Erase(int col, int y, const TCell* row, int end) {
    const TCell c = row[col];
    if (!caps_.backColorErase || looks_[c.attr].reverse || Underlined(c)) return 0;
    const TGlyph& g = Glyph(c.ch);
    if (g.altCharset || g.width != 1 || g.bytes != " ") return 0;
    int k = 1;
    while (col + k < end && row[col + k] == c) ++k;
    if (k < 4) return 0;
    std::string seq = col + k == width_ ? Format(caps_.el, 0) : std::string();
    if (seq.empty()) seq = Format(caps_.ech, k);
    // The cursor stays; what follows in the run needs a move past the blanks.
    const std::size_t after = col + k < end ? Repeat(caps_.cuf1, caps_.cuf, k).size() : 0;
    if (seq.empty() || seq.size() + after >= static_cast<std::size_t>(k)) return 0;
    MoveTo(col, y, row);
    Look(c);
    out_ += seq;
    return k;
}

bool TTermWriter::ShownBlank(const TCell& c, int y) const {
    if (static_cast<std::size_t>(y) >= blankBg_.size() || blankBg_[static_cast<std::size_t>(y)] == kUnknown) return false;
    const TGlyph& g = Glyph(c.ch);
    const TCellLook& look = looks_[c.attr];
    return !g.altCharset && g.width == 1 && g.bytes == " " && !look.reverse && !Underlined(c) &&
           look.bg == blankBg_[static_cast<std::size_t>(y)];
}

void TTermWriter::Put(int x, int y, const TCell* row, int count) {
    if (y < 0 || y >= height_) return;
    int end = std::min(x + count, width_);
    // A wide character goes out whole: from its first column, up to its
    // tail's end.
    if (x > 0 && x < end && Drawn(row, x).span == 0) --x;
    if (end > x && end < width_ && Drawn(row, end - 1).span == 2) ++end;
    // Pieces of one look each, without the blanks a scroll already shows at
    // their ends, so that each can be sent on its own.
    for (int from = std::max(x, 0); from < end;) {
        while (from < end && ShownBlank(row[from], y)) ++from;
        if (from == end) break;
        int to = from + 1;
        while (to < end && (SameLook(row[to], row[from]) || Drawn(row, to).span == 0)) ++to;
        int last = to;
        while (last > from && ShownBlank(row[last - 1], y)) --last;
        pending_.push_back(TPiece{from, y, last, row});
        from = to;
    }
}

void TTermWriter::SendPiece(const TPiece& p) {
    for (int col = p.x; col < p.end; ++col) {
        const TCell c = p.row[col];
        if (ShownBlank(c, p.y)) continue;
        if (const int erased = Erase(col, p.y, p.row, p.end)) {
            col += erased - 1;
            continue;
        }
        const TDrawn d = Drawn(p.row, col);
        if (d.span == 0) continue;   // the wide character before it covers it
        MoveTo(col, p.y, p.row);
        Look(c);
        AltCharset(d.glyph->altCharset);
        out_ += d.glyph->bytes;
        col += d.span - 1;
        // In the last column the cursor waits for the next character at
        // the margin: where it stands then differs between terminals.
        if (col + 1 < width_) {
            x_ = col + 1;
        } else {
            x_ = y_ = kUnknown;
        }
    }
}

std::size_t TTermWriter::StartCost(const TPiece& p) const {
    const TCell& c = p.row[p.x];
    const TCellLook& look = looks_[c.attr];
    // Roughly what Look and AltCharset would send: a reset costs most.
    std::size_t cost = pen_.fg == kUnknown || pen_.bold != look.bold || pen_.reverse != look.reverse ? 16 : 0;
    if (Underlined(c) != pen_.underline) cost += 4;
    if (look.fg != pen_.fg) cost += fgSeq_[c.attr].size();
    if (look.bg != pen_.bg) cost += bgSeq_[c.attr].size();
    if (pen_.acs != static_cast<int>(Drawn(p.row, p.x).glyph->altCharset)) cost += 3;
    if (p.x != x_ || p.y != y_) cost += Motion(p.x, p.y, p.row).size();
    return cost;
}

void TTermWriter::SendPending() {
    for (const TPiece& p : pending_) SendPiece(p);
    pending_.clear();
}

void TTermWriter::Pass(const TPiece& p) {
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

std::size_t TTermWriter::Plan(bool nearestFirst, std::vector<std::size_t>& order) {
    const TPen pen = pen_;
    const int x = x_, y = y_;
    std::size_t cost = 0;
    order.clear();
    std::vector<bool> taken(pending_.size(), false);
    for (std::size_t round = 0; round < pending_.size(); ++round) {
        std::size_t best = pending_.size(), bestCost = 0;
        const std::size_t from = nearestFirst ? 0 : round, to = nearestFirst ? pending_.size() : round + 1;
        for (std::size_t i = from; i < to; ++i) {
            if (taken[i]) continue;
            const std::size_t c = StartCost(pending_[i]);
            if (best == pending_.size() || c < bestCost) {
                best = i;
                bestCost = c;
            }
        }
        taken[best] = true;
        order.push_back(best);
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
        std::vector<std::size_t> nearest, rows;
        const std::size_t cost = Plan(true, nearest);
        if (!std::is_sorted(nearest.begin(), nearest.end()) && cost < Plan(false, rows)) {
            for (const std::size_t i : nearest) SendPiece(pending_[i]);
            pending_.clear();
        }
    }
    SendPending();
    Cursor(at, visible);
}

void TTermWriter::Cursor(TPoint at, bool visible) {
    if (!visible) {
        if (visible_ != 0) out_ += Format(caps_.civis, 0);
        visible_ = 0;
        return;
    }
    // A restore also brings the colours back, which is worth two bytes; as
    // no move is shorter than one byte, a restore of up to three always wins.
    if (saved_ && at.x == target_.x && at.y == target_.y && (x_ != at.x || y_ != at.y) &&
        (caps_.rc.size() <= 3 || caps_.rc.size() <= Motion(at.x, at.y, nullptr).size() + 2)) {
        out_ += Format(caps_.rc, 0);
        x_ = at.x;
        y_ = at.y;
        // Not every terminal restores the character set it kept.
        const bool acsKept = pen_.acs == savedPen_.acs;
        pen_ = savedPen_;
        if (!acsKept) pen_.acs = kUnknown;
    }
    saved_ = false;
    MoveTo(at.x, at.y, nullptr);
    if (visible_ != 1) out_ += Format(caps_.cnorm, 0);
    visible_ = 1;
}

void TTermWriter::Leave() {
    SendPending();
    if (pen_.fg != -1 || pen_.bg != -1 || pen_.bold || pen_.reverse || pen_.underline) {
        out_ += Format(caps_.op, 0);
        out_ += Format(caps_.sgr0, 0);
    }
    if (pen_.acs != 0) out_ += Format(caps_.rmacs, 0);
    if (!caps_.csr.empty() && height_ > 0) Region(0, height_ - 1);
    if (height_ > 0) MoveTo(0, height_ - 1, nullptr);
    if (visible_ != 1) out_ += Format(caps_.cnorm, 0);
    Forget();
}

std::string TTermWriter::Take() {
    SendPending();
    sgrEnd_ = std::string::npos;
    return std::exchange(out_, std::string());
}
