#include "kit/owner_draw.h"

#include "kit/colors.h"
#include "kit/events.h"
#include "kit/ez.h"
#include "kit/fonts.h"
#include "kit/form_registry.h"
#include "kit/kit_access.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>

namespace kit {

namespace {

struct DrawTarget {
    QPainter* painter = nullptr;
    QAbstractButton* button = nullptr;
};

std::map<int, DrawTarget>& Handles() {
    static std::map<int, DrawTarget> handles;
    return handles;
}

// A handle that lives as long as one paint of one button.
class ScopedHandle {
public:
    ScopedHandle(QPainter& painter, QAbstractButton& button) {
        static int lastHandle = 0;
        handle_ = ++lastHandle;
        Handles()[handle_] = {&painter, &button};
    }
    ~ScopedHandle() { Handles().erase(handle_); }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    int value() const { return handle_; }

private:
    int handle_ = 0;
};

enum class ButtonLook { Raised, RoundedRaised, Etched, Flat };

// The pixels a button covers: the clipping region of a rounded button and the area its painting
// fills are this one region, so no face pixel lies outside the outline.
QRegion ButtonArea(QSize size, ButtonLook look) {
    return look == ButtonLook::RoundedRaised ? RoundedButtonRegion(size)
                                             : QRegion(QRect(QPoint(0, 0), size));
}

// The pixels of an area that touch the outside along a side: its one-pixel outline.
QRegion OutlineOf(const QRegion& area) {
    const QRegion inner = area & area.translated(1, 0) & area.translated(-1, 0) &
                          area.translated(0, 1) & area.translated(0, -1);
    return area - inner;
}

// The region in a screen's device pixels, each rectangle scaled and rounded as Qt scales a
// widget's mask, so that what is drawn meets the outline the mask cuts.
QRegion InDevicePixels(const QRegion& region, qreal density) {
    QRegion scaled;
    for (const QRect& rect : region)
        scaled += QRectF(rect.x() * density, rect.y() * density, rect.width() * density,
                         rect.height() * density)
                      .toRect();
    return scaled;
}

// Light on the top and left inner edges, shade on the bottom and right: a raised face; the
// two swap while the button is held down. `line` is the width of each edge.
void DrawBevel(QPainter& painter, QRect area, int line, QColor light, QColor shade) {
    const QRect inside = area.adjusted(line, line, -line, -line);
    painter.fillRect(QRect(inside.topLeft(), QSize(inside.width(), line)), light);
    painter.fillRect(QRect(inside.topLeft(), QSize(line, inside.height())), light);
    painter.fillRect(QRect(inside.left(), inside.bottom() - line + 1, inside.width(), line), shade);
    painter.fillRect(QRect(inside.right() - line + 1, inside.top(), line, inside.height()), shade);
}

// Drawn in the screen's own pixels, with edges of a whole number of them (one at densities
// below 2, two at 2): at a density of 1.5 a line of one logical pixel would cover one device
// pixel on one side of the button and two on another.
void DrawFace(QPainter& painter, const QAbstractButton& button, QColor face, ButtonLook look) {
    // The device painted on, not the button: a backing store, or an image it is rendered into.
    const qreal density = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const int line = std::max(1, static_cast<int>(density));
    const QRegion covered = InDevicePixels(ButtonArea(button.size(), look), density);
    const QRect area = covered.boundingRect();
    QRegion outline;
    QRegion inside = covered;
    for (int ring = 0; ring < line; ++ring) {
        const QRegion edge = OutlineOf(inside);
        outline += edge;
        inside -= edge;
    }
    const bool down = button.isDown();
    const QColor shade = face.darker(150);
    painter.save();
    painter.scale(1 / density, 1 / density);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRegion(covered);
    painter.fillRect(area, look == ButtonLook::Flat && down ? face.darker(115) : face);
    painter.setClipRegion(covered - outline);
    if (look == ButtonLook::Raised || look == ButtonLook::RoundedRaised)
        DrawBevel(painter, area, line, down ? shade : Qt::white, down ? Qt::white : shade);
    else if (look == ButtonLook::Etched)
        DrawBevel(painter, area, line, Qt::white, Qt::white);
    painter.setClipping(false);
    const QColor edge = look == ButtonLook::Etched ? shade : face.darker(300);
    for (const QRect& run : outline)
        painter.fillRect(run, edge);
    painter.restore();
}

void DrawCaption(QPainter& painter, const QAbstractButton& button, QColor face, QColor text,
                 int font, ButtonLook look) {
    const int shift = button.isDown() && look != ButtonLook::Flat ? 1 : 0;
    const QRect area = button.rect().translated(shift, shift);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.setFont(NumberedFont(font));
    if (button.isEnabled()) {
        painter.setPen(text);
        painter.drawText(area, flags, button.text());
    } else {
        // Greyed as an engraving: a white copy one pixel down and right under a grey one.
        painter.setPen(Qt::white);
        painter.drawText(area.translated(1, 1), flags, button.text());
        painter.setPen(face.darker(200));
        painter.drawText(area, flags, button.text());
    }
    if (button.hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.drawRect(button.rect().adjusted(3, 3, -4, -4));
    }
}

void DrawButton(std::string_view form, int id, int handle, int face, int text, int font,
                ButtonLook look) {
    auto target = Handles().find(handle);
    if (target == Handles().end() || ControlWidget(form, id) != target->second.button) return;
    QPainter& painter = *target->second.painter;
    const QAbstractButton& button = *target->second.button;
    const QColor faceColor = KitColor(face).value_or(button.palette().color(QPalette::Button));
    const QColor textColor = KitColor(text).value_or(button.palette().color(QPalette::ButtonText));
    painter.save();
    DrawFace(painter, button, faceColor, look);
    DrawCaption(painter, button, faceColor, textColor, font, look);
    painter.restore();
}

} // namespace

QRegion RoundedButtonRegion(QSize size) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), kButtonCornerRadius, kButtonCornerRadius);
    return QRegion(path.toFillPolygon().toPolygon());
}

OwnerDrawnButton::OwnerDrawnButton() {
    setAutoDefault(false);
}

void OwnerDrawnButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ScopedHandle handle(painter, *this);
    if (auto owner = OwnerOf(this))
        RaiseEvent(owner->form->name, owner->id, EZCode::OwnerDraw, handle.value());
}

} // namespace kit

void EZ_DRAW3DBUTTON(std::string_view form, int id, int handle, int face, int text, int font) {
    kit::DrawButton(form, id, handle, face, text, font, kit::ButtonLook::Raised);
}

void EZ_DRAW3DBUTTONRR(std::string_view form, int id, int handle, int face, int text, int font) {
    kit::DrawButton(form, id, handle, face, text, font, kit::ButtonLook::RoundedRaised);
}

void EZ_DRAW3DBUTTONE(std::string_view form, int id, int handle, int face, int text, int font) {
    kit::DrawButton(form, id, handle, face, text, font, kit::ButtonLook::Etched);
}

void EZ_DRAWCOLORBUTTON(std::string_view form, int id, int handle, int face, int text, int font) {
    kit::DrawButton(form, id, handle, face, text, font, kit::ButtonLook::Flat);
}
