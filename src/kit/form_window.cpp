#include "kit/form_window.h"

#include "kit/events.h"
#include "kit/form_registry.h"
#include "kit/forms.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWindow>

namespace kit {

FormWindow::FormWindow(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // A form with a parent is its dialog: above it, with a title and a close button but
    // nothing to minimize or maximize it by, since the parent would go along.
    if (parent)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
}

void FormWindow::SetFace(const Picture& picture) {
    setWindowFlag(Qt::FramelessWindowHint);
    const QImage& face = picture.image;
    if (face.isNull()) return;
    face_ = QPixmap::fromImage(face);
    doubledImage_ = picture.doubled;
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
    // The device painted on, not this widget: a window on a dense screen paints into a backing
    // store of that density.
    const qreal density = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, FaceFor(density));
}

const QPixmap& FormWindow::FaceFor(qreal density) {
    if (density <= 1 || doubledImage_.isNull()) return face_;
    // Made at the first paint on a dense screen: a single-density one never holds it.
    if (doubledFace_.isNull()) {
        doubledFace_ = QPixmap::fromImage(doubledImage_);
        doubledFace_.setDevicePixelRatio(2);
    }
    return doubledFace_;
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
