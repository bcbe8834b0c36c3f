#include "kit/cells.h"

#include "kit/ez.h"

#include <cmath>

namespace kit {

CellSize& Cell() {
    static CellSize cell;
    return cell;
}

int ColumnsToPixels(float columns) {
    return static_cast<int>(std::lround(columns * Cell().width));
}

int RowsToPixels(float rows) {
    return static_cast<int>(std::lround(rows * Cell().height));
}

QRect CellRect(float column, float row, float width, float height) {
    // Each edge is rounded by itself, so neighbours placed on fractions of a cell still meet.
    const int left = ColumnsToPixels(column);
    const int top = RowsToPixels(row);
    return QRect(left, top, ColumnsToPixels(column + width) - left,
                 RowsToPixels(row + height) - top);
}

} // namespace kit

void EZ_DEFCHARSIZEA(int width, int height) {
    if (width > 0 && height > 0) kit::Cell() = {width, height};
}

float EZ_CX(float pixels) {
    return pixels / static_cast<float>(kit::Cell().width);
}

float EZ_CY(float pixels) {
    return pixels / static_cast<float>(kit::Cell().height);
}

float EZ_SCALETOCHARSIZE(float pixels, std::string_view axis) {
    return axis == "PY" || axis == "py" ? EZ_CY(pixels) : EZ_CX(pixels);
}
