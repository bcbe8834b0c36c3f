#include "pictures.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

QFont LetteringFont(int pixelSize, bool bold) {
    // Wine's Tahoma is what the window's controls use; fontconfig does not search its folder.
    static const QStringList families = [] {
        QStringList found;
        for (const char* file :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            int id = QFontDatabase::addApplicationFont(file);
            if (id >= 0) found += QFontDatabase::applicationFontFamilies(id);
        }
        return found;
    }();
    QFont font(families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void PaintHeavyText(QPainter& p, const QString& text, int pixelSize, QPointF centre,
                    const QColor& colour) {
    QPainterPath path;
    path.addText(0, 0, LetteringFont(pixelSize, true), text);
    path.translate(centre - path.boundingRect().center());
    p.fillPath(path, colour);
    p.strokePath(path, QPen(colour, pixelSize / 30.0));
}
