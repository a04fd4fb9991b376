#include "toolkit/win32/fonts.h"

#include <cstdlib>
#include <utility>

#include "translate/code_page.h"

namespace kestara::win32 {
namespace {

// The default GUI font of the Chinese systems the skins were made for:
// 宋体 at 12 pixels (9 points), whatever the system's own default is.
constexpr int kDefaultPixels = 12;

std::string DefaultFace() { return Local("宋体"); }

// n / d rounded to nearest, halves up; n >= 0, d > 0.
int DivideRounded(int n, int d) { return (n + d / 2) / d; }

int Pixels(const FontDef& def) { return def.height == 0 ? kDefaultPixels : std::abs(def.height); }

HFONT Create(const FontDef& def) {
  const std::u16string face = LocalToWide(def.face.empty() ? DefaultFace() : def.face);
  // A negative height asks for the character height, without the leading.
  return CreateFontW(-Pixels(def), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     reinterpret_cast<LPCWSTR>(face.substr(0, LF_FACESIZE - 1).c_str()));
}

}  // namespace

Font::Font(const FontDef& def) : def_(def), font_(Create(def)) {}

Font::~Font() {
  if (font_) DeleteObject(font_);
}

Font::Font(Font&& other) noexcept : def_(std::move(other.def_)), font_(std::exchange(other.font_, nullptr)) {}

Font& Font::operator=(Font&& other) noexcept {
  if (this != &other) {
    if (font_) DeleteObject(font_);
    def_ = std::move(other.def_);
    font_ = std::exchange(other.font_, nullptr);
  }
  return *this;
}

int Font::Points() const { return DivideRounded(Pixels(def_) * 3, 4); }

std::string Font::Face() const { return def_.face.empty() ? DefaultFace() : def_.face; }

Font Font::WithPoints(int points) const {
  if (points <= 0) return Font(def_);
  return Font(FontDef{def_.face, -DivideRounded(points * 4, 3)});
}

Font Font::WithFace(const std::string& localFace) const { return Font(FontDef{localFace, def_.height}); }

}  // namespace kestara::win32
