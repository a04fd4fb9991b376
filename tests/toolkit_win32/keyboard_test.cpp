// The keyboard in windows of the Win32 toolkit: Tab order, Enter on the
// default or the focused button, and Esc, with real key presses on the
// Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;
using test::Native;

std::string g_clicked;
void ClickA() { g_clicked += "A"; }
void ClickB() { g_clicked += "B"; }
void ClickGlyph() { g_clicked += "G"; }

Control C(const char* name) { return Control{"W", name}; }

ControlDef Stop(const char* name, Kind kind, int left, int top, Handler onClick = nullptr) {
  ControlDef def = MakeControl(name, kind, left, top, 60, 22, name);
  def.tabStop = true;
  def.onClick = onClick;
  return def;
}

// Listed out of their places: the chain follows the rows.
FormDef KeyForm() {
  FormDef def = MakeForm("W", 300, 160);
  ControlDef glyph = MakeControl("Glyph", Kind::PictureButton, 240, 0, 30, 18);
  glyph.titleGlyph = true;
  glyph.onClick = ClickGlyph;
  def.controls.push_back(glyph);
  def.controls.push_back(Stop("Pick", Kind::ComboBox, 10, 110));
  def.controls.back().items = {"one", "two"};
  def.controls.push_back(Stop("A", Kind::Button, 100, 60, ClickA));
  def.controls.push_back(Stop("Edit", Kind::EditBox, 10, 20));
  def.controls.push_back(Stop("B", Kind::Button, 10, 60, ClickB));
  def.controls.back().defaultButton = true;
  ControlDef untabbed = Stop("Off", Kind::Button, 200, 60, ClickA);
  untabbed.tabStop = false;
  def.controls.push_back(untabbed);
  return def;
}

std::string FocusName() {
  for (const char* name : {"Glyph", "Pick", "A", "Edit", "B", "Off"})
    if (GetFocus() == Native(C(name))) return name;
  return "?";
}

class Win32Keyboard : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override {
    g_clicked.clear();
    LoadForm(KeyForm());
    test::BringForward(Native(WindowOf("W")));
  }
  void TearDown() override { DestroyForm("W"); }
};

TEST_F(Win32Keyboard, TabGoesRowByRowWithTheTitleGlyphsLast) {
  FocusControl(C("Edit"));
  std::vector<std::string> forward;
  for (int i = 0; i < 5; ++i) {
    test::PressKeys({VK_TAB});
    forward.push_back(FocusName());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"B", "A", "Pick", "Glyph", "Edit"}));
  std::vector<std::string> back;
  for (int i = 0; i < 2; ++i) {
    test::PressKeys({VK_SHIFT, VK_TAB});
    back.push_back(FocusName());
  }
  EXPECT_EQ(back, (std::vector<std::string>{"Glyph", "Pick"}));
  // From the window itself Tab starts the chain, Shift+Tab ends it.
  SetFocus(Native(WindowOf("W")));
  test::PressKeys({VK_TAB});
  EXPECT_EQ(FocusName(), "Edit");
  SetFocus(Native(WindowOf("W")));
  test::PressKeys({VK_SHIFT, VK_TAB});
  EXPECT_EQ(FocusName(), "Glyph");
  // Disabled and hidden controls are passed over; no tab lands in the text.
  SetProp(C("A"), Prop::Disabled, true);
  SetProp(C("Pick"), Prop::Visible, false);
  FocusControl(C("Edit"));
  test::PressKeys({VK_TAB});
  test::PressKeys({VK_TAB});
  EXPECT_EQ(FocusName(), "Glyph");
  EXPECT_EQ(GetProp(C("Edit"), Prop::Text).Text(), "Edit");
  EXPECT_TRUE(g_clicked.empty());
}

TEST_F(Win32Keyboard, EnterClicksTheFocusedPushButtonElseTheDefaultOne) {
  struct Case {
    const char* focus;
    const char* clicked;
  } cases[] = {{"A", "A"}, {"B", "B"}, {"Pick", "B"}, {"Off", "A"}, {"Glyph", "G"}};
  for (const Case& c : cases) {
    g_clicked.clear();
    FocusControl(C(c.focus));
    test::PressKeys({VK_RETURN});
    EXPECT_EQ(g_clicked, c.clicked) << c.focus;
  }
  // In an edit box Enter breaks the line.
  g_clicked.clear();
  SetProp(C("Edit"), Prop::Text, "");
  FocusControl(C("Edit"));
  test::PressKeys({'X'});
  test::PressKeys({VK_RETURN});
  test::PressKeys({'Y'});
  EXPECT_EQ(GetProp(C("Edit"), Prop::Text).Text(), "x\r\ny");
  EXPECT_TRUE(g_clicked.empty());
  // A disabled default button is not clicked.
  SetProp(C("B"), Prop::Disabled, true);
  FocusControl(C("Pick"));
  test::PressKeys({VK_RETURN});
  EXPECT_TRUE(g_clicked.empty());
}

TEST_F(Win32Keyboard, EscClosesTheWindowAlsoFromAnEditBox) {
  FocusControl(C("Edit"));
  test::PressKeys({VK_ESCAPE});
  EXPECT_FALSE(IsFormLoaded("W"));
}

}  // namespace
}  // namespace kestara
