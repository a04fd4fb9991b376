// Fonts of the form definitions and the Font property.
#pragma once

#include <QFont>
#include <string>

#include "toolkit/form_def.h"

class QWidget;

namespace kestara {

// The face used when a definition names none.
QFont DefaultGuiFont();

// A font request of a definition: a negative height -N is a character
// height of N pixels.
QFont FontFromDef(const FontDef& def);

// Sizes in points are converted at 96 dots per inch, the density the
// skins were drawn for, so that a size gives the same pixels everywhere.
int FontSizeInPoints(const QFont& font);
QFont WithSizeInPoints(QFont font, int points);

// Face names are local text; an empty face means the default face.
std::string FontFace(const QFont& font);
QFont WithFace(QFont font, const std::string& localFace);

// The request reduced to its first installed face. Qt asks fontconfig for
// fallback faces (a sort of every installed font) for a request whose first
// face is missing or that names more than one face, at every new size and
// script; most of laying out the first text went there. With one face Qt
// falls back only for a character that face lacks.
QFont DrawingFont(QFont requested);

// The widget draws with the request's drawing font and keeps the request,
// which the Font property reads and changes.
void SetRequestedFont(QWidget* widget, const QFont& requested);
QFont RequestedFont(const QWidget* widget);

}  // namespace kestara
