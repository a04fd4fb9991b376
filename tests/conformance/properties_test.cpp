// Properties by name, the same on every toolkit: what each kind of control
// and the window read back after a write, and that a property a kind lacks
// reads nothing and ignores writes.
#include <string>
#include <vector>

#include "tests/conformance/conformance_fixture.h"
#include "toolkit/media.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// Pairs each kind with the name its one control gets in AllKinds; the tests address controls by
// these names, through Of.
struct KindName {
  Kind kind;
  const char* name;
};

// One control of each of the nine kinds; this order is both the order AllKinds creates them in and
// their order down the form.
constexpr KindName kKinds[] = {
    {Kind::Label, "标签"},           {Kind::EditBox, "编辑框"},      {Kind::Button, "按钮"},
    {Kind::ComboBox, "组合框"},      {Kind::PictureBox, "图片框"},   {Kind::HyperlinkBox, "超级链接框"},
    {Kind::FileDialog, "通用对话框"}, {Kind::Timer, "时钟"},          {Kind::PictureButton, "图形按钮"},
};

// The properties swept on every kind, and on each missing target, to check that one a kind lacks
// reads nothing.
constexpr Prop kAll[] = {Prop::Left,     Prop::Top,        Prop::Width,
                         Prop::Height,   Prop::Visible,    Prop::Disabled,
                         Prop::Text,     Prop::TimerPeriod, Prop::DialogType,
                         Prop::FileName, Prop::LinkTarget, Prop::Font,
                         Prop::TextColor, Prop::BackgroundPicture, Prop::CurrentSelection,
                         Prop::HorizontalAlignment, Prop::WordWrap, Prop::AlwaysOnTop};

// A linear search of kKinds; a kind not listed gives the empty name.
const char* NameOf(Kind kind) {
  for (const KindName& k : kKinds)
    if (k.kind == kind) return k.name;
  return "";
}

Control Of(Kind kind) { return Control{"Kinds", NameOf(kind)}; }

// Stacks the controls 30 pixels apart at left 10, each 120 by 24, so the ninth, 图形按钮, sits at top
// 240.
FormDef AllKinds() {
  FormDef form = MakeForm("Kinds", 420, 300);
  int top = 0;
  for (const KindName& k : kKinds) {
    ControlDef def = MakeControl(k.name, k.kind, 10, top, 120, 24);
    top += 30;
    if (k.kind == Kind::ComboBox) {
      // Three items with the first selected, so the selection cases below have indexes 0 to 2 to
      // move between.
      def.items = {Local("一"), Local("二"), Local("三")};
      def.selection = 0;
    }
    // These start with text, so a written text that reads back shows a change.
    if (k.kind == Kind::Label || k.kind == Kind::Button || k.kind == Kind::EditBox) def.text = Local("原来");
    form.controls.push_back(def);
  }
  return form;
}

// Every kind but the file dialog and the timer is on screen, and so has position, size, visibility
// and enabled state.
bool Visual(Kind kind) { return kind != Kind::FileDialog && kind != Kind::Timer; }

bool HasText(Kind kind) {
  return kind == Kind::Label || kind == Kind::EditBox || kind == Kind::Button || kind == Kind::ComboBox ||
         kind == Kind::HyperlinkBox;
}

// Which properties each kind has.
bool KindHas(Kind kind, Prop property) {
  // Covers each property in kAll; the return after it serves only a value outside the enum.
  switch (property) {
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height:
    case Prop::Visible:
    case Prop::Disabled: return Visual(kind);
    case Prop::Text:
    case Prop::Font:
    case Prop::TextColor: return HasText(kind);
    case Prop::TimerPeriod: return kind == Kind::Timer;
    case Prop::DialogType:
    case Prop::FileName: return kind == Kind::FileDialog;
    case Prop::LinkTarget: return kind == Kind::HyperlinkBox;
    case Prop::BackgroundPicture:
    case Prop::HorizontalAlignment:
    case Prop::WordWrap: return kind == Kind::Label;
    case Prop::CurrentSelection: return kind == Kind::ComboBox;
    // No control kind has it, so the lack test sweeps it on all nine.
    case Prop::AlwaysOnTop: return false;  // the window's alone
  }
  return false;
}

using Properties = Conformance;

// One write and the read expected after it. Member picks a part of a compound property such as the
// font's size or name, 0 elsewhere. Written and read differ where the toolkit clamps or refuses a
// value.
struct ReadBack {
  Prop property;
  int member;
  Value written;
  Value read;
};

// A Win32 combo box takes only the heights its item height allows, in
// steps the system decides: within 2 pixels of the one asked for.
int Slack(const Control& control, Prop property) {
  // Only a combo box's height gets 2 pixels of slack; every other read must match exactly.
  return property == Prop::Height && control.name == NameOf(Kind::ComboBox) ? 2 : 0;
}

// Writes and reads each case in turn, so a case sees what earlier ones left. Number and text are
// both compared, since a Value can carry either.
void ExpectReadsBack(const Control& control, const std::vector<ReadBack>& cases, const std::string& what) {
  for (const ReadBack& c : cases) {
    SetProp(control, c.property, c.member, c.written);
    const Value value = GetProp(control, c.property, c.member);
    EXPECT_NEAR(value.Number(), c.read.Number(), Slack(control, c.property))
        << what << " property " << static_cast<int>(c.property);
    // Pictures are long: say only whether they came back whole.
    EXPECT_TRUE(value.Text() == c.read.Text())
        << what << " property " << static_cast<int>(c.property) << " reads " << value.Text().size() << " bytes, not "
        << c.read.Text().size();
  }
}

TEST_F(Properties, EveryKindReadsBackWhatWasWritten) {
  Load(AllKinds());
  const Bytes picture = Media("main_close.bmp");
  ASSERT_FALSE(picture.empty());
  for (const KindName& k : kKinds) {
    std::vector<ReadBack> cases;
    if (Visual(k.kind)) {
      // A width of -5 reads 0, and the written booleans read back as 0 and 1.
      cases.insert(cases.end(), {{Prop::Left, 0, 7, 7},
                                 {Prop::Top, 0, 9, 9},
                                 {Prop::Width, 0, 33, 33},
                                 {Prop::Height, 0, 30, 30},
                                 {Prop::Width, 0, -5, 0},
                                 {Prop::Visible, 0, false, 0},
                                 {Prop::Visible, 0, true, 1},
                                 {Prop::Disabled, 0, true, 1},
                                 {Prop::Disabled, 0, false, 0}});
    }
    // A combo box's text is tied to its selection, so it is checked with the selection cases
    // instead.
    if (HasText(k.kind) && k.kind != Kind::ComboBox) cases.push_back({Prop::Text, 0, Local("中文 text"), Local("中文 text")});
    if (HasText(k.kind)) {
      cases.insert(cases.end(), {{Prop::Font, kFontSize, 12, 12},
                                 {Prop::Font, kFontName, Local("黑体"), Local("黑体")},
                                 {Prop::TextColor, 0, 0x0000FF, 0x0000FF}});
    }
    switch (k.kind) {
      case Kind::Label:
        // An alignment of 5 is refused, and the 2 written before it stays.
        cases.insert(cases.end(), {{Prop::BackgroundPicture, 0, picture, picture},
                                   {Prop::HorizontalAlignment, 0, 2, 2},
                                   {Prop::HorizontalAlignment, 0, 5, 2},
                                   {Prop::WordWrap, 0, true, 1}});
        break;
      case Kind::ComboBox:
        // Index 3 is past the last item, so 2 stays. Text "二" selects that item, while "不在"
        // matches no item and leaves "二". Then -1 reads back -1.
        cases.insert(cases.end(), {{Prop::CurrentSelection, 0, 2, 2},
                                   {Prop::CurrentSelection, 0, 3, 2},
                                   {Prop::Text, 0, Local("二"), Local("二")},
                                   {Prop::Text, 0, Local("不在"), Local("二")},
                                   {Prop::CurrentSelection, 0, -1, -1}});
        break;
      case Kind::HyperlinkBox: cases.push_back({Prop::LinkTarget, 0, "http://127.0.0.1/", "http://127.0.0.1/"}); break;
      case Kind::FileDialog:
        cases.insert(cases.end(), {{Prop::DialogType, 0, 1, 1},
                                   {Prop::DialogType, 0, 0, 0},
                                   {Prop::FileName, 0, Local("结果.txt"), Local("结果.txt")}});
        break;
      case Kind::Timer:
        // A period of -3 reads 0, the stopped timer.
        cases.insert(cases.end(), {{Prop::TimerPeriod, 0, 250, 250}, {Prop::TimerPeriod, 0, -3, 0}});
        break;
      default: break;
    }
    // Each kind's cases run against its own control, with the kind's name in any failure message.
    ExpectReadsBack(Of(k.kind), cases, k.name);
  }
}

TEST_F(Properties, TheWindowReadsBackWhatWasWritten) {
  Load(AllKinds());
  const Bytes picture = Media("main_close.bmp");
  // The window has AlwaysOnTop, which no control kind has; Visible comes last, so the window is
  // left shown.
  ExpectReadsBack(WindowOf("Kinds"),
                  {{Prop::Left, 0, 40, 40},
                   {Prop::Top, 0, 50, 50},
                   {Prop::Width, 0, 300, 300},
                   {Prop::Height, 0, 200, 200},
                   {Prop::Text, 0, Local("标题"), Local("标题")},
                   {Prop::BackgroundPicture, 0, picture, picture},
                   {Prop::AlwaysOnTop, 0, true, 1},
                   {Prop::AlwaysOnTop, 0, false, 0},
                   {Prop::Disabled, 0, true, 1},
                   {Prop::Disabled, 0, false, 0},
                   {Prop::Visible, 0, false, 0},
                   {Prop::Visible, 0, true, 1}},
                  "window");
}

// Every lacking property gets a text write and then a number write, under both members. Whatever
// was written, the read must be 0 and empty.
TEST_F(Properties, APropertyAKindLacksReadsNothingAndIgnoresWrites) {
  Load(AllKinds());
  for (const KindName& k : kKinds) {
    for (Prop property : kAll) {
      if (KindHas(k.kind, property)) continue;
      for (int member : {kFontSize, kFontName}) {
        SetProp(Of(k.kind), property, member, Value(std::string("x")));
        SetProp(Of(k.kind), property, member, Value(7));
        const Value value = GetProp(Of(k.kind), property, member);
        EXPECT_EQ(value.Number(), 0) << k.name << " property " << static_cast<int>(property);
        EXPECT_EQ(value.Text(), "") << k.name << " property " << static_cast<int>(property);
      }
    }
  }
  // Properties only controls have; a write to the window must leave nothing to read back.
  for (Prop property : {Prop::TimerPeriod, Prop::DialogType, Prop::FileName, Prop::LinkTarget, Prop::Font,
                        Prop::TextColor, Prop::CurrentSelection, Prop::HorizontalAlignment, Prop::WordWrap}) {
    SetProp(WindowOf("Kinds"), property, kFontSize, Value(7));
    const Value value = GetProp(WindowOf("Kinds"), property, kFontSize);
    EXPECT_EQ(value.Number(), 0) << "window property " << static_cast<int>(property);
    EXPECT_EQ(value.Text(), "") << "window property " << static_cast<int>(property);
  }
}

TEST_F(Properties, MissingWindowsAndControlsReadNothing) {
  Load(AllKinds());
  // Three misses: a window of an unknown form, a known control name on that unknown form, and an
  // unknown control on the loaded form.
  for (const Control& missing : {WindowOf("NoSuchForm"), Control{"NoSuchForm", "标签"}, Control{"Kinds", "没有"}}) {
    for (Prop property : kAll) {
      // Writes to a missing target must be dropped, not create it, so the read is still empty.
      SetProp(missing, property, Value(7));
      const Value value = GetProp(missing, property);
      EXPECT_EQ(value.Number(), 0);
      EXPECT_EQ(value.Text(), "");
    }
    // A missing target has no handle, so the handle reads 0.
    EXPECT_EQ(WindowHandle(missing), 0u);
    // Refresh and focus on a missing target must just return, and no file dialog runs, so it
    // reports false.
    RefreshWindow(missing);
    FocusControl(missing);
    EXPECT_FALSE(RunFileDialog(missing));
  }
}

}  // namespace
}  // namespace kestara::test
