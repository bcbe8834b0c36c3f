#pragma once
// A shape control: an area that takes clicks (code 1) and, unless transparent, shows its
// background colour.

#include <QWidget>
#include <string>

namespace kit {

class HotSpot : public QWidget {
    Q_OBJECT

public:
    HotSpot(std::string form, int id);

    void Press(); // a click, as a screen reader's press action gives it

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string form_;
    int id_;
};

} // namespace kit
