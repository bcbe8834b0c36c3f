// Draws the skin "QVSCREEN2.bmp" and the program icon into the files named on the command line.

#include "pictures.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SKIN.bmp ICON.png\n", argv[0]);
        return 2;
    }
    // Drawing needs fonts but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Written whole or not at all, so a build never reads a half-drawn picture.
    QSaveFile skin(QString::fromLocal8Bit(argv[1])), icon(QString::fromLocal8Bit(argv[2]));
    bool written = skin.open(QIODevice::WriteOnly) &&
                   ToIndexed8(DrawSkin(), SkinKeyColour).save(&skin, "BMP") && skin.commit() &&
                   icon.open(QIODevice::WriteOnly) && DrawIcon(256).save(&icon, "PNG") &&
                   icon.commit();
    if (!written) {
        std::fprintf(stderr, "cannot write %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
