#include "kit/pictures.h"

#include "kit/ez.h"
#include "kit/text.h"

#include <algorithm>
#include <map>
#include <string>

namespace kit {

namespace {

struct PictureTable {
    std::map<int, QImage> images;
    int lastHandle = 0;
    std::string imageFolder;
    std::optional<QImage> shapeForNextForm;
};

PictureTable& Table() {
    static PictureTable table;
    return table;
}

QString PicturePath(std::string_view name) {
    // "$NAME" is a picture built into the program as the Qt resource :/pictures/NAME.bmp.
    if (!name.empty() && name.front() == '$')
        return ":/pictures/" + ToQString(name.substr(1)) + ".bmp";
    QString file = ToQString(name);
    file.replace('\\', '/');
    if (file.startsWith('/')) return file;
    QString folder = ToQString(EZ_APPPATH() + Table().imageFolder);
    if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
    return folder + file;
}

} // namespace

QImage PictureImage(int handle) {
    auto found = Table().images.find(handle);
    return found == Table().images.end() ? QImage() : found->second;
}

std::optional<QImage> TakeShapeForNextForm() {
    std::optional<QImage> shape = std::move(Table().shapeForNextForm);
    Table().shapeForNextForm.reset();
    return shape;
}

void ResetPictures() {
    Table() = {};
}

} // namespace kit

void EZ_DEFIMAGEFOLDER(std::string_view folder) {
    std::string path(folder);
    std::replace(path.begin(), path.end(), '\\', '/');
    kit::Table().imageFolder = path;
}

int EZ_LOADPICTURE(std::string_view name) {
    QImage image(kit::PicturePath(name));
    if (image.isNull()) return 0;
    auto& table = kit::Table();
    table.images[++table.lastHandle] = std::move(image);
    return table.lastHandle;
}

void EZ_GETPICTURESIZE(int picture, float& width, float& height) {
    const QImage image = kit::PictureImage(picture);
    width = static_cast<float>(image.width());
    height = static_cast<float>(image.height());
}

void EZ_FREEIMAGE(int picture) {
    kit::Table().images.erase(picture);
}

// Only the picture's own outline (mode -1) is offered; other modes shape the form the same way.
void EZ_SHAPEFORMTOPICTURE(int picture, int /*mode*/) {
    kit::Table().shapeForNextForm = kit::PictureImage(picture);
}
