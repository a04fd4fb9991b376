// Fonts of the Win32 toolkit: the definitions' fonts on the controls, the
// Font property's size and face, and the text drawn in them, on the Wine
// desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "toolkit/toolkit.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;
using test::Native;

// Checks that controls carry the fonts their definitions give, that the Font property reads and
// writes size and face, and that a label's drawn text grows with its size. FontOf reads the font a
// control's window actually uses, so the toolkit's reported values can be set beside the native
// ones. Heights are negative character heights in pixels and sizes are points, paired at three
// points to four pixels: -16 with 12, -12 with 9. Every test builds form W, whose controls C
// names, and the fixture destroys it after each test.
Control C(const std::string& name) { return Control{"W", name}; }

class Win32Fonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void TearDown() override { DestroyForm("W"); }
};

// Asks the window for its font handle with WM_GETFONT and reads that font's LOGFONTW; the struct
// starts zeroed, so it stays zero if GetObjectW fails.
LOGFONTW FontOf(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

TEST_F(Win32Fonts, DefinitionsGiveFaceAndCharacterHeight) {
  FormDef def = MakeForm("W", 300, 200);
  ControlDef song = MakeControl("Song", Kind::Button, 0, 0, 80, 24, "x");
  song.font = FontDef{Local("宋体-PUA"), -16};
  def.controls.push_back(song);
  def.controls.push_back(MakeControl("Plain", Kind::EditBox, 0, 30, 80, 24));
  LoadForm(def);
  struct Case {
    const char* name;
    const char* face;  // UTF-8
    LONG height;
    int points;
  } cases[] = {{"Song", "宋体-PUA", -16, 12}, {"Plain", "宋体", -12, 9}};
  for (const Case& c : cases) {
    const LOGFONTW font = FontOf(Native(C(c.name)));
    EXPECT_EQ(font.lfHeight, c.height) << c.name;
    // Both controls are expected in GB2312_CHARSET, including the one with no font of its own.
    EXPECT_EQ(font.lfCharSet, GB2312_CHARSET) << c.name;
    EXPECT_EQ(WideToLocal(reinterpret_cast<const char16_t*>(font.lfFaceName)), Local(c.face)) << c.name;
    EXPECT_EQ(GetProp(C(c.name), Prop::Font, kFontSize).Number(), c.points) << c.name;
    EXPECT_EQ(GetProp(C(c.name), Prop::Font, kFontName).Text(), Local(c.face)) << c.name;
  }
}

TEST_F(Win32Fonts, PropertySetsSizeAndFaceOfTheKindsWithText) {
  FormDef def = MakeForm("W", 300, 200);
  // Each control is named after its kind's number, so one loop both adds them and finds them
  // again.
  const Kind withText[] = {Kind::Label, Kind::EditBox, Kind::Button, Kind::ComboBox, Kind::HyperlinkBox};
  for (Kind kind : withText) def.controls.push_back(MakeControl(std::to_string(static_cast<int>(kind)), kind));
  def.controls.push_back(MakeControl("Picture", Kind::PictureBox));
  LoadForm(def);
  for (Kind kind : withText) {
    const Control control = C(std::to_string(static_cast<int>(kind)));
    SetProp(control, Prop::Font, kFontSize, 24);
    SetProp(control, Prop::Font, kFontName, "Serif");
    EXPECT_EQ(GetProp(control, Prop::Font, kFontSize).Number(), 24) << static_cast<int>(kind);
    EXPECT_EQ(GetProp(control, Prop::Font, kFontName).Text(), "Serif") << static_cast<int>(kind);
    SetProp(control, Prop::Font, kFontSize, 0);  // no size: unchanged
    SetProp(control, Prop::Font, kFontName, "");  // no face: 宋体
    EXPECT_EQ(GetProp(control, Prop::Font, kFontSize).Number(), 24) << static_cast<int>(kind);
    EXPECT_EQ(GetProp(control, Prop::Font, kFontName).Text(), Local("宋体")) << static_cast<int>(kind);
    if (kind != Kind::Label) {
      // 24 points at three points to four pixels gives a height of -32.
      EXPECT_EQ(FontOf(Native(control)).lfHeight, -32) << static_cast<int>(kind);
    }
  }
  SetProp(C("Picture"), Prop::Font, kFontSize, 24);
  // A picture box takes no font: the size set is dropped, and both parts read back as 0 and empty.
  EXPECT_EQ(GetProp(C("Picture"), Prop::Font, kFontSize).Number(), 0);
  EXPECT_EQ(GetProp(C("Picture"), Prop::Font, kFontName).Text(), "");
}

// Rows of the label that hold a dark pixel.
int InkHeight(HWND label) {
  RECT area{};
  GetClientRect(label, &area);
  int top = -1;
  int bottom = -1;
  // Each row counts once, at its first pixel with red below 128; top and bottom are the first and
  // last such rows, so ink in rows 10 to 21 gives 12, and no ink gives 0.
  for (int y = 0; y < area.bottom; ++y)
    for (int x = 0; x < area.right; ++x)
      if (GetRValue(test::PixelOf(label, x, y)) < 128) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

TEST_F(Win32Fonts, LabelsDrawTheirTextInTheirFont) {
  FormDef def = MakeForm("W", 300, 120);
  ControlDef label = MakeControl("Text", Kind::Label, 0, 0, 200, 60, "HIJ");
  // White behind the text means only the ink falls under the 128 threshold.
  label.backColour = 0xFFFFFF;
  label.font = FontDef{"", -12};
  def.controls.push_back(label);
  LoadForm(def);
  test::Settle();
  const int small = InkHeight(Native(C("Text")));
  SetProp(C("Text"), Prop::Font, kFontSize, 27);  // 36 pixels
  test::Settle();
  const int large = InkHeight(Native(C("Text")));
  EXPECT_GT(small, 4);
  // 36 pixels is three times the first 12, so the ink must more than double; more than 4 rows at
  // first shows text was drawn at all.
  EXPECT_GT(large, small * 2);
}

}  // namespace
}  // namespace kestara
