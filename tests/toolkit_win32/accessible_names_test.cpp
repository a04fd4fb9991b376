// Names screen readers get (through MSAA) for the windows and the controls
// of the Win32 toolkit that show no text of their own, on the Wine desktop.
#include "toolkit/win32/windows_api.h"
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "toolkit/toolkit.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::MakeControl;
using test::MakeForm;
using test::Native;

// IID_IAccessible, spelt out: mingw's import library gives the address of
// a thunk under that name.
constexpr GUID kIAccessible{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The name MSAA's object for the window gives, in local text.
std::string ReaderName(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                        reinterpret_cast<void**>(&object))))
    return "(no object)";
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::string result;
  if (SUCCEEDED(object->get_accName(self, &name)) && name) {
    result = WideToLocal(std::u16string(reinterpret_cast<const char16_t*>(name), SysStringLen(name)));
    SysFreeString(name);
  }
  object->Release();
  return result;
}

Control C(const char* name) { return Control{"W", name}; }

class Win32AccessibleNames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartToolkit();
    CoInitialize(nullptr);
  }
  void TearDown() override { DestroyForm("W"); }
};

TEST_F(Win32AccessibleNames, ControlsWithoutTextAreNamedByTheirDefinitions) {
  FormDef def = MakeForm("W", 300, 100);
  ControlDef glyph = MakeControl("Close", Kind::PictureButton, 0, 0, 20, 20);
  glyph.accessibleName = Local("关闭");
  def.controls.push_back(glyph);
  ControlDef busy = MakeControl("Busy", Kind::PictureBox, 30, 0, 20, 20);
  busy.accessibleName = Local("正在翻译");
  def.controls.push_back(busy);
  def.controls.push_back(MakeControl("Notice", Kind::Label, 60, 0, 200, 40, Local("\r\n\r\n正在翻译中,  请稍候")));
  ControlDef named = MakeControl("Named", Kind::Label, 60, 50, 100, 20, "x");
  named.accessibleName = "Result";
  def.controls.push_back(named);
  // Spaces between Chinese characters are for the eye: a reader gets words.
  def.controls.push_back(MakeControl("Spaced", Kind::Label, 60, 75, 200, 20, Local("保 存  Kestara 专版")));
  LoadForm(def);
  EXPECT_EQ(ReaderName(Native(C("Spaced"))), Local("保存 Kestara 专版"));
  EXPECT_EQ(ReaderName(Native(C("Close"))), Local("关闭"));
  EXPECT_EQ(ReaderName(Native(C("Busy"))), Local("正在翻译"));
  EXPECT_EQ(ReaderName(Native(C("Notice"))), Local("正在翻译中, 请稍候"));
  EXPECT_EQ(ReaderName(Native(C("Named"))), "Result");
  // What the program reads stays the control's own text.
  EXPECT_EQ(GetProp(C("Close"), Prop::Text).Text(), "");
  EXPECT_EQ(GetProp(C("Notice"), Prop::Text).Text(), Local("\r\n\r\n正在翻译中,  请稍候"));
  SetProp(C("Notice"), Prop::Text, "Done");
  EXPECT_EQ(ReaderName(Native(C("Notice"))), "Done");
}

// A window is named by its title label, else its accessible name, else
// its caption; the caption stays what the program reads.
TEST_F(Win32AccessibleNames, WindowsAreNamedByTitleLabelNameOrCaption) {
  struct Case {
    const char* titleText;  // empty: no title label
    const char* accessibleName;
    const char* expected;
  } cases[] = {
      {" Error  ", "Box", "Error"},
      {"", "Box", "Box"},
      {"", "", "Caption"},
  };
  for (const Case& c : cases) {
    FormDef def = MakeForm("W");
    def.caption = "Caption";
    def.accessibleName = c.accessibleName;
    if (*c.titleText) {
      def.titleControl = "Title";
      def.controls.push_back(MakeControl("Title", Kind::Label, 0, 0, 100, 20, c.titleText));
    }
    LoadForm(def);
    EXPECT_EQ(ReaderName(Native(WindowOf("W"))), c.expected) << c.expected;
    EXPECT_EQ(GetProp(WindowOf("W"), Prop::Text).Text(), "Caption");
    DestroyForm("W");
  }
  FormDef def = MakeForm("W");
  def.titleControl = "Title";
  def.controls.push_back(MakeControl("Title", Kind::Label, 0, 0, 100, 20, "First"));
  LoadForm(def);
  SetProp(C("Title"), Prop::Text, Local(" 出错啦"));
  EXPECT_EQ(ReaderName(Native(WindowOf("W"))), Local("出错啦"));
}

struct ReaderAccount {
  std::string name;
  LONG role = 0;
  LONG state = 0;
};

// What MSAA's object for the window says of it.
ReaderAccount ReaderAccountOf(HWND window) {
  ReaderAccount account{ReaderName(window)};
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                        reinterpret_cast<void**>(&object))))
    return account;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT value{};
  if (SUCCEEDED(object->get_accRole(self, &value)) && value.vt == VT_I4) account.role = value.lVal;
  VariantInit(&value);
  if (SUCCEEDED(object->get_accState(self, &value)) && value.vt == VT_I4) account.state = value.lVal;
  object->Release();
  return account;
}

void Nothing() {}

// Buttons are read by words, whatever their captions' spacing, and follow
// their captions; a picture button is a push button, and one that does
// nothing when pressed is offered as unavailable.
TEST_F(Win32AccessibleNames, ButtonsAreReadAsWordsAndInertGlyphsAsUnavailable) {
  FormDef def = MakeForm("W", 300, 100);
  def.controls.push_back(MakeControl("Save", Kind::Button, 0, 0, 80, 24, Local("保 存")));
  ControlDef named = MakeControl("Go", Kind::Button, 90, 0, 80, 24, Local("翻 译"));
  named.accessibleName = Local("开始翻译");
  def.controls.push_back(named);
  ControlDef inert = MakeControl("Minimise", Kind::PictureButton, 180, 0, 20, 20);
  inert.accessibleName = Local("最小化");
  def.controls.push_back(inert);
  ControlDef close = MakeControl("Close", Kind::PictureButton, 210, 0, 20, 20);
  close.accessibleName = Local("关闭");
  close.onClick = Nothing;
  def.controls.push_back(close);
  LoadForm(def);

  EXPECT_EQ(ReaderName(Native(C("Save"))), Local("保存"));
  EXPECT_EQ(ReaderName(Native(C("Go"))), Local("开始翻译"));
  SetProp(C("Save"), Prop::Text, Local("另 存 为"));
  EXPECT_EQ(ReaderName(Native(C("Save"))), Local("另存为"));
  EXPECT_EQ(GetProp(C("Save"), Prop::Text).Text(), Local("另 存 为"));

  const ReaderAccount minimise = ReaderAccountOf(Native(C("Minimise")));
  EXPECT_EQ(minimise.name, Local("最小化"));
  EXPECT_EQ(minimise.role, ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_TRUE(minimise.state & STATE_SYSTEM_UNAVAILABLE);
  const ReaderAccount closeGlyph = ReaderAccountOf(Native(C("Close")));
  EXPECT_EQ(closeGlyph.name, Local("关闭"));
  EXPECT_EQ(closeGlyph.role, ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_FALSE(closeGlyph.state & STATE_SYSTEM_UNAVAILABLE);
}

std::vector<HWND> g_alerts;

void CALLBACK NoteAlert(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) { g_alerts.push_back(window); }

// The busy notice is spoken as soon as it shows, and when its text changes
// while it shows; other labels are not.
TEST_F(Win32AccessibleNames, AnnouncedControlsAlertReadersWhenTheyShow) {
  FormDef def = MakeForm("W", 300, 100);
  ControlDef notice = MakeControl("Notice", Kind::Label, 0, 0, 100, 20, "Busy");
  notice.visible = false;
  notice.announced = true;
  def.controls.push_back(notice);
  def.controls.push_back(MakeControl("Plain", Kind::Label, 0, 30, 100, 20, "x"));
  LoadForm(def);
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, NoteAlert, GetCurrentProcessId(), 0,
                      WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  g_alerts.clear();
  SetProp(C("Notice"), Prop::Text, "Still hidden");
  SetProp(C("Plain"), Prop::Visible, false);
  SetProp(C("Plain"), Prop::Visible, true);
  SetProp(C("Notice"), Prop::Visible, true);
  SetProp(C("Notice"), Prop::Visible, true);  // shown already: no second alert
  SetProp(C("Notice"), Prop::Text, "Almost done");
  test::Settle();
  UnhookWinEvent(hook);
  EXPECT_EQ(g_alerts, (std::vector<HWND>{Native(C("Notice")), Native(C("Notice"))}));
}

}  // namespace
}  // namespace kestara
