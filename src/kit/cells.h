#pragma once
// The character cell: every position and size the program gives the kit is counted in cells.

#include <QRect>

namespace kit {

struct CellSize {
    int width = 8;
    int height = 16;
};

CellSize& Cell();
int ColumnsToPixels(float columns);
int RowsToPixels(float rows);
QRect CellRect(float column, float row, float width, float height);

} // namespace kit
