#include "kit/hot_spot.h"

#include "kit/events.h"

#include <QMouseEvent>

namespace kit {

HotSpot::HotSpot(std::string form, int id) : form_(std::move(form)), id_(id) {}

// Taking the press keeps it from the form's face, which would start a drag.
void HotSpot::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Press();
}

void HotSpot::Press() {
    RaiseEvent(form_, id_, EZCode::Click, 0);
}

} // namespace kit
