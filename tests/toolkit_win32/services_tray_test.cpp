// Tray icons of the Win32 toolkit with the shell's notification area, and
// the icons and tips they show.
#include "toolkit/win32/windows_api.h"
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/media_files.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/icon_file.h"
#include "toolkit/win32/services_tray.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::MakeForm;
using test::ReadMedia;

// Whether the shell knows an icon of that window: only a known icon can
// be modified.
bool ShellShows(HWND window) {
  // With uFlags left zero, NIM_MODIFY changes nothing. It succeeds only if the shell holds an icon
  // for this window and id, so it serves as a probe.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = win32::kTrayIconId;
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// GetIconInfo hands back bitmaps the caller must delete. The width comes from the colour bitmap,
// or from the mask when the icon has none. An empty or unreadable icon gives 0, which is the width
// the failing cases expect.
int IconWidth(const win32::Icon& icon) {
  ICONINFO info{};
  if (icon.empty() || !GetIconInfo(icon.get(), &info)) return 0;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

TEST(Win32TrayIcon, TheEntryThatFitsIsChosen) {
  const Bytes program = ReadMedia("program.ico");  // 64, 48, 32, 24 and 16 pixels
  // size is the pixel size asked for and width the width the decoded icon must have, 0 meaning no
  // icon. For 20 there is no exact entry, so the nearest larger, 24, is taken and scaled down to
  // 20.
  struct Case {
    const char* label;
    Bytes bytes;
    int size;
    int width;
  } cases[] = {
      {"exact", program, 16, 16},
      {"exact larger", program, 32, 32},
      {"nearest larger, scaled", program, 20, 20},
      {"only one", ReadMedia("speaker.ico"), 16, 16},
      {"truncated", program.substr(0, 200), 16, 0},
      {"not an icon", ReadMedia("alert.wav"), 16, 0},
      {"empty", Bytes(), 16, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IconWidth(win32::Icon::FromIcoBytes(c.bytes, c.size)), c.width) << c.label;
}

class Win32Tray : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  // Each test gets a freshly loaded W and keeps its HWND, so probes still work after the form is
  // destroyed. The ASSERT in SetUp ends the test when no window came.
  void SetUp() override {
    LoadForm(MakeForm("W"));
    window = reinterpret_cast<HWND>(WindowHandle(WindowOf("W")));
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { DestroyForm("W"); }
  HWND window = nullptr;
};

TEST_F(Win32Tray, AddedReplacedAndRemoved) {
  SetTrayIcon("W", ReadMedia("speaker.ico"), Local("新消息"));
  EXPECT_TRUE(ShellShows(window));
  SetTrayIcon("W", ReadMedia("blank.ico"));  // replaced, no tip
  EXPECT_TRUE(ShellShows(window));
  // Empty bytes remove the icon, so the probe must fail afterwards.
  SetTrayIcon("W", Bytes());
  EXPECT_FALSE(ShellShows(window));
}

TEST_F(Win32Tray, RemovedWithItsWindow) {
  // A tip of 100 characters still leaves an icon that the shell shows.
  SetTrayIcon("W", ReadMedia("speaker.ico"), std::string(100, 'x'));
  ASSERT_TRUE(ShellShows(window));
  // Destroying the form must also remove its icon. The kept HWND then names no window, and the
  // probe fails.
  DestroyForm("W");
  EXPECT_FALSE(ShellShows(window));
}

TEST_F(Win32Tray, RemovedAtTheProgramsEnd) {
  SetTrayIcon("W", ReadMedia("speaker.ico"));
  ASSERT_TRUE(ShellShows(window));
  // Removes the icons while W is still loaded.
  win32::RemoveTrayIcons();
  EXPECT_FALSE(ShellShows(window));
}

TEST_F(Win32Tray, OnlyALoadedWindowGetsADecodableIcon) {
  // Bytes that decode to no icon leave the shell without one.
  SetTrayIcon("W", ReadMedia("alert.wav"));
  EXPECT_FALSE(ShellShows(window));
  // "Gone" was never loaded. These calls have nothing to check and must simply return.
  SetTrayIcon("Gone", ReadMedia("speaker.ico"));
  SetTrayIcon("Gone", Bytes());
}

}  // namespace
}  // namespace kestara
