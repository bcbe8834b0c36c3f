#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

namespace {

constexpr int DrawnSize = 256; // the units the icon is drawn in, whatever its size

// A white lottery ball marked "Q2" on a rounded square in the skin's blues.
void PaintIcon(QPainter& p) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    QLinearGradient blue(0, 8, 0, 248);
    blue.setColorAt(0, QColor(0x5E, 0x9E, 0xE3));
    blue.setColorAt(1, QColor(0x1A, 0x49, 0x92));
    p.fillPath(tile, blue);

    QRadialGradient ball(QPointF(104, 100), 120);
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(0.7, QColor(0xEE, 0xF2, 0xF7));
    ball.setColorAt(1, QColor(0xB8, 0xC4, 0xD4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(131, 134), 90, 90);
    p.setBrush(ball);
    p.drawEllipse(QPointF(128, 128), 90, 90);

    PaintHeavyText(p, QStringLiteral("Q2"), 84, QPointF(128, 128), QColor(0x1A, 0x49, 0x92));
}

} // namespace

// Painted afresh at each size, so every size is drawn, not scaled from another.
QImage DrawIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(qreal(size) / DrawnSize, qreal(size) / DrawnSize);
    PaintIcon(p);
    return icon;
}

bool WriteIconSvg(QIODevice& device) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(QSize(DrawnSize, DrawnSize));
    svg.setViewBox(QRect(0, 0, DrawnSize, DrawnSize));
    svg.setTitle(QStringLiteral("Quorvane 2"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    PaintIcon(p);
    return p.end();
}
