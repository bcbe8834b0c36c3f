#pragma once
// The top-level window of one form: painted with its face picture when it has one, shaped to
// that picture's outline, and reporting the window system's close and presses on its face.

#include "kit/pictures.h"

#include <QPixmap>
#include <QWidget>

namespace kit {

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
    QImage doubledImage_; // the face's double-size twin, null when it has none
    QPixmap doubledFace_;
    bool dragging_ = false;
    QPoint dragOffset_;
    QPoint pressPosition_; // global position of the last press on the face
};

} // namespace kit
