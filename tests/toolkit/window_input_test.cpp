// Keyboard and mouse on the windows: Esc, Enter, dragging, mouse moves.
#include <QPushButton>

#include "tests/toolkit/toolkit_fixture.h"

namespace kestara::test {
namespace {

// Unlike SendMouse, the global point is given apart from the local one. The drag cases keep the
// local point fixed and move only the global one, and the window still follows by the global
// difference.
void SendMouseAt(QWidget* widget, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
                 Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Controls are placed so that nothing lies below y 80, leaving 150,150 as bare background. Each
// handler only appends its tag to Log. The unary plus turns each captureless lambda into a plain
// function pointer. 按钮乙 is the default button, so Enter elsewhere raises "default".
FormDef InputForm(const std::string& name) {
  FormDef form = MakeForm(name, 300, 200);
  form.onMouseMove = +[] { Log().push_back("move"); };
  ControlDef label = MakeControl("标签甲", Kind::Label, 0, 0, 50, 20);
  ControlDef edit = MakeControl("编辑框甲", Kind::EditBox, 60, 0, 100, 50);
  edit.tabStop = true;
  ControlDef button = MakeControl("按钮甲", Kind::Button, 170, 0, 75, 25);
  button.onClick = +[] { Log().push_back("button"); };
  ControlDef fallback = MakeControl("按钮乙", Kind::Button, 170, 30, 75, 25);
  fallback.defaultButton = true;
  fallback.onClick = +[] { Log().push_back("default"); };
  ControlDef box = MakeControl("图片框甲", Kind::PictureBox, 0, 60, 20, 20);
  ControlDef picture = MakeControl("图形按钮甲", Kind::PictureButton, 30, 60, 20, 20);
  form.controls = {label, edit, button, fallback, box, picture};
  return form;
}

using WindowInput = ToolkitTest;

// With escCloses set, Esc sent to the edit box, the label or the empty name (the window, as in the
// background cases) unloads the form. Without it, the form stays.
TEST_F(WindowInput, EscClosesTheWindowFromAnyControl) {
  struct Case {
    const char* control;
    bool escCloses;
  };
  for (const Case& c : {Case{"编辑框甲", true}, Case{"标签甲", true}, Case{"", true}, Case{"编辑框甲", false}}) {
    SCOPED_TRACE(std::string(c.control) + (c.escCloses ? " closes" : " stays"));
    FormDef form = InputForm("Esc");
    form.escCloses = c.escCloses;
    Load(form);
    QWidget* target = WidgetOf(Control{"Esc", c.control});
    ASSERT_NE(target, nullptr);
    target->setFocus();
    SendKey(target, Qt::Key_Escape);
    // The close is queued, so the test waits before checking. Close then unloads the form either
    // way, letting each case reuse the name "Esc".
    QTest::qWait(30);
    EXPECT_EQ(IsFormLoaded("Esc"), !c.escCloses);
    Close("Esc");
  }
}

// In the edit box, Enter becomes CR LF in its text and does not press the default button. Sent to
// the window, it presses the default button once.
TEST_F(WindowInput, EnterBreaksLinesInEditBoxesAndPressesTheDefaultButtonElsewhere) {
  Load(InputForm("Enter"));
  QWidget* edit = WidgetOf(Control{"Enter", "编辑框甲"});
  SendKey(edit, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(GetProp(Control{"Enter", "编辑框甲"}, Prop::Text).Text(), "\r\n");
  EXPECT_EQ(Count("default"), 0);
  SendKey(WidgetOf(WindowOf("Enter")), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Count("default"), 1);
}

// Log is cleared per case because the fixture clears it only in SetUp. Expecting exactly one entry
// shows that a focused default button fires its handler once, not twice.
TEST_F(WindowInput, EnterAndSpaceOnAFocusedButtonClickThatButton) {
  struct Case {
    const char* focused;
    int key;
    const char* clicked;
  };
  const Case cases[] = {
      {"按钮甲", Qt::Key_Return, "button"},  {"按钮甲", Qt::Key_Enter, "button"},  {"按钮甲", Qt::Key_Space, "button"},
      {"按钮乙", Qt::Key_Return, "default"}, {"按钮乙", Qt::Key_Space, "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focused) + " key " + std::to_string(c.key));
    Log().clear();
    Load(InputForm("Focused"));
    QWidget* button = WidgetOf(Control{"Focused", c.focused});
    ASSERT_NE(button, nullptr);
    button->setFocus(Qt::TabFocusReason);
    SendKey(button, c.key, c.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
    QTest::qWait(30);
    EXPECT_EQ(Log(), std::vector<std::string>{c.clicked});
    Close("Focused");
  }
}

// A close from outside the toolkit, as a window manager would send, also unloads the form, after a
// queued step.
TEST_F(WindowInput, ACloseFromOutsideDestroysTheWindow) {
  Load(InputForm("Closed"));
  WidgetOf(WindowOf("Closed"))->close();
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded("Closed"); }, 2000));
}

// The window starts at 100,80. Moves of +10,+5 and then +30,+20 while the button is held should
// leave a draggable target at 130,100. Buttons, edit boxes and picture buttons never drag, and
// with dragAnywhere off the background does not drag either.
TEST_F(WindowInput, DraggingByTheBackgroundLabelsAndPictureBoxes) {
  struct Case {
    const char* control;
    QPoint at;
    bool dragAnywhere;
    bool moves;
  };
  const Case cases[] = {
      {"", QPoint(150, 150), true, true},      {"标签甲", QPoint(5, 5), true, true},
      {"图片框甲", QPoint(5, 5), true, true},  {"按钮甲", QPoint(5, 5), true, false},
      {"编辑框甲", QPoint(5, 5), true, false}, {"图形按钮甲", QPoint(5, 5), true, false},
      {"", QPoint(150, 150), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    FormDef form = InputForm("Drag");
    form.dragAnywhere = c.dragAnywhere;
    Load(form);
    const Control window = WindowOf("Drag");
    SetProp(window, Prop::Left, 100);
    SetProp(window, Prop::Top, 80);
    QWidget* pressed = WidgetOf(Control{"Drag", c.control});
    ASSERT_NE(pressed, nullptr);
    const QPoint start = pressed->mapToGlobal(c.at);
    SendMouseAt(pressed, QEvent::MouseButtonPress, c.at, start, Qt::LeftButton, Qt::LeftButton);
    SendMouseAt(pressed, QEvent::MouseMove, c.at, start + QPoint(10, 5), Qt::NoButton, Qt::LeftButton);
    SendMouseAt(pressed, QEvent::MouseMove, c.at, start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    SendMouseAt(pressed, QEvent::MouseButtonRelease, c.at, start + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    // After the release, moves no longer drag.
    SendMouseAt(pressed, QEvent::MouseMove, c.at, start + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(GetProp(window, Prop::Left).Number(), c.moves ? 130 : 100);
    EXPECT_EQ(GetProp(window, Prop::Top).Number(), c.moves ? 100 : 80);
    Close("Drag");
  }
}

// Each widget needs mouse tracking so that moves without a button reach it. One move gives exactly
// one "move", not one per widget in the parent chain.
TEST_F(WindowInput, MouseMovedOverTheWindowOrAControlRaisesTheEventOnce) {
  Load(InputForm("Moves"));
  for (const char* control : {"", "按钮甲", "标签甲", "编辑框甲", "图形按钮甲"}) {
    SCOPED_TRACE(control);
    Log().clear();
    QWidget* widget = WidgetOf(Control{"Moves", control});
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->hasMouseTracking());
    SendMouse(widget, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Count("move"), 1);
  }
}

}  // namespace
}  // namespace kestara::test
