// Fonts of the form definitions and of the Font property, as GDI fonts.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <string>

#include "toolkit/form_def.h"

namespace kestara::win32 {

// A font the control owns: face (local text, empty for 宋体) and character
// height in pixels, as the definitions state them.
class Font {
 public:
  Font() = default;
  explicit Font(const FontDef& def);
  ~Font();
  Font(Font&& other) noexcept;
  Font& operator=(Font&& other) noexcept;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  HFONT handle() const { return font_; }
  // Sizes in points at 96 dots per inch, the density the skins were drawn for.
  int Points() const;
  std::string Face() const;  // local text
  Font WithPoints(int points) const;
  Font WithFace(const std::string& localFace) const;

 private:
  FontDef def_{};
  HFONT font_ = nullptr;
};

}  // namespace kestara::win32
