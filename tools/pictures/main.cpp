// Draws the skin "QVSCREEN2.bmp", its double-size twin for high-density screens, and the program
// icon at each size asked for (SIZE.png) and as a scalable picture (scalable.svg) into a folder.

#include "pictures.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <functional>

namespace {

// Written whole or not at all, so a build never reads a half-drawn picture.
bool Write(const QString& path, const std::function<bool(QIODevice&)>& draw) {
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && draw(file) && file.commit();
    if (!written) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return written;
}

bool WriteImage(const QString& path, const QImage& image, const char* format) {
    return Write(path, [&](QIODevice& file) { return image.save(&file, format); });
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SKIN.bmp SKIN@2x.bmp ICON_FOLDER [SIZE]...\n", argv[0]);
        return 2;
    }
    // Drawing needs fonts but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString iconFolder = QString::fromLocal8Bit(argv[3]) + '/';
    bool written = WriteImage(QString::fromLocal8Bit(argv[1]),
                              ToIndexed8(DrawSkin(1), SkinKeyColour), "BMP") &&
                   WriteImage(QString::fromLocal8Bit(argv[2]),
                              ToIndexed8(DrawSkin(2), SkinKeyColour), "BMP") &&
                   Write(iconFolder + "scalable.svg", WriteIconSvg);
    for (int i = 4; written && i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        written = WriteImage(iconFolder + QString::number(size) + ".png", DrawIcon(size), "PNG");
    }
    return written ? 0 : 1;
}
