#include "kit/pictures.h"

#include "kit/ez.h"
#include "kit/text.h"

#include <algorithm>
#include <map>
#include <string>

namespace kit {

namespace {

struct PictureTable {
    std::map<int, Picture> pictures;
    int lastHandle = 0;
    std::string imageFolder;
    std::optional<Picture> shapeForNextForm;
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

// "skin.bmp" has its twin in "skin@2x.bmp", as Qt names pictures for dense screens.
QString DoubledPathOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype slash = path.lastIndexOf('/');
    return dot > slash ? path.left(dot) + "@2x" + path.mid(dot) : path + "@2x";
}

Picture FindPicture(int handle) {
    auto found = Table().pictures.find(handle);
    return found == Table().pictures.end() ? Picture() : found->second;
}

} // namespace

QImage PictureImage(int handle) {
    return FindPicture(handle).image;
}

std::optional<Picture> TakeShapeForNextForm() {
    std::optional<Picture> shape = std::move(Table().shapeForNextForm);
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
    const QString path = kit::PicturePath(name);
    kit::Picture picture{QImage(path), QImage(kit::DoubledPathOf(path))};
    if (picture.image.isNull()) return 0;
    // A twin of another size than twice the picture's would misplace the face.
    if (picture.doubled.size() != picture.image.size() * 2) picture.doubled = QImage();
    auto& table = kit::Table();
    table.pictures[++table.lastHandle] = std::move(picture);
    return table.lastHandle;
}

void EZ_GETPICTURESIZE(int picture, float& width, float& height) {
    const QImage image = kit::PictureImage(picture);
    width = static_cast<float>(image.width());
    height = static_cast<float>(image.height());
}

void EZ_FREEIMAGE(int picture) {
    kit::Table().pictures.erase(picture);
}

// Only the picture's own outline (mode -1) is offered; other modes shape the form the same way.
void EZ_SHAPEFORMTOPICTURE(int picture, int /*mode*/) {
    kit::Table().shapeForNextForm = kit::FindPicture(picture);
}
