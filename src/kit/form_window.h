#pragma once
// The top-level window of one form: painted with its face picture when it has one, shaped to
// that picture's outline, and reporting the window system's close and presses on its face.

#include "kit/pictures.h"

#include <QPixmap>
#include <QWidget>

namespace kit {

// The face as a screen of that density shows it, in its device pixels: the single picture at
// density 1, the double-size twin (when there is one) at 2, and at any other density the
// nearest picture above it scaled once, its outside colour first covered by the colours of the
// face beside it, so no trace of that colour blends into the edge the window's outline cuts.
QImage FaceAtDensity(const QImage& face, const QImage& doubled, qreal density);

class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow(const QString& name, QWidget* parent);

    // The face fixes the window's size; pixels of the top-left pixel's colour are outside it.
    // A screen of more than single density shows the face's double-size twin when it has one.
    void SetFace(const Picture& picture);
    void StartDrag(); // from the last press on the face until the button is released

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QPixmap& FaceFor(qreal density); // the face that fits a screen of that density

    QPixmap face_;
    QImage faceImage_;
    QImage doubledImage_; // the face's double-size twin, null when it has none
    QPixmap denseFace_;   // made at the first paint on a denser screen, for its density
    bool dragging_ = false;
    QPoint dragOffset_;
    QPoint pressPosition_; // global position of the last press on the face
};

} // namespace kit
