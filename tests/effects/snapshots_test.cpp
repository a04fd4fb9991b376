// Snapshots of the screen and see-through labels.
#include <gtest/gtest.h>

#include "effects/effects.h"
#include "tests/effects/desktop.h"

namespace kestara {
namespace {

using namespace test;

// A window split red | blue with a label over the blue half, and a small
// green window on top of its middle.
class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FormDef split = PlainForm("split", 300, 200, SplitPicture(300, 200));
    split.controls.push_back(LabelAt("标签甲", 200, 20, 80, 24));
    LoadForm(split);
    FormDef cover = PlainForm("cover", 40, 30, SolidPicture(40, 30, Qt::green));
    cover.alwaysOnTop = true;
    LoadForm(cover);
    QTest::qWait(400);
  }
  void TearDown() override {
    DestroyForm("cover");
    DestroyForm("split");
    PumpEvents();
  }
  // What the screen shows at a point of the label.
  QColor OnScreen(int x, int y) { return PixelAt(ScreenPicture(split_), 200 + x, 20 + y); }

  Control split_ = WindowOf("split");
  Control cover_ = WindowOf("cover");
  Control label_{"split", "标签甲"};
};

TEST_F(SnapshotTest, PictureOfWhatTheScreenShows) {
  const QImage picture = ScreenPicture(split_);
  ASSERT_EQ(LogicalSize(picture), QSize(300, 200));
  EXPECT_EQ(PixelAt(picture, 10, 190), QColor(Qt::red));
  EXPECT_EQ(PixelAt(picture, 290, 190), QColor(Qt::blue));
  // The covering window is on the screen, so it is in the picture.
  EXPECT_EQ(PixelAt(picture, 150, 100), QColor(Qt::green));
  EXPECT_EQ(SnapshotArea(0), "");
}

// The label's picture is what its own window draws there: neither a
// window on top of the label nor the window's own opacity (the main
// window is snapshotted almost transparent) reaches it, whatever a
// compositing manager makes of the screen.
TEST_F(SnapshotTest, LabelShowsWhatItsWindowDrawsBeneathIt) {
  const QColor face = OnScreen(40, 12);
  ASSERT_NE(face, QColor(Qt::blue));  // the default background colour
  const QPoint over = ScreenPositionOf(label_);
  SetProp(cover_, Prop::Left, over.x() + 20);
  SetProp(cover_, Prop::Top, over.y());
  SetWindowAlpha(split_, 1);
  QTest::qWait(200);
  SnapshotLabelBackground(split_, label_);
  EXPECT_TRUE(GetProp(label_, Prop::Visible).Flag());
  const QImage snapshot = PictureFromBytes(GetProp(label_, Prop::BackgroundPicture).Text()).toImage();
  ASSERT_EQ(LogicalSize(snapshot), QSize(80, 24));
  SetProp(cover_, Prop::Left, 0);
  SetProp(cover_, Prop::Top, 0);
  SetWindowAlpha(split_, 255);
  QTest::qWait(300);
  for (const QPoint p : {QPoint(0, 0), QPoint(79, 23), QPoint(40, 12)}) {
    EXPECT_EQ(PixelAt(snapshot, p.x(), p.y()), QColor(Qt::blue)) << p.x() << "," << p.y();
    EXPECT_EQ(OnScreen(p.x(), p.y()), QColor(Qt::blue)) << p.x() << "," << p.y();
  }
}

}  // namespace
}  // namespace kestara
