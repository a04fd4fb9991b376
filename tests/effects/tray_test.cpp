// Tray icons on a real system tray (trayer in the test desktop).
#include <gtest/gtest.h>

#include <QSystemTrayIcon>

#include "tests/effects/desktop.h"
#include "toolkit/qt/services_tray.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using namespace test;

// Encodes a 16×16 image of one flat colour as ICO bytes in memory, so a test can pass a decodable
// icon as a plain string. The copy takes data.size() bytes, so zero bytes inside the file are
// kept.
std::string IconFile(const QColor& colour) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "ICO");
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

class TrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Waits up to 30 × 100 ms for a tray to appear. If none appears, the test is skipped rather
    // than failed.
    for (int i = 0; i < 30 && !QSystemTrayIcon::isSystemTrayAvailable(); ++i) {
      QTest::qWait(100);
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
      GTEST_SKIP() << "no system tray on this desktop";
    }
    // Every test needs a loaded form named "tray_test", because a tray icon belongs to its window.
    LoadForm(PlainForm("tray_test", 100, 50, SolidPicture(100, 50, Qt::white)));
    PumpEvents();
  }
  void TearDown() override {
    DestroyForm("tray_test");
    PumpEvents();
  }
};

TEST_F(TrayTest, AddReplaceRemove) {
  SetTrayIcon("tray_test", IconFile(Qt::blue), Local("系统消息"));
  EXPECT_TRUE(HasTrayIcon("tray_test"));
  SetTrayIcon("tray_test", IconFile(Qt::transparent), Local("系统消息"));
  EXPECT_TRUE(HasTrayIcon("tray_test"));
  // An icon that does not decode leaves the one shown.
  SetTrayIcon("tray_test", "not an icon", "x");
  EXPECT_TRUE(HasTrayIcon("tray_test"));
  // Empty icon bytes remove the icon, even after the earlier bad icon was ignored.
  SetTrayIcon("tray_test", "", "");
  EXPECT_FALSE(HasTrayIcon("tray_test"));
}

TEST_F(TrayTest, BadIconAddsNothing) {
  SetTrayIcon("tray_test", "not an icon", "x");
  // The length of 14 is given explicitly because the literal holds zero bytes, and a const char*
  // constructor would stop at the first one.
  SetTrayIcon("tray_test", std::string("\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0", 14), "cut short");
  EXPECT_FALSE(HasTrayIcon("tray_test"));
}

TEST_F(TrayTest, GoesWithItsWindow) {
  SetTrayIcon("tray_test", IconFile(Qt::blue), "tip");
  ASSERT_TRUE(HasTrayIcon("tray_test"));
  DestroyForm("tray_test");
  // Destruction finishes only when events are dispatched. The short wait after that lets the tray
  // catch up before the check.
  PumpEvents();
  QTest::qWait(100);
  EXPECT_FALSE(HasTrayIcon("tray_test"));
  // A window that is not loaded gets none.
  SetTrayIcon("tray_test", IconFile(Qt::blue), "tip");
  EXPECT_FALSE(HasTrayIcon("tray_test"));
}

}  // namespace
}  // namespace kestara
