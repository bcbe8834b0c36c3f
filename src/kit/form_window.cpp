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
#include <QtMath>

namespace kit {

namespace {

// Every pixel of the outside colour next to a face pixel takes that pixel's colour, `steps`
// times over: the face reaches that many pixels past its outline.
// The image comes back in 32 bits a pixel.
void SpreadFaceOverOutside(QImage& image, QRgb outside, int steps) {
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int step = 0; step < steps; ++step) {
        const QImage before = image;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (before.pixel(x, y) != outside) continue;
                for (const QPoint next :
                     {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
                    if (!before.valid(next) || before.pixel(next) == outside) continue;
                    image.setPixel(x, y, before.pixel(next));
                    break;
                }
            }
        }
    }
}

} // namespace

QImage FaceAtDensity(const QImage& face, const QImage& doubled, qreal density) {
    const bool useDoubled = density > 1 && !doubled.isNull();
    QImage source = useDoubled ? doubled : face;
    const qreal sourceDensity = useDoubled ? 2 : 1;
    const QSize device(qRound(face.width() * density), qRound(face.height() * density));
    if (source.size() != device) {
        // A scaled pixel mixes up to two source pixels across: two steps keep the outside
        // colour out of every one the outline lets through.
        SpreadFaceOverOutside(source, source.pixel(0, 0), 2 * qCeil(sourceDensity / density));
        source = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    source.setDevicePixelRatio(density);
    return source;
}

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
    faceImage_ = face;
    doubledImage_ = picture.doubled;
    denseFace_ = QPixmap();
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
    if (density == 1) return face_;
    // Made at the first paint on a denser screen, and again only when the density changes: a
    // single-density screen never holds it, and no paint scales the face again.
    if (denseFace_.isNull() || denseFace_.devicePixelRatio() != density)
        denseFace_ = QPixmap::fromImage(FaceAtDensity(faceImage_, doubledImage_, density));
    return denseFace_;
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
