#include "kit/fonts.h"

#include "kit/controls.h"
#include "kit/ez.h"
#include "kit/text.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

namespace kit {

namespace {

constexpr const char* kBundledFontFolder = "/usr/share/wine/fonts/";

std::map<int, QFont>& Defined() {
    static std::map<int, QFont> fonts;
    return fonts;
}

std::optional<QFont>& Current() {
    static std::optional<QFont> font;
    return font;
}

QString ResolveFamily(std::string_view face) {
    RegisterBundledFonts();
    const QString wanted = ToQString(face);
    if (QFontDatabase::hasFamily(wanted)) return wanted;
    // Arial's metric twins, when the desktop has one.
    if (wanted.compare("Arial", Qt::CaseInsensitive) == 0)
        for (const char* twin : {"Liberation Sans", "Arimo"})
            if (QFontDatabase::hasFamily(twin)) return twin;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

void RegisterBundledFonts() {
    static bool registered = false;
    if (registered || !QGuiApplication::instance()) return;
    registered = true;
    // Wine's "tahomabd.ttf" is the regular strokes spaced wider, not a heavier face: without it
    // FreeType emboldens the regular outline, which reads as bold and keeps Tahoma's advances.
    for (const char* file : {"tahoma.ttf", "webdings.ttf"}) {
        const std::string path = std::string(kBundledFontFolder) + file;
        if (std::filesystem::exists(path))
            QFontDatabase::addApplicationFont(QString::fromStdString(path));
    }
}

QFont MakeFont(std::string_view face, float points, std::string_view property) {
    QFont font(ResolveFamily(face));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0f / 72.0f))));
    font.setBold(HasPropertyLetter(property, 'B'));
    font.setItalic(HasPropertyLetter(property, 'I'));
    font.setUnderline(HasPropertyLetter(property, 'U'));
    return font;
}

QFont NumberedFont(int number) {
    auto found = Defined().find(number);
    if (found != Defined().end()) return found->second;
    return MakeFont("Tahoma", 8, "");
}

QFont& CurrentFont() {
    if (!Current()) Current() = NumberedFont(0);
    return *Current();
}

void ResetFonts() {
    Defined().clear();
    Current().reset();
}

} // namespace kit

void EZ_DEFFONT(int number, std::string_view face, float points, std::string_view property) {
    kit::Defined()[number] = kit::MakeFont(face, points, property);
}

void EZ_USEFONT(int number) {
    kit::CurrentFont() = kit::NumberedFont(number);
}

void EZ_USEIFONT(std::string_view face, float points, std::string_view property) {
    kit::CurrentFont() = kit::MakeFont(face, points, property);
}

void EZ_GETTEXTSIZE(int font, std::string_view text, float& width, float& height, int unit) {
    const QFontMetricsF metrics(kit::NumberedFont(font));
    width = static_cast<float>(metrics.horizontalAdvance(kit::ToQString(text)));
    height = static_cast<float>(metrics.height());
    if (unit == 1) {
        width = EZ_CX(width);
        height = EZ_CY(height);
    }
}
