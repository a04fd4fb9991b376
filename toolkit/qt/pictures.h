// Pictures and icons from image-file bytes.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "toolkit/toolkit.h"

namespace kestara {

// Decodes image-file bytes (GIF, BMP, ICO, PNG); a null pixmap when they
// do not decode. A PNG that names its device pixel ratio (as PngBytes
// writes it) keeps its logical size on a scaled screen.
QPixmap PictureFromBytes(const Bytes& bytes);

// PNG bytes of a picture, its device pixel ratio written beside the pixels;
// empty when it cannot be encoded.
Bytes PngBytes(const QPixmap& picture);

// Every image of an icon file (or the one image of another format); a
// null icon when nothing decodes.
QIcon IconFromBytes(const Bytes& bytes);

}  // namespace kestara
