#pragma once
// The program's own pictures, drawn at build time: the window's skin and the program icon.

#include <QFont>
#include <QImage>
#include <QRgb>

// Outside the window's outline: a colour that appears nowhere else in the skin.
inline constexpr QRgb SkinKeyColour = 0xFFFF00FF;

class QPainter;
class QPointF;
class QColor;
class QIODevice;

QFont LetteringFont(int pixelSize, bool bold); // Tahoma from Wine's fonts, else DejaVu Sans
// Bold lettering centred on a point, filled and outlined so it reads a little heavier.
void PaintHeavyText(QPainter& p, const QString& text, int pixelSize, QPointF centre,
                    const QColor& colour);
// 486 x 274 times `scale` (1, or 2 for screens of twice the density), opaque, key colour outside.
QImage DrawSkin(int scale);
QImage DrawIcon(int size);            // square, with an alpha channel
bool WriteIconSvg(QIODevice& device); // the same icon as a scalable picture

// An 8-bit picture with a 256-entry palette whose entry 0 is the key colour, held only by
// the pixels that have it: the rest are shared out among the other 255 entries.
QImage ToIndexed8(const QImage& image, QRgb keyColour);
