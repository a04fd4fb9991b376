// Real pointer input on the X server: dragging windows by their background.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "tests/effects/desktop.h"

namespace kestara {
namespace {

using namespace test;

class DragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FormDef form = PlainForm("drag_test", 300, 160, SolidPicture(300, 160, Qt::cyan));
    form.controls.push_back(LabelAt("标签甲", 20, 20, 100, 30));
    form.controls.push_back(test::MakeControl("按钮甲", Kind::Button, 160, 20, 100, 30, "button"));
    LoadForm(form);
    QTest::qWait(400);
  }
  void TearDown() override {
    DestroyForm("drag_test");
    PumpEvents();
  }

  // Presses at `at` (screen), moves by `by` in steps, releases. The
  // pointer moves in device pixels, on a scaled screen too.
  static void Drag(QPoint at, QPoint by) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    at = (QPointF(at) * ratio).toPoint();
    by = (QPointF(by) * ratio).toPoint();
    const auto xdotool = [](const QStringList& arguments) {
      RunTool("xdotool", arguments);
      QTest::qWait(80);
    };
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    xdotool({"mousedown", "1"});
    for (int step = 1; step <= 4; ++step) {
      const QPoint p = at + by * step / 4;
      xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
    }
    xdotool({"mouseup", "1"});
    QTest::qWait(200);
  }
};

TEST_F(DragTest, LabelAndBackgroundDragTheWindowButtonsDoNot) {
  const Control window = WindowOf("drag_test");
  const struct {
    const char* what;
    QPoint offset;  // in the window
    bool moves;
  } cases[] = {{"label", {70, 35}, true}, {"background", {150, 120}, true}, {"button", {210, 35}, false}};
  for (const auto& c : cases) {
    const int left = static_cast<int>(GetProp(window, Prop::Left).Number());
    const int top = static_cast<int>(GetProp(window, Prop::Top).Number());
    const QPoint origin = ScreenPositionOf(window);
    Drag(origin + c.offset, QPoint(40, 28));
    const int movedX = static_cast<int>(GetProp(window, Prop::Left).Number()) - left;
    const int movedY = static_cast<int>(GetProp(window, Prop::Top).Number()) - top;
    if (c.moves) {
      EXPECT_EQ(movedX, 40) << c.what;
      EXPECT_EQ(movedY, 28) << c.what;
    } else {
      EXPECT_EQ(movedX, 0) << c.what;
      EXPECT_EQ(movedY, 0) << c.what;
    }
  }
}

// A window goes partly off the screen when dragged there, as any window
// does: window managers keep a program's own moves on the screen, not
// their own move, which the drag is where they offer one.
TEST_F(DragTest, PushesTheWindowPartlyPastTheScreensEdge) {
  const Control window = WindowOf("drag_test");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  SetProp(window, Prop::Left, screen.right() - 300 - 40);
  SetProp(window, Prop::Top, 300);
  QTest::qWait(300);
  const QPoint origin = ScreenPositionOf(window);
  ASSERT_GT(origin.x() + 300, screen.right() - 60) << "the window did not go near the edge to begin with";
  // Held near the window's left edge, the pointer stays off the screen's
  // edge, where kwin and mutter would tile the window instead.
  Drag(origin + QPoint(20, 120), QPoint(200, 0));
  const int left = ScreenPositionOf(window).x();
  EXPECT_GT(left + 300, screen.right() + 100) << "the window stopped at " << left;
}

}  // namespace
}  // namespace kestara
