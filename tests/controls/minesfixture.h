#pragma once

// Minesweeper fields laid out from pictures: a layout is 8 rows of 8
// characters with '*' for a mine. A field is shown back as rows too.

#include <memory>
#include <string>
#include <vector>

#include "controls/minesweeperfield.h"

struct TMinesCell {
    int row, col;
};

// A random source that offers `picks` (column first, then row, as the field
// asks) and after them every cell in reading order, so placing ends.
inline TMinesRandom ScriptedMinesRandom(std::vector<TMinesCell> picks) {
    for (int r = 1; r <= MinesBoardSize; ++r)
        for (int c = 1; c <= MinesBoardSize; ++c) picks.push_back({r, c});
    auto script = std::make_shared<std::vector<int>>();
    for (const TMinesCell& p : picks) {
        script->push_back(p.col);
        script->push_back(p.row);
    }
    auto next = std::make_shared<std::size_t>(0);
    return [script, next](int) { return (*script)[(*next)++ % script->size()]; };
}

// Pre: layout holds exactly MinesCount mines.
inline TMinesRandom MinesRandomFrom(const std::vector<std::string>& layout) {
    std::vector<TMinesCell> mines;
    for (int r = 1; r <= MinesBoardSize; ++r)
        for (int c = 1; c <= MinesBoardSize; ++c)
            if (layout[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == '*')
                mines.push_back({r, c});
    return ScriptedMinesRandom(mines);
}

// Mines around the edges leave one big empty area in the middle. Its safe
// cells left covered after uncovering (4, 4) are (2, 1), (2, 8), (3, 1),
// (3, 8), (8, 3), (8, 5) and (8, 6).
inline std::vector<std::string> MinesRingLayout() {
    return {
        "**.....*",
        "........",
        "........",
        "*......*",
        "........",
        "........",
        "........",
        "**.*..**",
    };
}

inline TClock FixedMinesClock(TDateTime at) {
    return [at] { return at; };
}

inline TMinesField MinesFieldFrom(const std::vector<std::string>& layout, std::uint16_t best = 99) {
    return TMinesField(MinesRandomFrom(layout), FixedMinesClock({}), best);
}

// Each cell's value: '*' a mine, else its count ('0' also for a spread cell).
inline std::vector<std::string> MinesValues(const TMinesField& field) {
    std::vector<std::string> rows;
    for (int r = 1; r <= MinesBoardSize; ++r) {
        std::string row;
        for (int c = 1; c <= MinesBoardSize; ++c) {
            const int v = field.Value(r, c);
            row += v == mvMine ? '*' : static_cast<char>('0' + (v < 0 ? 0 : v));
        }
        rows.push_back(row);
    }
    return rows;
}

// What the player sees: '.' covered (or pressed), '*' an uncovered mine,
// else the digit shown.
inline std::vector<std::string> MinesShown(const TMinesField& field) {
    std::vector<std::string> rows = MinesValues(field);
    for (int r = 1; r <= MinesBoardSize; ++r)
        for (int c = 1; c <= MinesBoardSize; ++c)
            if (field.State(r, c) != msUncovered)
                rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = '.';
    return rows;
}

// Uncovers every safe cell still covered.
inline void WinMines(TMinesField& field) {
    for (int r = 1; r <= MinesBoardSize; ++r)
        for (int c = 1; c <= MinesBoardSize; ++c)
            if (field.Value(r, c) != mvMine && field.State(r, c) != msUncovered) field.Uncover(r, c);
}
