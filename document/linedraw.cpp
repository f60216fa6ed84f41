#include "document/linedraw.h"

#include "system/cp866.h"
#include "text/linestore.h"
#include "text/unicode.h"

namespace {

constexpr std::size_t Up = 0, Right = 1, Down = 2, Left = 3;

// The glyphs of B3h..DAh, which code pages 437 and 866 share: arms up,
// right, down, left.
constexpr TBoxArms GlyphArms[] = {
    {1, 0, 1, 0}, {1, 0, 1, 1}, {1, 0, 1, 2}, {2, 0, 2, 1},  // │ ┤ ╡ ╢
    {0, 0, 2, 1}, {0, 0, 1, 2}, {2, 0, 2, 2}, {2, 0, 2, 0},  // ╖ ╕ ╣ ║
    {0, 0, 2, 2}, {2, 0, 0, 2}, {2, 0, 0, 1}, {1, 0, 0, 2},  // ╗ ╝ ╜ ╛
    {0, 0, 1, 1}, {1, 1, 0, 0}, {1, 1, 0, 1}, {0, 1, 1, 1},  // ┐ └ ┴ ┬
    {1, 1, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}, {1, 2, 1, 0},  // ├ ─ ┼ ╞
    {2, 1, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 2, 0, 2},  // ╟ ╚ ╔ ╩
    {0, 2, 2, 2}, {2, 2, 2, 0}, {0, 2, 0, 2}, {2, 2, 2, 2},  // ╦ ╠ ═ ╬
    {1, 2, 0, 2}, {2, 1, 0, 1}, {0, 2, 1, 2}, {0, 1, 2, 1},  // ╧ ╨ ╤ ╥
    {2, 1, 0, 0}, {1, 2, 0, 0}, {0, 2, 1, 0}, {0, 1, 2, 0},  // ╙ ╘ ╒ ╓
    {2, 1, 2, 1}, {1, 2, 1, 2}, {1, 0, 0, 1}, {0, 1, 1, 0},  // ╫ ╪ ┘ ┌
};
static_assert(std::size(GlyphArms) == TLineDrawTable::Last - TLineDrawTable::First + 1);

int Key(const TBoxArms& arms) { return ((arms[Up] * 3 + arms[Right]) * 3 + arms[Down]) * 3 + arms[Left]; }

char32_t CharAt(const TText& s, int x) {
    return x >= 0 && x < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(CharStartAt(s, x))] : U' ';
}

// Which way a stroke runs relative to an axis (up-down or left-right).
enum class TAlong : std::uint8_t { Across, TowardsFirst, TowardsSecond };

// Both arms of an axis in different styles: a stroke along the axis gives
// the arm behind it its own style, a stroke across keeps only its style.
void ResolveMix(std::uint8_t& first, std::uint8_t& second, std::uint8_t style, TAlong along) {
    if (first + second != 3) return;
    switch (along) {
    case TAlong::TowardsFirst: second = style; break;
    case TAlong::TowardsSecond: first = style; break;
    case TAlong::Across:
        if (first != style) first = 0;
        if (second != style) second = 0;
        break;
    }
}

}  // namespace

TLineDrawTable::TLineDrawTable() {
    byArms_.fill(U' ');
    for (int c = First; c <= Last; ++c) {
        const TBoxArms& arms = GlyphArms[c - First];
        arms_[static_cast<std::size_t>(c - First)] = arms;
        byArms_[static_cast<std::size_t>(Key(arms))] = Cp866TextChar(static_cast<std::uint8_t>(c));
    }
}

TBoxArms TLineDrawTable::Arms(char32_t c) const {
    const int code = Cp866ByteOf(c);
    if (code < First || code > Last) return {0, 0, 0, 0};
    return arms_[static_cast<std::size_t>(code - First)];
}

char32_t TLineDrawTable::Find(const TBoxArms& arms) const {
    for (std::uint8_t w : arms)
        if (w > 2) return U' ';
    return byArms_[static_cast<std::size_t>(Key(arms))];
}

const TLineDrawTable& LineDrawTable() {
    static const TLineDrawTable table;
    return table;
}

TNeighbours Neighbours(const TLineStore& lines, int x, int y) {
    TNeighbours around;
    if (y > 1 && y - 1 <= lines.Count()) around.above = CharAt(lines.LineRef(y - 1), x);
    if (y >= 1 && y <= lines.Count()) {
        const TText& line = lines.LineRef(y);
        around.right = CharAt(line, x + 1);
        around.left = CharAt(line, x - 1);
    }
    if (y + 1 <= lines.Count() && y >= 0) around.below = CharAt(lines.LineRef(y + 1), x);
    return around;
}

char32_t BoxChar(int style, TDrawDirection direction, const TNeighbours& around) {
    const TLineDrawTable& table = LineDrawTable();
    // Each neighbour lends the arm that faces the cell.
    TBoxArms w{table.Arms(around.above)[Down], table.Arms(around.right)[Left], table.Arms(around.below)[Up],
               table.Arms(around.left)[Right]};
    const auto s = static_cast<std::uint8_t>(style);
    TAlong vertical = TAlong::Across;
    TAlong horizontal = TAlong::Across;
    switch (direction) {
    case TDrawDirection::Up: w[Up] = s; vertical = TAlong::TowardsFirst; break;
    case TDrawDirection::Down: w[Down] = s; vertical = TAlong::TowardsSecond; break;
    case TDrawDirection::Left: w[Left] = s; horizontal = TAlong::TowardsFirst; break;
    case TDrawDirection::Right: w[Right] = s; horizontal = TAlong::TowardsSecond; break;
    }
    ResolveMix(w[Up], w[Down], s, vertical);
    ResolveMix(w[Left], w[Right], s, horizontal);
    // A loose end becomes a straight line.
    int arms = 0;
    for (std::uint8_t weight : w) arms += weight != 0 ? 1 : 0;
    if (arms == 1)
        for (std::size_t i = 0; i < 4; ++i)
            if (w[i] != 0) w[(i + 2) % 4] = w[i];
    return table.Find(w);
}
