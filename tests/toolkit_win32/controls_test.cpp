// Buttons, edit boxes and combo boxes of the Win32 toolkit: their windows, properties
// and click handlers, on the Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include "tests/support/form_builders.h"
#include "toolkit/toolkit.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;

// Reset in SetUp so each test counts only its own clicks.
int g_clicks = 0;
void CountClick() { ++g_clicks; }
// A click handler that destroys the form holding the button it was called from.
void CloseOwnWindow() {
  ++g_clicks;
  DestroyForm("W");
}

Control Go() { return Control{"W", "Go"}; }
Control Box() { return Control{"W", "Box"}; }
// Finds the first child of W's window with class BUTTON or EDIT, so it only tells controls apart
// while a form has at most one of each. Any name other than "Go" gets the edit box.
HWND Native(const Control& control) {
  return FindWindowExW(reinterpret_cast<HWND>(WindowHandle(WindowOf("W"))), nullptr,
                       control.name == "Go" ? L"BUTTON" : L"EDIT", nullptr);
}

// A button over the top-left part of an edit box.
FormDef ButtonAndEdit(Handler onClick) {
  // The edit box starts at 0,0 and the button at 10,10 lies inside it. The two overlap, so which
  // one is on top decides which child a point hits.
  FormDef def = MakeForm("W", 300, 200);
  ControlDef button = MakeControl("Go", Kind::Button, 10, 10, 80, 24, Local("翻译"));
  button.onClick = onClick;
  def.controls.push_back(button);
  // The two-line text checks that "\r\n" reads back unchanged from the edit window.
  def.controls.push_back(MakeControl("Box", Kind::EditBox, 0, 0, 200, 100, "a\r\nb"));
  return def;
}

class Win32Controls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override { g_clicks = 0; }
  // Also runs after a test that already destroyed W, so DestroyForm has to accept a form that is
  // no longer loaded.
  void TearDown() override { DestroyForm("W"); }
};

TEST_F(Win32Controls, LoadedWithTheirPlaceTextAndStacking) {
  LoadForm(ButtonAndEdit(CountClick));
  ASSERT_NE(Native(Go()), nullptr);
  ASSERT_NE(Native(Box()), nullptr);
  EXPECT_EQ(GetProp(Go(), Prop::Left).Number(), 10);
  EXPECT_EQ(GetProp(Go(), Prop::Top).Number(), 10);
  EXPECT_EQ(GetProp(Go(), Prop::Width).Number(), 80);
  EXPECT_EQ(GetProp(Go(), Prop::Height).Number(), 24);
  EXPECT_EQ(GetProp(Go(), Prop::Text).Text(), Local("翻译"));
  // Point 20,20 is inside both the button and the edit box; it must hit the button, which was
  // defined first.
  EXPECT_EQ(GetProp(Box(), Prop::Text).Text(), "a\r\nb");
  // The first control lies above the later ones.
  EXPECT_EQ(
      ChildWindowFromPointEx(reinterpret_cast<HWND>(WindowHandle(WindowOf("W"))), POINT{20, 20}, CWP_SKIPINVISIBLE),
      Native(Go()));
}

TEST_F(Win32Controls, PropertiesReadBackWhatWasWritten) {
  LoadForm(ButtonAndEdit(CountClick));
  struct Case {
    Control control;
    Prop property;
    Value value;
  } cases[] = {
      {Go(), Prop::Left, 40},
      {Go(), Prop::Top, 50},
      {Go(), Prop::Width, 90},
      {Go(), Prop::Height, 30},
      {Go(), Prop::Visible, false},
      {Go(), Prop::Visible, true},
      {Go(), Prop::Disabled, true},
      {Go(), Prop::Disabled, false},
      {Go(), Prop::Text, Local("关闭 \x80")},
      {Box(), Prop::Text, Local("第一行\r\n第二行")},
      {Box(), Prop::Text, ""},
      {Box(), Prop::Width, 150},
  };
  for (const Case& c : cases) {
    SetProp(c.control, c.property, c.value);
    const Value got = GetProp(c.control, c.property);
    // Both Number() and Text() are compared, so a value that comes back as the wrong kind fails
    // even if one of the two views happens to match.
    EXPECT_EQ(got.Number(), c.value.Number()) << c.control.name << " " << static_cast<int>(c.property);
    EXPECT_EQ(got.Text(), c.value.Text()) << c.control.name << " " << static_cast<int>(c.property);
  }
  // A hidden form keeps the control's own visibility.
  SetProp(WindowOf("W"), Prop::Visible, false);
  // Hiding the whole form still leaves Go reading visible; the property reflects the control's own
  // flag, not whether it is on screen.
  EXPECT_TRUE(GetProp(Go(), Prop::Visible).Flag());
  // A control name the form does not have reads as 0 rather than failing.
  EXPECT_EQ(GetProp(Control{"W", "Nothing"}, Prop::Width).Number(), 0);
}

TEST_F(Win32Controls, ClickCallsTheButtonsHandler) {
  LoadForm(ButtonAndEdit(CountClick));
  // The count is checked straight after SendMessageW with no event pumping, so the handler has to
  // run inside the sent message.
  SendMessageW(Native(Go()), BM_CLICK, 0, 0);
  SendMessageW(Native(Go()), BM_CLICK, 0, 0);
  EXPECT_EQ(g_clicks, 2);
  SetProp(Go(), Prop::Disabled, true);
  SendMessageW(Native(Go()), BM_CLICK, 0, 0);  // a disabled button does not click
  EXPECT_EQ(g_clicks, 2);
}

TEST_F(Win32Controls, ClickHandlerMayCloseItsOwnWindow) {
  LoadForm(ButtonAndEdit(CloseOwnWindow));
  // The handle is taken before the click, since Native looks it up through WindowOf("W"), which is
  // gone once the handler destroys the form.
  const HWND button = Native(Go());
  SendMessageW(button, BM_CLICK, 0, 0);
  EXPECT_EQ(g_clicks, 1);
  EXPECT_FALSE(IsFormLoaded("W"));
  EXPECT_FALSE(IsWindow(button));
}

TEST_F(Win32Controls, ComboBoxSelectsByIndexOrExactText) {
  FormDef def = MakeForm("W", 300, 200);
  ControlDef combo = MakeControl("Pick", Kind::ComboBox, 10, 10, 120, 22);
  combo.items = {Local("英译中"), "Auto", "auto"};
  combo.selection = 1;
  def.controls.push_back(combo);
  LoadForm(def);
  const Control pick{"W", "Pick"};
  // selection 1 picks the second item, so Text reads "Auto".
  EXPECT_EQ(GetProp(pick, Prop::CurrentSelection).Number(), 1);
  EXPECT_EQ(GetProp(pick, Prop::Text).Text(), "Auto");
  struct Case {
    Prop property;
    Value value;
    int selection;
  } cases[] = {
      {Prop::CurrentSelection, 0, 0},   {Prop::CurrentSelection, 3, 0},  // out of range: unchanged
      {Prop::Text, "auto", 2},          {Prop::Text, "AUTO", 2},         // case matters
      {Prop::Text, Local("英译中"), 0}, {Prop::CurrentSelection, -1, -1}, {Prop::CurrentSelection, -2, -1},
  };
  for (const Case& c : cases) {
    SetProp(pick, c.property, c.value);
    EXPECT_EQ(GetProp(pick, Prop::CurrentSelection).Number(), c.selection)
        << static_cast<int>(c.property) << " " << c.value.Number() << c.value.Text();
  }
  // After the last case the selection is -1, and with nothing selected Text reads empty.
  EXPECT_EQ(GetProp(pick, Prop::Text).Text(), "");
}

TEST_F(Win32Controls, HyperlinkBoxKeepsItsCaptionAndTarget) {
  FormDef def = MakeForm("W", 300, 200);
  ControlDef link = MakeControl("Link", Kind::HyperlinkBox, 10, 10, 48, 32, "Tavrilo");
  link.linkTarget = "http://127.0.0.1:18812/home";
  def.controls.push_back(link);
  def.controls.push_back(MakeControl("Plain", Kind::Label));
  LoadForm(def);
  const Control box{"W", "Link"};
  // A hyperlink box gets a native window of its own, unlike controls that have no window.
  EXPECT_NE(WindowHandle(box), 0u);
  EXPECT_EQ(GetProp(box, Prop::Text).Text(), "Tavrilo");
  EXPECT_EQ(GetProp(box, Prop::LinkTarget).Text(), "http://127.0.0.1:18812/home");
  SetProp(box, Prop::LinkTarget, Local("http://127.0.0.1:18812/论坛"));
  EXPECT_EQ(GetProp(box, Prop::LinkTarget).Text(), Local("http://127.0.0.1:18812/论坛"));
  // LinkTarget belongs only to hyperlink boxes: on a label the write is dropped and the read gives
  // "".
  SetProp(Control{"W", "Plain"}, Prop::LinkTarget, "http://127.0.0.1:18812/");
  EXPECT_EQ(GetProp(Control{"W", "Plain"}, Prop::LinkTarget).Text(), "");
}

// Text boxes are framed only where their definition asks, show no scroll
// bars, and paint in their colours.
TEST_F(Win32Controls, EditBoxesInTheirFrameAndColours) {
  for (bool border : {false, true}) {
    FormDef def = MakeForm("W", 300, 200);
    ControlDef edit = MakeControl("Box", Kind::EditBox, 0, 0, 200, 100);
    edit.border = border;
    // COLORREF is laid out 0x00BBGGRR, so 0x00FFFF is red 255, green 255, blue 0, which is what
    // the pixel check compares with RGB(255, 255, 0).
    edit.backColour = 0x00FFFF;  // yellow
    def.controls.push_back(edit);
    LoadForm(def);
    HWND box = Native(Box());
    EXPECT_EQ((GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, border);
    EXPECT_EQ(GetWindowLongPtrW(box, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
    // Lets the box paint before its pixels are read.
    PumpEvents();
    HDC dc = GetDC(box);
    // Point 100,80 lies well inside the 200 by 100 box, away from any frame, so only the
    // background colour should show there.
    EXPECT_EQ(GetPixel(dc, 100, 80), RGB(255, 255, 0)) << border;
    ReleaseDC(box, dc);
    // Destroyed inside the loop so the next pass can load a new form under the same name.
    DestroyForm("W");
  }
}

}  // namespace
}  // namespace kestara
