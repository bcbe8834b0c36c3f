// Draws the skin "QVSCREEN2.bmp", its double-size twin for high-density screens and the program
// icon into the files named on the command line.

#include "pictures.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SKIN.bmp SKIN@2x.bmp ICON.png\n", argv[0]);
        return 2;
    }
    // Drawing needs fonts but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Written whole or not at all, so a build never reads a half-drawn picture.
    const auto write = [](const char* path, const QImage& image, const char* format) {
        QSaveFile file(QString::fromLocal8Bit(path));
        bool written =
            file.open(QIODevice::WriteOnly) && image.save(&file, format) && file.commit();
        if (!written) std::fprintf(stderr, "cannot write %s\n", path);
        return written;
    };
    bool written = write(argv[1], ToIndexed8(DrawSkin(1), SkinKeyColour), "BMP") &&
                   write(argv[2], ToIndexed8(DrawSkin(2), SkinKeyColour), "BMP") &&
                   write(argv[3], DrawIcon(256), "PNG");
    if (!written) return 1;
    return 0;
}
