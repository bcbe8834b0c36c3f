#include "kit/form_window.h"

#include "kit/events.h"
#include "kit/form_registry.h"
#include "kit/forms.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace kit {

FormWindow::FormWindow(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // A form with a parent stays above it, as a dialog does.
    if (parent) setWindowFlag(Qt::Dialog);
}

void FormWindow::SetFace(const QImage& face) {
    setWindowFlag(Qt::FramelessWindowHint);
    if (face.isNull()) return;
    face_ = QPixmap::fromImage(face);
    setFixedSize(face.size());
    const QImage outside = face.convertToFormat(QImage::Format_ARGB32)
                               .createMaskFromColor(face.pixel(0, 0), Qt::MaskInColor);
    const QRegion inside(QBitmap::fromImage(outside));
    // A picture all of one colour has no outline of its own: the whole rectangle stays.
    if (!inside.isEmpty()) setMask(inside);
}

void FormWindow::StartDrag() {
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    // No window manager to ask: move the window ourselves while the button is held.
    dragging_ = true;
    dragOffset_ = pressPosition_ - pos();
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (face_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, face_);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form goes through the kit's own unload, which reports the close to the program.
    event->ignore();
    UnloadForm(objectName().toStdString(), CloseRequest::FromWindowSystem);
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !Switches().cursor) return;
    pressPosition_ = event->globalPosition().toPoint();
    if (auto owner = OwnerOf(this)) RaiseEvent(owner->form->name, 0, EZCode::Drag, 0);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) move(event->globalPosition().toPoint() - dragOffset_);
}

void FormWindow::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

} // namespace kit
