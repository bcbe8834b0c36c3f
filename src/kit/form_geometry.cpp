#include "kit/cells.h"
#include "kit/ez.h"
#include "kit/form_registry.h"
#include "kit/form_window.h"
#include "kit/forms.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace kit {

namespace {

FormWindow* WindowOf(std::string_view name, std::string_view operation) {
    FormPtr form = NamedForm(name, operation);
    return form ? form->window.data() : nullptr;
}

// The screen's area left to windows, without the desktop's panels.
QRect ScreenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void ToUnit(QPoint pixels, float& x, float& y, int unit) {
    x = static_cast<float>(pixels.x());
    y = static_cast<float>(pixels.y());
    if (unit == 0) {
        x = EZ_CX(x);
        y = EZ_CY(y);
    }
}

} // namespace

void CentreForm(FormWindow& window) {
    auto owner = OwnerOf(window.parentWidget());
    const QRect around = owner ? window.parentWidget()->frameGeometry() : ScreenArea();
    QRect placed(QPoint(), window.frameGeometry().size());
    placed.moveCenter(around.center());
    window.move(placed.topLeft());
}

QPoint KeptOnScreen(QPoint topLeft, QSize size, const QRect& screen) {
    return {std::clamp(topLeft.x(), screen.left(),
                       std::max(screen.left(), screen.right() + 1 - size.width())),
            std::clamp(topLeft.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() + 1 - size.height()))};
}

} // namespace kit

// Mode -1 puts the form exactly at (col, row) on the screen; mode 1 lets the kit place it,
// centred as a new form is; any other mode keeps its place.
void EZ_RESIZEFORM(std::string_view form, float col, float row, float width, float height,
                   int mode) {
    kit::FormWindow* window = kit::WindowOf(form, __func__);
    if (!window) return;
    window->setFixedSize(kit::ColumnsToPixels(width), kit::RowsToPixels(height));
    if (mode == -1)
        window->move(kit::ColumnsToPixels(col), kit::RowsToPixels(row));
    else if (mode == 1)
        kit::CentreForm(*window);
}

void EZ_GETPOS(std::string_view form, float& col, float& row, int unit) {
    kit::FormWindow* window = kit::WindowOf(form, __func__);
    kit::ToUnit(window ? window->pos() : QPoint(), col, row, unit);
}

void EZ_GETSIZE(std::string_view form, float& width, float& height, int unit) {
    kit::FormWindow* window = kit::WindowOf(form, __func__);
    const QSize size = window ? window->size() : QSize(0, 0);
    kit::ToUnit(QPoint(size.width(), size.height()), width, height, unit);
}

void EZ_GETSCREENSIZE(float& width, float& height) {
    const QRect area = kit::ScreenArea();
    width = static_cast<float>(area.width());
    height = static_cast<float>(area.height());
}

void EZ_GETWORKAREA(float& x, float& y, float& width, float& height) {
    const QRect area = kit::ScreenArea();
    x = static_cast<float>(area.x());
    y = static_cast<float>(area.y());
    width = static_cast<float>(area.width());
    height = static_cast<float>(area.height());
}

void EZ_MINIMIZEFORM(std::string_view form) {
    if (kit::FormWindow* window = kit::WindowOf(form, __func__)) window->showMinimized();
}

void EZ_DRAGFORM(std::string_view form) {
    if (kit::FormWindow* window = kit::WindowOf(form, __func__)) window->StartDrag();
}

void EZ_SETUSERDATA(std::string_view form, int index, int value) {
    if (kit::FormPtr owner = kit::NamedForm(form, __func__)) owner->userData[index] = value;
}

int EZ_GETUSERDATA(std::string_view form, int index) {
    kit::FormPtr owner = kit::NamedForm(form, __func__);
    if (!owner) return 0;
    auto found = owner->userData.find(index);
    return found == owner->userData.end() ? 0 : found->second;
}
