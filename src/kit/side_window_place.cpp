#include "kit/side_window_place.h"

#include "kit/forms.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kit {

namespace {

struct Run {
    int start = 0;
    int end = 0; // one past the last

    int Length() const { return end - start; }
};

// What is left of `whole` once every taken run is cut out of it, in order.
std::vector<Run> FreeRuns(Run whole, std::vector<Run> taken) {
    std::sort(taken.begin(), taken.end(), [](Run a, Run b) { return a.start < b.start; });
    std::vector<Run> free;
    int at = whole.start;
    for (Run cut : taken) {
        if (cut.start > at) free.push_back({at, std::min(cut.start, whole.end)});
        at = std::max(at, cut.end);
    }
    if (at < whole.end) free.push_back({at, whole.end});
    return free;
}

// A side of the main window: the part of the work area beyond it, and which way a window
// there lies against it. Along is the axis parallel to the main window's edge.
struct Side {
    QRect strip;
    bool alongIsVertical = true;
    bool beforeMain = false; // left of it or above it: the window's far edge meets the gap
};

std::array<Side, 4> SidesOf(const QRect& main, const QRect& area) {
    const int gap = kSideWindowGap;
    return {
        {{QRect(QPoint(main.right() + 1 + gap, area.top()), area.bottomRight()), true, false},
         {QRect(area.topLeft(), QPoint(main.left() - 1 - gap, area.bottom())), true, true},
         {QRect(QPoint(area.left(), main.bottom() + 1 + gap), area.bottomRight()), false, false},
         {QRect(area.topLeft(), QPoint(area.right(), main.top() - 1 - gap)), false, true}}};
}

int Along(QSize size, const Side& side) {
    return side.alongIsVertical ? size.height() : size.width();
}
int Across(QSize size, const Side& side) {
    return side.alongIsVertical ? size.width() : size.height();
}
Run AlongRun(const QRect& rect, const Side& side) {
    return side.alongIsVertical ? Run{rect.top(), rect.bottom() + 1}
                                : Run{rect.left(), rect.right() + 1};
}

// The frame on this side: as wide across as the strip allows, and along it in the longest run
// the other windows leave free, as near the main window's own start as that run allows.
std::optional<QRect> PlaceOnSide(const Side& side, const SideWindowRequest& request, QSize wanted,
                                 QSize minimum) {
    if (side.strip.isEmpty()) return std::nullopt;
    const int across = std::min(Across(wanted, side), Across(side.strip.size(), side));
    if (across < Across(minimum, side)) return std::nullopt;
    std::vector<Run> taken;
    for (const QRect& other : request.occupied)
        if (other.intersects(side.strip))
            taken.push_back(AlongRun(other.marginsAdded(QMargins(kSideWindowGap, kSideWindowGap,
                                                                 kSideWindowGap, kSideWindowGap)),
                                     side));
    const std::vector<Run> free = FreeRuns(AlongRun(side.strip, side), taken);
    const auto longest = std::max_element(free.begin(), free.end(),
                                          [](Run a, Run b) { return a.Length() < b.Length(); });
    if (longest == free.end() || longest->Length() < Along(minimum, side)) return std::nullopt;
    const int along = std::min(Along(wanted, side), longest->Length());
    const int alongStart =
        std::clamp(AlongRun(request.main, side).start, longest->start, longest->end - along);
    const int acrossStart =
        side.alongIsVertical
            ? (side.beforeMain ? side.strip.right() + 1 - across : side.strip.left())
            : (side.beforeMain ? side.strip.bottom() + 1 - across : side.strip.top());
    return side.alongIsVertical ? QRect(acrossStart, alongStart, across, along)
                                : QRect(alongStart, acrossStart, along, across);
}

long long Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

// No side has room: the smallest size that can be read, on the work area against the side of
// the main window where it covers least of it and of the other windows.
QRect LeastOver(const SideWindowRequest& request, QSize size) {
    QRect best;
    long long bestCover = -1;
    for (const Side& side : SidesOf(request.main, request.workArea)) {
        const QPoint place = side.alongIsVertical
                                 ? QPoint(side.beforeMain ? side.strip.right() + 1 - size.width()
                                                          : side.strip.left(),
                                          request.main.top())
                                 : QPoint(request.main.left(),
                                          side.beforeMain ? side.strip.bottom() + 1 - size.height()
                                                          : side.strip.top());
        const QRect placed(KeptOnScreen(place, size, request.workArea), size);
        long long cover = Area(placed.intersected(request.main));
        for (const QRect& other : request.occupied)
            cover += Area(placed.intersected(other));
        if (bestCover < 0 || cover < bestCover) {
            best = placed;
            bestCover = cover;
        }
    }
    return best;
}

} // namespace

QRect SideWindowPlace(const SideWindowRequest& request) {
    const QSize room = request.workArea.size();
    const QSize wanted = request.wanted.grownBy(request.frame).boundedTo(room);
    const QSize minimum = request.minimum.grownBy(request.frame).boundedTo(wanted);
    std::optional<QRect> best;
    // Right or left first, where a window reads beside the main one; above or below only
    // when neither has room.
    for (const Side& side : SidesOf(request.main, request.workArea)) {
        if (best && !side.alongIsVertical) break;
        const std::optional<QRect> placed = PlaceOnSide(side, request, wanted, minimum);
        if (placed && (!best || Area(*placed) > Area(*best))) best = placed;
    }
    return (best ? *best : LeastOver(request, minimum)).marginsRemoved(request.frame);
}

} // namespace kit
