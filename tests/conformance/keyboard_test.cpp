// The keyboard, the same on every toolkit: Tab walks the controls row by
// row with the title-bar glyphs last, Enter clicks the focused push button
// or else the default one (Ctrl+Enter the default one from anywhere),
// Space presses the focused button or glyph, Esc
// closes a window that closes by it, and a window that comes up gives the
// keyboard to its first stop.
#include <string>
#include <vector>

#include "tests/conformance/conformance_fixture.h"
#include "toolkit/media.h"

namespace kestara::test {
namespace {

Control C(const char* name) { return Control{"W", name}; }

constexpr const char* kStops[] = {"Glyph", "Pick", "A", "Edit", "B", "Off"};

ControlDef Stop(const char* name, Kind kind, int left, int top, Handler onClick = nullptr) {
  ControlDef def = MakeControl(name, kind, left, top, 60, 22, name);
  def.tabStop = true;
  def.onClick = onClick;
  return def;
}

ControlDef Glyph(const char* name, int left, int top, bool titleGlyph, Handler onClick) {
  ControlDef glyph = MakeControl(name, Kind::PictureButton, left, top, 30, 18);
  glyph.images[kNormalImage] = Media("main_close.bmp");
  glyph.titleGlyph = titleGlyph;
  glyph.onClick = onClick;
  return glyph;
}

// Listed out of their places: the chain follows the rows.
FormDef KeyForm() {
  FormDef def = MakeForm("W", 300, 160);
  def.controls.push_back(Glyph("Glyph", 240, 0, true, +[] { Log().push_back("G"); }));
  def.controls.push_back(Stop("Pick", Kind::ComboBox, 10, 110));
  def.controls.back().items = {"one", "two"};
  def.controls.back().selection = 0;
  def.controls.push_back(Stop("A", Kind::Button, 100, 60, +[] { Log().push_back("A"); }));
  def.controls.push_back(Stop("Edit", Kind::EditBox, 10, 20));
  def.controls.push_back(Stop("B", Kind::Button, 10, 60, +[] { Log().push_back("B"); }));
  def.controls.back().defaultButton = true;
  ControlDef untabbed = Stop("Off", Kind::Button, 200, 60, +[] { Log().push_back("A"); });
  untabbed.tabStop = false;
  def.controls.push_back(untabbed);
  return def;
}

std::string FocusName() {
  for (const char* name : kStops)
    if (HasFocus(C(name))) return name;
  return "?";
}

std::string Clicked() {
  std::string clicked;
  for (const std::string& entry : Log()) clicked += entry;
  return clicked;
}

void PressAndServe(Key key) {
  Press(key);
  Serve(30);
}

using Keyboard = Conformance;

TEST_F(Keyboard, TabGoesRowByRowWithTheTitleGlyphsLast) {
  LoadForward(KeyForm());
  FocusControl(C("Edit"));
  std::vector<std::string> forward;
  for (int i = 0; i < 5; ++i) {
    PressAndServe(Key::Tab);
    forward.push_back(FocusName());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"B", "A", "Pick", "Glyph", "Edit"}));
  std::vector<std::string> back;
  for (int i = 0; i < 2; ++i) {
    PressAndServe(Key::ShiftTab);
    back.push_back(FocusName());
  }
  EXPECT_EQ(back, (std::vector<std::string>{"Glyph", "Pick"}));
  // Disabled and hidden controls are passed over; no tab lands in the text.
  SetProp(C("A"), Prop::Disabled, true);
  SetProp(C("Pick"), Prop::Visible, false);
  FocusControl(C("Edit"));
  PressAndServe(Key::Tab);
  PressAndServe(Key::Tab);
  EXPECT_EQ(FocusName(), "Glyph");
  EXPECT_EQ(GetProp(C("Edit"), Prop::Text).Text(), "Edit");
  EXPECT_EQ(Clicked(), "");
}

TEST_F(Keyboard, EnterClicksTheFocusedPushButtonElseTheDefaultOne) {
  LoadForward(KeyForm());
  struct Case {
    const char* focus;
    const char* clicked;
  } cases[] = {{"A", "A"}, {"B", "B"}, {"Pick", "B"}, {"Off", "A"}, {"Glyph", "G"}};
  for (const Case& c : cases) {
    Log().clear();
    FocusControl(C(c.focus));
    PressAndServe(Key::Enter);
    EXPECT_EQ(Clicked(), c.clicked) << "focus on " << c.focus;
  }
  // Ctrl+Enter clicks the default button from an edit box too.
  Log().clear();
  FocusControl(C("Edit"));
  PressAndServe(Key::CtrlEnter);
  EXPECT_EQ(Clicked(), "B");
  EXPECT_EQ(GetProp(C("Edit"), Prop::Text).Text(), "Edit");
  // A disabled default button is not clicked.
  Log().clear();
  SetProp(C("B"), Prop::Disabled, true);
  FocusControl(C("Pick"));
  PressAndServe(Key::Enter);
  EXPECT_EQ(Clicked(), "");
}

TEST_F(Keyboard, InAnEditBoxEnterBreaksTheLineAndSpaceIsASpace) {
  LoadForward(KeyForm());
  SetProp(C("Edit"), Prop::Text, "");
  FocusControl(C("Edit"));
  for (Key key : {Key::LetterX, Key::Enter, Key::LetterX, Key::Space, Key::LetterX}) PressAndServe(key);
  EXPECT_EQ(GetProp(C("Edit"), Prop::Text).Text(), "x\r\nx x");
  EXPECT_EQ(Clicked(), "");
}

TEST_F(Keyboard, SpacePressesTheFocusedButtonOrGlyph) {
  LoadForward(KeyForm());
  for (const char* focus : {"A", "Glyph"}) {
    Log().clear();
    FocusControl(C(focus));
    PressAndServe(Key::Space);
    EXPECT_EQ(Clicked(), focus == std::string("A") ? "A" : "G") << "focus on " << focus;
  }
}

TEST_F(Keyboard, EscClosesAWindowThatClosesByItAlsoFromAnEditBox) {
  FormDef stays = MakeForm("Stays");
  stays.escCloses = false;
  LoadForward(stays);
  PressAndServe(Key::Escape);
  EXPECT_TRUE(IsFormLoaded("Stays"));
  LoadForward(KeyForm());
  FocusControl(C("Edit"));
  Press(Key::Escape);
  EXPECT_TRUE(WaitFor([] { return !IsFormLoaded("W"); }));
  EXPECT_TRUE(IsFormLoaded("Stays"));
}

// A message box's only stop is its OK glyph: Enter and Space close it as
// soon as it shows.
FormDef Box() {
  FormDef def = MakeForm("Box", 240, 120);
  def.controls.push_back(Glyph("Close", 200, 0, true, +[] { Log().push_back("close"); }));
  def.controls.push_back(MakeControl("Text", Kind::Label, 10, 30, 200, 20, "text"));
  def.controls.push_back(Glyph("OK", 100, 90, false, +[] {
    Log().push_back("ok");
    DestroyForm("Box");
  }));
  return def;
}

TEST_F(Keyboard, AWindowThatComesUpGivesTheKeyboardToItsFirstStop) {
  for (Key key : {Key::Enter, Key::Space}) {
    Log().clear();
    LoadForward(Box());
    EXPECT_TRUE(WaitFor([] { return HasFocus(Control{"Box", "OK"}); }));
    Press(key);
    EXPECT_TRUE(WaitFor([] { return !IsFormLoaded("Box"); })) << (key == Key::Enter ? "Enter" : "Space");
    EXPECT_EQ(Clicked(), "ok");
  }
}

}  // namespace
}  // namespace kestara::test
