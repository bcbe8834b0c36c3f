#pragma once
// The ten game rows as the user enters them: a Quick Pick flag and six number texts each.
// The window holds them in its controls; the batch runner and the tests hold them here.

#include <array>
#include <string>

inline constexpr int kGameRows = 10;
inline constexpr int kRowCells = 6;

struct GameRow {
    bool QuickPick = false;
    std::array<std::string, kRowCells> Cells; // empty, or a number such as "07"
};

using GameGrid = std::array<GameRow, kGameRows>;
