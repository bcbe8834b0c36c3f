#pragma once
// Loaded pictures by handle, and the picture that shapes the next form.

#include <QImage>
#include <optional>

namespace kit {

QImage PictureImage(int handle); // a null image for a handle never given or already freed

// The face asked for by EZ_SHAPEFORMTOPICTURE, once: the next form takes it. A missing picture
// still makes the next form frameless, with an empty face.
std::optional<QImage> TakeShapeForNextForm();

void ResetPictures();

} // namespace kit
