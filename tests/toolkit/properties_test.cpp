// Properties by name: reading back what was written, local text with
// Chinese, and the harmless cases.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "tests/toolkit/toolkit_fixture.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// Builds one form holding a control of each kind these tests touch, with a timer whose handler
// appends "tick" to the shared Log that Count later reads. The tests load it through the
// ToolkitTest fixture and drive properties by form and control name with SetProp and GetProp.
// Unknown windows, unknown controls and properties a kind lacks must read as zero and empty text
// and must ignore writes. Text written as local code-page bytes must reach the Qt widgets as
// Unicode and come back byte for byte, with edit-box line breaks as CR LF. Timer tests measure
// when the first tick arrives after a period is written.
FormDef PropsForm() {
  FormDef form = MakeForm("Props", 320, 200);
  ControlDef label = MakeControl("标签甲", Kind::Label, 0, 0, 100, 20);
  ControlDef edit = MakeControl("编辑框甲", Kind::EditBox, 0, 30, 200, 80);
  ControlDef button = MakeControl("按钮甲", Kind::Button, 210, 0, 75, 25);
  ControlDef combo = MakeControl("组合框甲", Kind::ComboBox, 210, 40, 100, 20);
  combo.items = {"a", "b", "c"};
  combo.selection = 0;
  ControlDef link = MakeControl("链接地址", Kind::HyperlinkBox, 210, 70, 40, 20);
  ControlDef dialog = MakeControl("通用对话框甲", Kind::FileDialog);
  ControlDef timer = MakeControl("时钟甲", Kind::Timer);
  timer.onTimer = +[] { Log().push_back("tick"); };
  ControlDef picture = MakeControl("图形按钮甲", Kind::PictureButton, 290, 0, 20, 20);
  ControlDef box = MakeControl("图片框甲", Kind::PictureBox, 0, 120, 20, 20);
  form.controls = {label, edit, button, combo, link, dialog, timer, picture, box};
  return form;
}

using Properties = ToolkitTest;

TEST_F(Properties, MissingWindowsAndControlsAreHarmless) {
  Load(PropsForm());
  // Three ways to miss: an unknown form's window, a known control name on an unknown form, and an
  // unknown control on the loaded form.
  const Control missing[] = {WindowOf("NoSuchForm"), Control{"NoSuchForm", "标签甲"}, Control{"Props", "没有"}};
  const Prop all[] = {Prop::Left,
                      Prop::Top,
                      Prop::Width,
                      Prop::Height,
                      Prop::Visible,
                      Prop::Disabled,
                      Prop::Text,
                      Prop::TimerPeriod,
                      Prop::DialogType,
                      Prop::FileName,
                      Prop::LinkTarget,
                      Prop::Font,
                      Prop::TextColor,
                      Prop::BackgroundPicture,
                      Prop::CurrentSelection,
                      Prop::HorizontalAlignment,
                      Prop::WordWrap,
                      Prop::AlwaysOnTop};
  for (const Control& control : missing) {
    for (Prop property : all) {
      // Both SetProp overloads are exercised, the member-named one with text and the plain one
      // with a number, and neither may change anything.
      SetProp(control, property, kFontName, Value(std::string("x")));
      SetProp(control, property, 7);
      // The read passes a member name even for properties without members, and it must still come
      // back as zero and empty text.
      const Value value = GetProp(control, property, kFontName);
      EXPECT_EQ(value.Number(), 0);
      EXPECT_TRUE(value.Text().empty());
    }
    // A missing target has no native handle and reports 0; refreshing and focusing it must simply
    // return.
    EXPECT_EQ(WindowHandle(control), 0u);
    RefreshWindow(control);
    FocusControl(control);
    // A file dialog cannot be run on a missing control, so the call reports failure.
    EXPECT_FALSE(RunFileDialog(control));
  }
  EXPECT_FALSE(IsFormLoaded("NoSuchForm"));
  DestroyForm("NoSuchForm");
  // PumpEvents lets any queued work run, so a failure caused by the calls above would show inside
  // this test.
  PumpEvents();
  EXPECT_EQ(WidgetForHandle(0), nullptr);
  // A nonzero handle value that was never handed out also maps to no widget.
  EXPECT_EQ(WidgetForHandle(0xDEAD0), nullptr);
}

TEST_F(Properties, APropertyAKindLacksReadsNothingAndIgnoresWrites) {
  Load(PropsForm());
  struct Case {
    const char* control;
    Prop property;
    Value written;
  };
  // Each row pairs a control with a property of another kind, for example a timer asked for text,
  // position or visibility.
  const Case cases[] = {
      {"时钟甲", Prop::Text, Value("text")},
      {"时钟甲", Prop::Left, Value(5)},
      {"时钟甲", Prop::Visible, Value(true)},
      {"通用对话框甲", Prop::TimerPeriod, Value(100)},
      {"标签甲", Prop::TimerPeriod, Value(100)},
      {"标签甲", Prop::CurrentSelection, Value(1)},
      {"编辑框甲", Prop::LinkTarget, Value("http://x/")},
      {"按钮甲", Prop::WordWrap, Value(true)},
      {"图形按钮甲", Prop::Text, Value("text")},
      {"图形按钮甲", Prop::TextColor, Value(0x123456)},
      {"图片框甲", Prop::BackgroundPicture, Value("bytes")},
      {"组合框甲", Prop::FileName, Value("name")},
      {"链接地址", Prop::DialogType, Value(1)},
      {"标签甲", Prop::AlwaysOnTop, Value(true)},
  };
  for (const Case& c : cases) {
    // The trace names the control so that a failing row can be told apart from the others.
    SCOPED_TRACE(c.control);
    const Control control{"Props", c.control};
    SetProp(control, c.property, c.written);
    const Value value = GetProp(control, c.property);
    EXPECT_EQ(value.Number(), 0);
    EXPECT_TRUE(value.Text().empty());
  }
  // Writing Visible to the timer must not start it: after 50 ms its handler has still logged
  // nothing.
  QTest::qWait(50);
  EXPECT_EQ(Count("tick"), 0);
}

TEST_F(Properties, WrittenValuesReadBack) {
  Load(PropsForm());
  struct Case {
    const char* control;
    Prop property;
    Value written;
  };
  const Case cases[] = {
      {"", Prop::Left, Value(33)},
      {"", Prop::Top, Value(44)},
      {"", Prop::Width, Value(250)},
      {"", Prop::Height, Value(150)},
      {"", Prop::Text, Value(Local("信息框"))},
      {"", Prop::Disabled, Value(true)},
      {"标签甲", Prop::Left, Value(7)},
      {"标签甲", Prop::Top, Value(-3)},
      {"标签甲", Prop::Width, Value(90)},
      {"标签甲", Prop::Height, Value(15)},
      {"标签甲", Prop::Visible, Value(false)},
      {"标签甲", Prop::Text, Value(Local("正在翻译中中,请稍候 & more"))},
      {"标签甲", Prop::TextColor, Value(0x800000)},
      {"标签甲", Prop::HorizontalAlignment, Value(2)},
      {"标签甲", Prop::WordWrap, Value(true)},
      {"编辑框甲", Prop::Disabled, Value(true)},
      {"编辑框甲", Prop::TextColor, Value(0x0000FF)},
      {"按钮甲", Prop::Text, Value(Local("保 存"))},
      {"组合框甲", Prop::CurrentSelection, Value(2)},
      {"链接地址", Prop::LinkTarget, Value("http://forum.example/")},
      {"链接地址", Prop::Text, Value("Tavrilo")},
      {"通用对话框甲", Prop::DialogType, Value(1)},
      {"通用对话框甲", Prop::FileName, Value(Local("翻译结果"))},
      {"时钟甲", Prop::TimerPeriod, Value(60000)},
  };
  for (const Case& c : cases) {
    // The trace names the control and the property's enum number, because one row may fail among
    // many.
    SCOPED_TRACE(std::string(c.control) + " " + std::to_string(static_cast<int>(c.property)));
    const Control control{"Props", c.control};
    SetProp(control, c.property, c.written);
    const Value value = GetProp(control, c.property);
    // Text compares byte for byte; flags, colours and other numbers compare through Number().
    if (c.written.IsText()) {
      EXPECT_EQ(value.Text(), c.written.Text());
    } else {
      EXPECT_EQ(value.Number(), c.written.Number());
    }
  }
}

TEST_F(Properties, ChineseLocalTextReachesTheWidgetsAsUnicode) {
  Load(PropsForm());
  // Local turns UTF-8 source text into the local code-page bytes the toolkit expects, as the next
  // check confirms.
  const std::string local = Local("中文 → 英语");
  ASSERT_NE(local, "中文 → 英语");  // really local bytes, not UTF-8
  const QString unicode = QString::fromUtf8("中文 → 英语");

  SetProp(Control{"Props", "按钮甲"}, Prop::Text, local);
  // The widget itself is checked, which proves the conversion happened on the way in and not only
  // that GetProp undoes SetProp.
  EXPECT_EQ(qobject_cast<QPushButton*>(WidgetOf(Control{"Props", "按钮甲"}))->text(), unicode);
  SetProp(Control{"Props", "编辑框甲"}, Prop::Text, local);
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(WidgetOf(Control{"Props", "编辑框甲"}))->toPlainText(), unicode);
  SetProp(WindowOf("Props"), Prop::Text, local);
  // For the form, Text is the window title.
  EXPECT_EQ(WidgetOf(WindowOf("Props"))->windowTitle(), unicode);

  // Typed by the user: read back as local text.
  auto* edit = qobject_cast<QPlainTextEdit*>(WidgetOf(Control{"Props", "编辑框甲"}));
  // Setting the Qt text directly stands in for typing; GetProp must convert it back to local
  // bytes.
  edit->setPlainText(QString::fromUtf8("翻译结果"));
  EXPECT_EQ(GetProp(Control{"Props", "编辑框甲"}, Prop::Text).Text(), Local("翻译结果"));
}

TEST_F(Properties, EditBoxTextUsesCrLfBothWays) {
  Load(PropsForm());
  const Control edit{"Props", "编辑框甲"};
  // The cases cover a leading, an only and a trailing CR LF, local text with an empty line, and
  // empty text, and each must survive the round trip unchanged.
  for (const std::string& text : {std::string("one\r\ntwo"), std::string("\r\n\r\n"), std::string("end\r\n"),
                                  Local("第一行\r\n第二行\r\n\r\n第四行"), std::string()}) {
    SCOPED_TRACE(text);
    SetProp(edit, Prop::Text, text);
    EXPECT_EQ(GetProp(edit, Prop::Text).Text(), text);
  }
  auto* box = qobject_cast<QPlainTextEdit*>(WidgetOf(edit));
  ASSERT_NE(box, nullptr);
  // After the final empty write the widget holds a single empty block, so no line is left over
  // from the earlier CR LF text.
  EXPECT_EQ(box->blockCount(), 1);

  // Enter inserts a line break; Shift+Enter's line separator counts too.
  SetProp(edit, Prop::Text, "ab");
  box->setFocus();
  box->moveCursor(QTextCursor::End);
  // Return arrives as a real key event, so the widget's own Enter handling inserts the break.
  SendKey(box, Qt::Key_Return, QStringLiteral("\r"));
  SendKey(box, Qt::Key_C, QStringLiteral("c"));
  // A line separator is read back as CR LF just like a paragraph break, which gives ab, c and d on
  // three lines.
  box->insertPlainText(QString(QChar::LineSeparator) + QStringLiteral("d"));
  EXPECT_EQ(GetProp(edit, Prop::Text).Text(), "ab\r\nc\r\nd");
  // Pressing Return inside the edit box must not unload the form.
  EXPECT_TRUE(IsFormLoaded("Props"));
}

TEST_F(Properties, FontMembers) {
  FormDef form = PropsForm();
  // Index 0 is the label in PropsForm's control order; the negative size is given in pixels.
  form.controls[0].font = FontDef{Local("宋体-PUA"), -16};
  Load(form);
  const Control label{"Props", "标签甲"}, edit{"Props", "编辑框甲"};
  EXPECT_EQ(GetProp(label, Prop::Font, kFontName).Text(), Local("宋体-PUA"));
  // 12 matches 16 × 72 / 96.
  EXPECT_EQ(GetProp(label, Prop::Font, kFontSize).Number(), 12);          // 16 pixels
  // A control without a font of its own reads back the default face.
  EXPECT_EQ(GetProp(edit, Prop::Font, kFontName).Text(), Local("宋体"));  // no face given

  SetProp(label, Prop::Font, kFontSize, 9);
  SetProp(label, Prop::Font, kFontName, Local("黑体"));
  EXPECT_EQ(GetProp(label, Prop::Font, kFontSize).Number(), 9);
  EXPECT_EQ(GetProp(label, Prop::Font, kFontName).Text(), Local("黑体"));
  // A size of 9 points gives a 12-pixel font, since 9 × 96 / 72 = 12.
  EXPECT_EQ(WidgetOf(label)->font().pixelSize(), 12);
  SetProp(label, Prop::Font, kFontName, "");
  // An empty face name falls back to the same default face as a control without a font.
  EXPECT_EQ(GetProp(label, Prop::Font, kFontName).Text(), Local("宋体"));
  // A timer has no font, so even its size member reads as 0.
  EXPECT_EQ(GetProp(Control{"Props", "时钟甲"}, Prop::Font, kFontSize).Number(), 0);
}

TEST_F(Properties, AlwaysOnTopChangesInPlace) {
  Load(PropsForm());
  const Control window = WindowOf("Props");
  SetProp(window, Prop::Left, 40);
  SetProp(window, Prop::Top, 30);
  QWidget* widget = WidgetOf(window);
  // The native id is kept to show that switching the stay-on-top flag does not recreate the
  // window.
  const WId native = widget->winId();
  for (bool on : {true, false, true}) {
    SetProp(window, Prop::AlwaysOnTop, on);
    // Events are pumped so that the flag change has reached the platform window before it is
    // checked.
    PumpEvents();
    EXPECT_EQ(GetProp(window, Prop::AlwaysOnTop).Flag(), on);
    // The Qt window flag must match as well, not only the stored property.
    EXPECT_TRUE(widget->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint) == on);
    EXPECT_TRUE(GetProp(window, Prop::Visible).Flag());
    // The position written before the loop, 40 and 30, must survive each switch.
    EXPECT_EQ(GetProp(window, Prop::Left).Number(), 40);
    EXPECT_EQ(GetProp(window, Prop::Top).Number(), 30);
    EXPECT_EQ(widget->winId(), native);
  }
}

// A timer of 600 ms; after 400 ms the period is written again.
struct TimerRun {
  int firstTick = -1;  // ms after the start, -1 for none
};

// Starts the timer at 600 ms, writes rewrite as its period 400 ms later, then waits up to 1600 ms
// for the first tick and records its time from the start. If the period keeps counting, the tick
// lands near 600; if writing restarts it, the tick lands near 400 plus the new period.
TimerRun RunTimer(const Control& timer, int rewrite) {
  TimerRun run;
  QElapsedTimer clock;
  clock.start();
  SetProp(timer, Prop::TimerPeriod, 600);
  QTest::qWait(400);
  // No tick may come before the rewrite, so the time of the first tick shows whether the rewrite
  // restarted counting.
  EXPECT_EQ(Count("tick"), 0);
  SetProp(timer, Prop::TimerPeriod, rewrite);
  // firstTick stays -1 if no tick arrives within 1600 ms.
  if (QTest::qWaitFor([] { return Count("tick") > 0; }, 1600)) run.firstTick = static_cast<int>(clock.elapsed());
  return run;
}

TEST_F(Properties, TheSamePeriodKeepsTheTimerCounting) {
  Load(PropsForm());
  const TimerRun run = RunTimer(Control{"Props", "时钟甲"}, 600);
  // A firstTick of -1, meaning no tick at all, also fails here.
  ASSERT_GE(run.firstTick, 600);
  // Restarted it could not tick before 1000 ms.
  EXPECT_LT(run.firstTick, 950);
}

TEST_F(Properties, ANewPeriodRestartsTheTimer) {
  Load(PropsForm());
  const TimerRun run = RunTimer(Control{"Props", "时钟甲"}, 700);
  // Restarted at about 400 ms with 700 ms, the first tick cannot come before about 1100 ms.
  EXPECT_GE(run.firstTick, 1100);
}

TEST_F(Properties, PeriodZeroStopsTheTimer) {
  Load(PropsForm());
  const Control timer{"Props", "时钟甲"};
  SetProp(timer, Prop::TimerPeriod, 20);
  // At least two ticks show the timer was really running before it is stopped.
  ASSERT_TRUE(QTest::qWaitFor([] { return Count("tick") >= 2; }, 2000));
  SetProp(timer, Prop::TimerPeriod, 0);
  // The count is taken right after the stop, so only ticks that come later could change it.
  const int ticks = Count("tick");
  QTest::qWait(200);
  EXPECT_EQ(Count("tick"), ticks);
  // The stored period reads back as 0.
  EXPECT_EQ(GetProp(timer, Prop::TimerPeriod).Number(), 0);
  SetProp(timer, Prop::TimerPeriod, -5);  // never runs backwards
  QTest::qWait(50);
  EXPECT_EQ(Count("tick"), ticks);
}

}  // namespace
}  // namespace kestara::test
