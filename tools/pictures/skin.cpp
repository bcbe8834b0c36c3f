#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Width = 486;
constexpr int Height = 274;
constexpr int StripBottom = 18;  // the common buttons stand from this row on
constexpr int BannerBottom = 52; // the lowest row of the banner's curved edge
constexpr qreal CornerRadius = 6;

const QColor SkyBlue(0x5E, 0x9E, 0xE3);
const QColor MidBlue(0x2A, 0x64, 0xB4);
const QColor DeepBlue(0x1A, 0x49, 0x92);
const QColor ShadowBlue(0x10, 0x2E, 0x5C);

// The banner's lower edge: 264 pixels wide where it leaves the strip, narrowing along a curve
// that clears the page titles, to its lowest row.
void AddBannerEdge(QPainterPath& path) {
    path.lineTo(264, StripBottom);
    path.cubicTo(258, 26, 224, 50, 184, BannerBottom);
    path.lineTo(0, BannerBottom);
}

// The top strip and, at its left, the banner.
QPainterPath BlueShape() {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(Width, 0);
    path.lineTo(Width, StripBottom);
    AddBannerEdge(path);
    path.closeSubpath();
    return path;
}

void PaintBody(QPainter& p) {
    QLinearGradient body(0, StripBottom, Width, Height);
    body.setColorAt(0, Qt::white);
    body.setColorAt(0.55, QColor(0xE9, 0xEC, 0xF0));
    body.setColorAt(1, QColor(0xC9, 0xCE, 0xD6));
    p.fillRect(0, 0, Width, Height, body);
}

void PaintBlueShape(QPainter& p) {
    QPainterPath shape = BlueShape();
    // A soft shadow cast on the body below the strip and the banner.
    for (int drop = 3; drop >= 1; --drop)
        p.fillPath(shape.translated(0, drop), QColor(0, 0, 0, 22));

    QLinearGradient blue(0, 0, 0, BannerBottom);
    blue.setColorAt(0, SkyBlue);
    blue.setColorAt(qreal(StripBottom - 3) / BannerBottom, MidBlue);
    blue.setColorAt(1, DeepBlue);
    p.fillPath(shape, blue);

    QLinearGradient gloss(0, 0, 0, 9);
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, Width, 9, gloss);

    // The strip darkens into a shadow line along the whole lower edge of the blue.
    QLinearGradient edge(0, StripBottom - 4, 0, StripBottom);
    edge.setColorAt(0, QColor(ShadowBlue.red(), ShadowBlue.green(), ShadowBlue.blue(), 0));
    edge.setColorAt(1, ShadowBlue);
    p.fillRect(QRectF(264, StripBottom - 4, Width - 264, 4), edge);
    QPainterPath lowerEdge;
    lowerEdge.moveTo(264, StripBottom);
    AddBannerEdge(lowerEdge);
    p.strokePath(lowerEdge.translated(0, -0.75), QPen(ShadowBlue, 1.5));
}

void PaintLettering(QPainter& p) {
    const QString name = QStringLiteral("Quorvane 2");
    PaintHeavyText(p, name, 28, QPointF(125, 18.5), QColor(0, 0, 0, 80));
    PaintHeavyText(p, name, 28, QPointF(124, 17), Qt::white);

    // The dark bed of the white version line.
    QPainterPath bed;
    bed.addRoundedRect(QRectF(78.5, 34.5, 91, 13), 6.5, 6.5);
    p.fillPath(bed, QColor(0x0C, 0x25, 0x4E));
    p.strokePath(bed, QPen(QColor(255, 255, 255, 45), 1));
}

// The minimize and close glyphs, each in its 12 x 12 square, under the hot spots.
void PaintGlyphs(QPainter& p) {
    for (int left : {456, 470}) {
        QRectF square(left + 0.5, 4.5, 11, 11);
        QLinearGradient face(0, 4, 0, 16);
        face.setColorAt(0, QColor(0x7C, 0xB0, 0xEA));
        face.setColorAt(1, QColor(0x35, 0x6C, 0xBC));
        QPainterPath rounded;
        rounded.addRoundedRect(square, 2.5, 2.5);
        p.fillPath(rounded, face);
        p.strokePath(rounded, QPen(ShadowBlue, 1));
    }
    p.fillRect(QRectF(459, 11, 6, 2), Qt::white);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(473.3, 7.3), QPointF(478.7, 12.7));
    p.drawLine(QPointF(478.7, 7.3), QPointF(473.3, 12.7));
}

// A one-pixel border: white down the left below the banner, black along the right and bottom.
void PaintBorder(QPainter& p) {
    p.fillRect(QRect(0, BannerBottom + 2, 1, Height - 1 - (BannerBottom + 2)), Qt::white);
    p.fillRect(QRect(Width - 1, 0, 1, Height), Qt::black);
    p.fillRect(QRect(0, Height - 1, Width, 1), Qt::black);
}

// Rounded top corners: the pixels outside the outline take the key colour, which the window
// treats as outside. The mask is all or nothing, so half-covered pixels count as inside. The
// window's outline is cut from the single-size picture, so a larger picture cuts the same
// whole pixels, each `scale` pixels square.
void CutCorners(QImage& face, int scale) {
    QImage coverage(Width, Height, QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, Width, Height + CornerRadius), CornerRadius, CornerRadius);
    p.fillPath(outline, Qt::black);
    p.end();
    for (int y = 0; y < CornerRadius; ++y)
        for (int x = 0; x < Width; ++x)
            if (qAlpha(coverage.pixel(x, y)) < 128)
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        face.setPixel(x * scale + dx, y * scale + dy, SkinKeyColour);
}

} // namespace

QImage DrawSkin(int scale) {
    QImage face(Width * scale, Height * scale, QImage::Format_RGB32);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    PaintBody(p);
    PaintBlueShape(p);
    PaintLettering(p);
    PaintGlyphs(p);
    PaintBorder(p);
    p.end();
    CutCorners(face, scale);
    return face;
}
