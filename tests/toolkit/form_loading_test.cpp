// Loading, bringing forward and destroying windows.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "tests/toolkit/toolkit_fixture.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// One form with each kind of control. Its created, first-activated and click handlers log entries,
// and the tests count those entries.
FormDef EveryKindForm() {
  FormDef form = MakeForm("Every", 300, 200);
  form.caption = Local("信息框");
  // The unary + turns the captureless lambda into a plain function pointer for the handler field.
  form.onCreated = +[] { Log().push_back("created"); };
  form.onFirstActivated = +[] { Log().push_back("activated"); };

  ControlDef label = MakeControl("标签甲", Kind::Label, 10, 10, 100, 30);
  label.text = Local("原始内容");
  ControlDef edit = MakeControl("编辑框甲", Kind::EditBox, 20, 20, 100, 40);  // overlaps the label, lies below
  edit.text = "first\r\nsecond";
  ControlDef button = MakeControl("按钮甲", Kind::Button, 150, 10, 75, 25);
  button.text = Local("翻译");
  button.defaultButton = true;
  button.onClick = +[] { Log().push_back("button"); };
  ControlDef combo = MakeControl("组合框甲", Kind::ComboBox, 150, 50, 100, 20);
  combo.items = {Local("中英文自动检测"), Local("英语 → 中文")};
  combo.selection = 1;
  // Hidden at load; the test reads Visible as false for it.
  combo.visible = false;
  ControlDef box = MakeControl("图片框甲", Kind::PictureBox, 10, 100, 20, 20);
  ControlDef link = MakeControl("链接地址", Kind::HyperlinkBox, 10, 130, 40, 20);
  link.text = "Tavrilo";
  link.linkTarget = "http://example.org/";
  link.visible = false;
  ControlDef dialog = MakeControl("通用对话框甲", Kind::FileDialog);
  dialog.dialogType = 1;
  dialog.dialogTitle = Local("选择一个文档");
  ControlDef timer = MakeControl("时钟甲", Kind::Timer);
  timer.period = 20;  // ignored: every timer is stopped at load
  timer.onTimer = +[] { Log().push_back("tick"); };
  ControlDef picture = MakeControl("图形按钮甲", Kind::PictureButton, 260, 0, 40, 18);
  form.controls = {label, edit, button, combo, box, link, dialog, timer, picture};
  return form;
}

using FormLoading = ToolkitTest;

TEST_F(FormLoading, BuildsEveryControlWithItsSettings) {
  Load(EveryKindForm());
  // The window itself is reached through WindowOf or an empty control name.
  const Control label{"Every", "标签甲"}, edit{"Every", "编辑框甲"}, button{"Every", "按钮甲"},
      combo{"Every", "组合框甲"}, link{"Every", "链接地址"}, dialog{"Every", "通用对话框甲"}, timer{"Every", "时钟甲"};

  EXPECT_EQ(GetProp(label, Prop::Text).Text(), Local("原始内容"));
  EXPECT_EQ(GetProp(edit, Prop::Text).Text(), "first\r\nsecond");
  EXPECT_EQ(GetProp(button, Prop::Text).Text(), Local("翻译"));
  EXPECT_EQ(GetProp(combo, Prop::CurrentSelection).Number(), 1);
  EXPECT_EQ(GetProp(combo, Prop::Text).Text(), Local("英语 → 中文"));
  EXPECT_FALSE(GetProp(combo, Prop::Visible).Flag());
  EXPECT_TRUE(GetProp(label, Prop::Visible).Flag());
  EXPECT_EQ(GetProp(link, Prop::LinkTarget).Text(), "http://example.org/");
  EXPECT_EQ(GetProp(dialog, Prop::DialogType).Number(), 1);
  // Reads 0 despite the definition's period of 20, because timers are stopped at load.
  EXPECT_EQ(GetProp(timer, Prop::TimerPeriod).Number(), 0);
  EXPECT_EQ(GetProp(WindowOf("Every"), Prop::Text).Text(), Local("信息框"));

  struct Place {
    const char* name;
    int left, top, width, height;
  };
  for (const Place& place :
       {Place{"标签甲", 10, 10, 100, 30}, Place{"按钮甲", 150, 10, 75, 25}, Place{"图形按钮甲", 260, 0, 40, 18}}) {
    SCOPED_TRACE(place.name);
    const Control control{"Every", place.name};
    EXPECT_EQ(GetProp(control, Prop::Left).Number(), place.left);
    EXPECT_EQ(GetProp(control, Prop::Top).Number(), place.top);
    EXPECT_EQ(GetProp(control, Prop::Width).Number(), place.width);
    EXPECT_EQ(GetProp(control, Prop::Height).Number(), place.height);
    EXPECT_EQ(WidgetOf(control)->geometry(), QRect(place.left, place.top, place.width, place.height));
  }

  // The first control lies on top where controls overlap.
  QWidget* window = WidgetOf(WindowOf("Every"));
  ASSERT_NE(window, nullptr);
  // Point (25,25) lies in both the label (10..110 by 10..40) and the edit box (20..120 by 20..60);
  // the label, defined first, must be the one hit.
  EXPECT_EQ(window->childAt(25, 25), WidgetOf(label));

  // Windows and visual controls have distinct handles; timers and dialogs none.
  std::vector<Handle> handles;
  for (const char* name : {"", "标签甲", "编辑框甲", "按钮甲", "组合框甲", "图片框甲", "链接地址", "图形按钮甲"}) {
    const Handle handle = WindowHandle(Control{"Every", name});
    EXPECT_NE(handle, 0u) << name;
    handles.push_back(handle);
  }
  std::sort(handles.begin(), handles.end());
  // After sorting, adjacent_find returns end() only if no two of the eight handles are equal.
  EXPECT_EQ(std::adjacent_find(handles.begin(), handles.end()), handles.end());
  EXPECT_EQ(WindowHandle(timer), 0u);
  EXPECT_EQ(WindowHandle(dialog), 0u);

  auto* pushButton = qobject_cast<QPushButton*>(WidgetOf(button));
  ASSERT_NE(pushButton, nullptr);
  EXPECT_TRUE(pushButton->isDefault());
  EXPECT_EQ(pushButton->text(), QString::fromUtf8("翻译"));

  // The click is bound to its handler.
  pushButton->click();
  EXPECT_EQ(Count("button"), 1);
}

TEST_F(FormLoading, WindowSettingsApply) {
  struct Case {
    bool inTaskbar, alwaysOnTop;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.inTaskbar);
    // Each case uses its own form name, so the second case builds a new window instead of bringing
    // the first forward.
    FormDef form = MakeForm(c.inTaskbar ? "Taskbar" : "NoTaskbar", 201, 101);
    form.inTaskbar = c.inTaskbar;
    form.alwaysOnTop = c.alwaysOnTop;
    Load(form);
    QWidget* window = WidgetOf(WindowOf(form.name));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // A window kept out of the taskbar is expected to be a Qt tool window.
    EXPECT_EQ(window->windowType() == Qt::Tool, !c.inTaskbar);
    EXPECT_EQ(GetProp(WindowOf(form.name), Prop::AlwaysOnTop).Flag(), c.alwaysOnTop);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the primary screen with integer division: a 1920-wide screen gives (1920 - 201) /
    // 2 = 859.
    EXPECT_EQ(GetProp(WindowOf(form.name), Prop::Left).Number(), (screen.width() - 201) / 2);
    EXPECT_EQ(GetProp(WindowOf(form.name), Prop::Top).Number(), (screen.height() - 101) / 2);
    EXPECT_EQ(GetProp(WindowOf(form.name), Prop::Width).Number(), 201);
    EXPECT_EQ(GetProp(WindowOf(form.name), Prop::Height).Number(), 101);
    EXPECT_TRUE(GetProp(WindowOf(form.name), Prop::Visible).Flag());
  }
}

TEST_F(FormLoading, CreatedAndFirstActivationRunOnceAndReloadOnlyBringsForward) {
  Load(EveryKindForm());
  EXPECT_EQ(Count("created"), 1);
  // First activation arrives through the event loop, so the test waits for it.
  ASSERT_TRUE(QTest::qWaitFor([] { return Count("activated") == 1; }, 2000));
  EXPECT_TRUE(GetProp(WindowOf("Every"), Prop::Visible).Flag());

  // Another window takes the activation, then the loaded one comes back.
  Load(MakeForm("Other"));
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == WidgetOf(WindowOf("Other")); }, 2000));
  const Handle before = WindowHandle(WindowOf("Every"));
  SetProp(Control{"Every", "编辑框甲"}, Prop::Text, "kept");
  // LoadForm on a form already loaded only activates it: the handle stays the same, the edited
  // text is kept, and neither handler runs again.
  LoadForm(EveryKindForm());
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == WidgetOf(WindowOf("Every")); }, 2000));
  // This short wait lets any late activation event arrive before the counts are checked.
  QTest::qWait(50);
  EXPECT_EQ(Count("created"), 1);
  EXPECT_EQ(Count("activated"), 1);
  EXPECT_EQ(WindowHandle(WindowOf("Every")), before);
  EXPECT_EQ(GetProp(Control{"Every", "编辑框甲"}, Prop::Text).Text(), "kept");
}

TEST_F(FormLoading, ShownOnlyWhenTheDefinitionAndTheCreatedHandlerAgree) {
  struct Case {
    const char* name;
    bool visibleAtLoad;
    Handler created;
    bool shown;
  };
  // A window is shown at the end only if visibleAtLoad holds and the created handler does not hide
  // it, or if the created handler shows it.
  const Case cases[] = {
      {"Plain", true, nullptr, true},
      {"HiddenByHandler", true, +[] { SetProp(WindowOf("HiddenByHandler"), Prop::Visible, false); }, false},
      {"NotAtLoad", false, nullptr, false},
      {"ShownByHandler", false, +[] { SetProp(WindowOf("ShownByHandler"), Prop::Visible, true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormDef form = MakeForm(c.name);
    form.visibleAtLoad = c.visibleAtLoad;
    form.onCreated = c.created;
    Load(form);
    EXPECT_TRUE(IsFormLoaded(c.name));
    EXPECT_EQ(GetProp(WindowOf(c.name), Prop::Visible).Flag(), c.shown);
  }
}

TEST_F(FormLoading, TimersAreStoppedAtLoad) {
  Load(EveryKindForm());
  // 150 ms covers more than seven of the 20 ms periods the definition asked for, yet no tick may
  // come.
  QTest::qWait(150);
  EXPECT_EQ(Count("tick"), 0);
}

TEST_F(FormLoading, ModalWindowBlocksTheOthersUntilDestroyed) {
  Load(MakeForm("Owner"));
  // The second argument loads the form as a modal window.
  Load(MakeForm("Modal"), true);
  EXPECT_EQ(QApplication::activeModalWidget(), WidgetOf(WindowOf("Modal")));
  ASSERT_TRUE(Close("Modal"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FormLoading, DestroyIsQueuedThenForgetsEverything) {
  Load(EveryKindForm());
  Load(MakeForm("Keeper"));
  const Control timer{"Every", "时钟甲"};
  // Restarted at 10 ms so that any timer surviving the destroy would tick during the wait below.
  SetProp(timer, Prop::TimerPeriod, 10);
  const Handle labelHandle = WindowHandle(Control{"Every", "标签甲"});
  QPointer<QWidget> window = WidgetOf(WindowOf("Every"));

  DestroyForm("Every");
  EXPECT_TRUE(IsFormLoaded("Every"));  // closes at the next dispatch
  ASSERT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded("Every"); }, 2000));
  // Ticks counted once the form is gone; no later tick may follow.
  const int ticks = Count("tick");
  EXPECT_EQ(WidgetForHandle(labelHandle), nullptr);
  EXPECT_EQ(WindowHandle(WindowOf("Every")), 0u);
  EXPECT_EQ(GetProp(timer, Prop::TimerPeriod).Number(), 0);
  QTest::qWait(100);
  EXPECT_EQ(Count("tick"), ticks);
  // The widget's deletion is deferred; flushing DeferredDelete events is what nulls the QPointer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());

  // Loading it again builds a new window and runs its created handler.
  Load(EveryKindForm());
  EXPECT_EQ(Count("created"), 2);
  EXPECT_NE(WindowHandle(WindowOf("Every")), 0u);
}

TEST_F(FormLoading, LoadingAgainBeforeTheCloseRanBuildsANewWindow) {
  Load(EveryKindForm());
  const Handle first = WindowHandle(WindowOf("Every"));
  DestroyForm("Every");
  // The destroy is still queued when LoadForm runs, so a second window is built and its created
  // handler runs. The queued close must not take that new window.
  LoadForm(EveryKindForm());
  EXPECT_EQ(Count("created"), 2);
  // Gives the queued close time to run before the checks.
  QTest::qWait(50);
  EXPECT_TRUE(IsFormLoaded("Every"));
  EXPECT_NE(WindowHandle(WindowOf("Every")), first);
  EXPECT_TRUE(GetProp(WindowOf("Every"), Prop::Visible).Flag());
}

// A click handler that destroys its own window, pumps, and goes on using
// the window by name: everything after the pump is a harmless no-op, and
// the widgets outlive the handler.
QPointer<QWidget> g_ownButton;

void DestroyOwnWindowAndCarryOn() {
  Log().push_back("click");
  DestroyForm("SelfDestroy");
  PumpEvents();
  // The pump runs the queued destroy, so the form reads as not loaded afterwards.
  Log().push_back(IsFormLoaded("SelfDestroy") ? "still loaded" : "gone");
  // After the destroy, setting a property by name does nothing and reading it gives empty text.
  SetProp(Control{"SelfDestroy", "标签甲"}, Prop::Text, "late");
  Log().push_back(GetProp(Control{"SelfDestroy", "标签甲"}, Prop::Text).Text().empty() ? "empty" : "text");
  // Deleting the widgets is deferred past the handler, so the button that called it still exists.
  Log().push_back(g_ownButton.isNull() ? "deleted" : "alive");
  // Loading another form from inside the handler must work; the test checks it is loaded.
  LoadForm(MakeForm("Replacement"));
  PumpEvents();
}

TEST_F(FormLoading, HandlerDestroyingItsOwnWindowInsideAPump) {
  Load(MakeForm("Keeper"));
  FormDef form = MakeForm("SelfDestroy");
  ControlDef label = MakeControl("标签甲", Kind::Label);
  ControlDef button = MakeControl("图形按钮甲", Kind::PictureButton, 50, 50, 30, 20);
  button.onClick = &DestroyOwnWindowAndCarryOn;
  form.controls = {label, button};
  Load(form);

  QWidget* widget = WidgetOf(Control{"SelfDestroy", "图形按钮甲"});
  ASSERT_NE(widget, nullptr);
  // Kept in a global so the handler, a plain function, can see the button.
  g_ownButton = widget;
  // A press then a release at the same point inside the picture button makes its click.
  SendMouse(widget, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);

  // "alive" is the handler's last entry, so the handler ran to its end after destroying its own
  // window.
  EXPECT_EQ(Log(), (std::vector<std::string>{"click", "gone", "empty", "alive"}));
  EXPECT_TRUE(IsFormLoaded("Replacement"));
  // Flushing the deferred deletions finally removes the button.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(g_ownButton.isNull());
  DestroyForm("Replacement");
  Close("Replacement");
}

}  // namespace
}  // namespace kestara::test
