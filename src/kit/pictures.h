#pragma once
// Loaded pictures by handle, and the picture that shapes the next form.

#include <QImage>
#include <optional>

namespace kit {

// A loaded picture and, when one is found beside it as "NAME@2x", its twin drawn at twice the
// size for screens of twice the density.
struct Picture {
    QImage image;
    QImage doubled; // null when there is no twin
};

QImage PictureImage(int handle); // a null image for a handle never given or already freed

// The face asked for by EZ_SHAPEFORMTOPICTURE, once: the next form takes it. A missing picture
// still makes the next form frameless, with an empty face.
std::optional<Picture> TakeShapeForNextForm();

void ResetPictures();

} // namespace kit
