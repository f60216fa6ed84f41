#pragma once

// Line drawing with the box characters of CP866 (B3h..DAh), in the text
// their Unicode forms of the U+2500 block. Each of them has
// four arms, up, right, down and left, each absent (0), single (1) or
// double (2). A drawing step writes the character whose arms join the
// lines already drawn around the cursor and the direction of travel.

#include <array>
#include <cstdint>
#include "text/text.h"

class TLineStore;

// The direction a drawing step travels in.
enum class TDrawDirection : std::uint8_t { Up = 1, Right = 2, Down = 3, Left = 4 };

// Arm weights in the order up, right, down, left.
using TBoxArms = std::array<std::uint8_t, 4>;

// The characters around a cell: above, right of it, below, left of it;
// a blank where there is none.
struct TNeighbours {
    char32_t above = U' ';
    char32_t right = U' ';
    char32_t below = U' ';
    char32_t left = U' ';
};

// The box characters by their arms, in both directions. Built once, the
// first time it is asked for (the program does so at start-up).
class TLineDrawTable {
public:
    static constexpr int First = 0xB3;
    static constexpr int Last = 0xDA;

    // The arms of c; all 0 when c is not a box character.
    TBoxArms Arms(char32_t c) const;
    // The box character with exactly these arms; a blank when none has them.
    char32_t Find(const TBoxArms& arms) const;

private:
    friend const TLineDrawTable& LineDrawTable();
    TLineDrawTable();

    std::array<TBoxArms, Last - First + 1> arms_{};
    std::array<char32_t, 81> byArms_{};  // base-3 number of the four weights
};

// The program's table.
const TLineDrawTable& LineDrawTable();

// The characters around (x, y) of `lines`: the character at column x of
// the lines above and below, and at x + 1 and x - 1 of line y (a wide
// character's tail counts as that character).
TNeighbours Neighbours(const TLineStore& lines, int x, int y);

// The character a step in `direction` with `style` (1 single, 2 double)
// draws among `around`.
char32_t BoxChar(int style, TDrawDirection direction, const TNeighbours& around);
