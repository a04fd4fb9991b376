// Pictures and icons from image-file bytes.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "toolkit/toolkit.h"

namespace kestara {

// Decodes image-file bytes (GIF, BMP, ICO, PNG); a null pixmap when they
// do not decode.
QPixmap PictureFromBytes(const Bytes& bytes);

// Every image of an icon file (or the one image of another format); a
// null icon when nothing decodes.
QIcon IconFromBytes(const Bytes& bytes);

}  // namespace kestara
