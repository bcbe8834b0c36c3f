#pragma once
// Where the program's windows of their own (help, chart) open: beside the main window on the
// side with room, never over it nor over each other, wholly on the work area with the window
// manager's frame, shrunk to the room there is but not below a size that can still be read.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <vector>

namespace kit {

struct SideWindowRequest {
    QRect main;                  // the main window's frame
    QRect workArea;              // its screen less the desktop's panels
    QSize wanted;                // the window's inside, as it would like to be
    QSize minimum;               // the smallest inside that can still be read
    QMargins frame;              // the window manager's frame around the inside; none without
    std::vector<QRect> occupied; // frames of the program's other windows already open
};

// The window's inside (its geometry less the frame). Beside the main window where a side has
// at least the minimum free: right or left, whichever has more room, else below or above;
// when no side has room, at the
// minimum size where it covers least of the main window and the others.
QRect SideWindowPlace(const SideWindowRequest& request);

// The gap left between the main window and a window beside it.
inline constexpr int kSideWindowGap = 8;

} // namespace kit
