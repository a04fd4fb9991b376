// Screen size and snapshots on the offscreen platform, where a snapshot
// is the window's own rendering of the area. The screen itself is read in
// the X11 tests. The snapshot cases also run on a screen scaled 2x.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "tests/support/form_builders.h"
#include "toolkit/form_def.h"
#include "toolkit/qt/form_registry.h"
#include "toolkit/qt/pictures.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

std::string Png(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// A snapshot with its device pixel ratio, and its colour at the centre of
// a logical pixel.
QImage Snapshot(const Control& control) { return PictureFromBytes(SnapshotArea(WindowHandle(control))).toImage(); }

QColor PixelAt(const QImage& picture, QPoint p) {
  const qreal ratio = picture.devicePixelRatio();
  return picture.pixelColor(static_cast<int>((p.x() + 0.5) * ratio), static_cast<int>((p.y() + 0.5) * ratio));
}

QSize LogicalSize(const QImage& picture) { return picture.deviceIndependentSize().toSize(); }

// Red on the left half, blue on the right half.
std::string SplitBackground(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QPainter(&image).fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
  return Png(image);
}

class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.name = "snapshot_test";
    form_.width = 200;
    form_.height = 100;
    form_.background = SplitBackground(200, 100);
    form_.controls.push_back(test::MakeControl("标签甲", Kind::Label, 120, 20, 60, 30, "label"));
    LoadForm(form_);
    PumpEvents();
  }
  void TearDown() override {
    DestroyForm(form_.name);
    PumpEvents();
  }

  FormDef form_;
  Control label_{"snapshot_test", "标签甲"};
};

TEST(Screen, SizeOfThePrimaryScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_GT(ScreenWidth(), 0);
  EXPECT_EQ(ScreenWidth(), screen.width());
  EXPECT_EQ(ScreenHeight(), screen.height());
}

TEST_F(SnapshotTest, PictureOfTheWindowArea) {
  const QImage picture = Snapshot(WindowOf("snapshot_test"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(LogicalSize(picture), QSize(200, 100));
  EXPECT_EQ(PixelAt(picture, {10, 90}), QColor(Qt::red));
  EXPECT_EQ(PixelAt(picture, {110, 5}), QColor(Qt::blue));
}

// Whether shown or hidden, the label is not in its own picture.
TEST_F(SnapshotTest, PictureOfWhatLiesBeneathTheLabel) {
  for (const bool visible : {true, false}) {
    SetProp(label_, Prop::Visible, visible);
    PumpEvents();
    const QImage picture = Snapshot(label_);
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(LogicalSize(picture), QSize(60, 30));
    EXPECT_EQ(picture.devicePixelRatio(), WidgetForHandle(WindowHandle(label_))->devicePixelRatioF());
    for (const QPoint p : {QPoint(0, 0), QPoint(59, 29), QPoint(30, 15)}) {
      EXPECT_EQ(PixelAt(picture, p), QColor(Qt::blue)) << visible << " " << p.x() << "," << p.y();
    }
  }
}

// A yellow label below the snapshotted one shows in its picture; a green
// one stacked above it does not, nor does a hidden one below.
TEST(SnapshotStacking, ControlsBelowTheLabelShowThoseAboveDoNot) {
  FormDef form = test::MakeForm("stacking_test", 200, 100, SplitBackground(200, 100));
  const auto coloured = [](const char* name, int left, std::uint32_t colour) {
    ControlDef def = test::MakeControl(name, Kind::Label, left, 20, 20, 30);
    def.backColour = colour;
    return def;
  };
  // The first control lies above the later ones.
  form.controls.push_back(coloured("标签上", 160, 0x00FF00));
  form.controls.push_back(test::MakeControl("标签甲", Kind::Label, 120, 20, 60, 30, "label"));
  form.controls.push_back(coloured("标签藏", 150, 0xFF00FF));
  form.controls.push_back(coloured("标签下", 110, 0x00FFFF));
  LoadForm(form);
  SetProp({"stacking_test", "标签藏"}, Prop::Visible, false);
  PumpEvents();
  const QImage picture = Snapshot({"stacking_test", "标签甲"});
  DestroyForm("stacking_test");
  PumpEvents();
  ASSERT_EQ(LogicalSize(picture), QSize(60, 30));
  EXPECT_EQ(PixelAt(picture, {0, 0}), QColor(Qt::yellow));
  EXPECT_EQ(PixelAt(picture, {9, 29}), QColor(Qt::yellow));
  EXPECT_EQ(PixelAt(picture, {10, 15}), QColor(Qt::blue));
  EXPECT_EQ(PixelAt(picture, {35, 15}), QColor(Qt::blue));
  EXPECT_EQ(PixelAt(picture, {45, 15}), QColor(Qt::blue));
}

TEST_F(SnapshotTest, NoWindowNoPicture) {
  EXPECT_EQ(SnapshotArea(0), "");
  const Handle handle = WindowHandle(label_);
  DestroyForm(form_.name);
  PumpEvents();
  EXPECT_EQ(SnapshotArea(handle), "");
}

}  // namespace
}  // namespace kestara
