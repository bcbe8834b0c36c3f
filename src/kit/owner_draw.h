#pragma once
// Owner-drawn buttons: the program paints them, on code 300, through a drawing handle that is
// valid during that event only.

#include <QPushButton>

namespace kit {

// The corner radius of a rounded button, shared by its clipping region and its painting.
constexpr int kButtonCornerRadius = 5;

QRegion RoundedButtonRegion(QSize size);

class OwnerDrawnButton : public QPushButton {
    Q_OBJECT

public:
    OwnerDrawnButton();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kit
