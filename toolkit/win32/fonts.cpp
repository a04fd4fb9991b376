/*
 * Makes GDI fonts from font definitions, falling back to a default face and a default pixel
 * height, and scaling the height for the screen. Font owns its handle and deletes it; it can be
 * moved but never copied. WithPoints and WithFace build new fonts from the stored definition.
 */
#include "toolkit/win32/fonts.h"

#include <cstdlib>
#include <utility>

#include "toolkit/measures.h"
#include "toolkit/win32/screen_scale.h"
#include "translate/code_page.h"

namespace kestara::win32 {
namespace {

std::string DefaultFace() { return Local("宋体"); }

// Zero means the default size, and any other height counts by its magnitude, so -12 and 12 both
// give 12 pixels.
int Pixels(const FontDef& def) { return def.height == 0 ? kDefaultFontPixels : std::abs(def.height); }

HFONT Create(const FontDef& def) {
  // The face is cut below to LF_FACESIZE - 1 characters, so it fits the face field together with
  // its zero.
  const std::u16string face = LocalToWide(def.face.empty() ? DefaultFace() : def.face);
  // A negative height asks for the character height, without the leading.
  return CreateFontW(-ToScreen(Pixels(def)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     reinterpret_cast<LPCWSTR>(face.substr(0, LF_FACESIZE - 1).c_str()));
}

}  // namespace

Font::Font(const FontDef& def) : def_(def), font_(Create(def)) {}

Font::~Font() {
  // The handle is null after a move or a failed creation.
  if (font_) DeleteObject(font_);
}

Font::Font(Font&& other) noexcept : def_(std::move(other.def_)), font_(std::exchange(other.font_, nullptr)) {}

Font& Font::operator=(Font&& other) noexcept {
  // The self check keeps a font from deleting the handle it is about to keep.
  if (this != &other) {
    if (font_) DeleteObject(font_);
    def_ = std::move(other.def_);
    font_ = std::exchange(other.font_, nullptr);
  }
  return *this;
}

int Font::Points() const { return PointsFromPixels(Pixels(def_)); }

std::string Font::Face() const { return def_.face.empty() ? DefaultFace() : def_.face; }

Font Font::WithPoints(int points) const {
  // A zero or negative size gives a new font of the same definition.
  if (points <= 0) return Font(def_);
  // Points are stored as a negative pixel height, that is, as a character height.
  return Font(FontDef{def_.face, -PixelsFromPoints(points)});
}

Font Font::WithFace(const std::string& localFace) const { return Font(FontDef{localFace, def_.height}); }

}  // namespace kestara::win32
