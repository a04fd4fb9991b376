// The program's three form definitions under the Win32 toolkit: every
// control made, the skins' buttons drawn from their images, the busy
// animation, the handlers bound, and the keys, on the Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit_win32/drag_watch_fixture.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "tests/toolkit_win32/program_handlers_fixture.h"
#include "app/forms.h"
#include "toolkit/media.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/pictures.h"

namespace kestara {
namespace {

using test::HandlersRun;
using test::Native;

class Win32ProgramForms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override { HandlersRun().clear(); }
  void TearDown() override {
    for (const char* form : {kMainWindow, kPopup, kMessageBox}) DestroyForm(form);
  }
};

TEST_F(Win32ProgramForms, EveryFormLoadsWithItsControlsAndCreatedHandler) {
  struct Case {
    const FormDef& form;
    const char* created;
  } cases[] = {{MainWindowForm(), "OnMainWindowCreated "},
               {PopupForm(), "OnNotificationCreated "},
               {MessageBoxForm(), "OnMessageBoxCreated "}};
  for (const Case& c : cases) {
    HandlersRun().clear();
    LoadForm(c.form);
    EXPECT_EQ(HandlersRun(), c.created) << c.form.name;
    EXPECT_EQ(GetProp(WindowOf(c.form.name), Prop::Width).Number(), c.form.width);
    for (const ControlDef& control : c.form.controls) {
      const Control named{c.form.name, control.name};
      const bool windowed = control.kind != Kind::Timer && control.kind != Kind::FileDialog;
      EXPECT_EQ(WindowHandle(named) != 0, windowed) << control.name;
      if (!windowed) continue;
      EXPECT_EQ(GetProp(named, Prop::Left).Number(), control.left) << control.name;
      EXPECT_EQ(GetProp(named, Prop::Visible).Flag(), control.visible) << control.name;
    }
  }
}

// The picture buttons sit over the skin showing their normal images.
TEST_F(Win32ProgramForms, PictureButtonsShowTheirImages) {
  LoadForm(MessageBoxForm());
  test::ParkPointer();
  test::Settle();
  for (const char* name : {message_box::kOkGlyph, message_box::kCloseGlyph}) {
    const ControlDef* def = nullptr;
    for (const ControlDef& control : MessageBoxForm().controls)
      if (control.name == name) def = &control;
    ASSERT_NE(def, nullptr);
    const win32::Picture image = win32::Picture::FromBytes(def->images[kNormalImage]);
    ASSERT_FALSE(image.empty()) << name;
    const win32::MemoryDc source(nullptr, image.bitmap());
    for (POINT p : {POINT{1, 1}, POINT{image.width() / 2, image.height() / 2}})
      EXPECT_EQ(test::PixelOf(Native(Control{kMessageBox, name}), p.x, p.y), GetPixel(source.dc, p.x, p.y)) << name;
  }
}

TEST_F(Win32ProgramForms, BusyAnimationPlaysOnceShown) {
  LoadForm(MainWindowForm());
  const Control busy{kMainWindow, main_window::kBusyPicture};
  SetProp(busy, Prop::Visible, true);
  test::Settle();
  HWND box = Native(busy);
  const auto shown = [box] {
    std::vector<COLORREF> pixels;
    for (int x = 0; x < 145; x += 4) pixels.push_back(test::PixelOf(box, x, 7));
    return pixels;
  };
  const std::vector<COLORREF> first = shown();
  bool moved = false;
  for (int i = 0; i < 10 && !moved; ++i) {
    Delay(40);
    moved = shown() != first;
  }
  EXPECT_TRUE(moved);
}

TEST_F(Win32ProgramForms, MainWindowAnswersItsKeysAndButtons) {
  LoadForm(MainWindowForm());
  test::BringForward(Native(WindowOf(kMainWindow)));
  EXPECT_NE(HandlersRun().find("OnMainWindowFirstActivated"), std::string::npos);
  HandlersRun().clear();
  // Enter in the source box breaks the line; Tab goes on to the first
  // button of the row, where Enter clicks it; elsewhere Enter translates.
  FocusControl(Control{kMainWindow, main_window::kSourceBox});
  test::PressKeys({VK_RETURN});
  EXPECT_EQ(GetProp(Control{kMainWindow, main_window::kSourceBox}, Prop::Text).Text(), "\r\n");
  test::PressKeys({VK_TAB});
  EXPECT_EQ(GetFocus(), Native(Control{kMainWindow, main_window::kImportButton}));
  test::PressKeys({VK_RETURN});
  SetFocus(Native(WindowOf(kMainWindow)));  // no control has the focus
  test::PressKeys({VK_RETURN});
  EXPECT_EQ(HandlersRun(), "OnImportClick OnTranslateClick ");
  // The close glyph under the real pointer.
  HandlersRun().clear();
  HWND close = Native(Control{kMainWindow, main_window::kCloseGlyph});
  test::MovePointer(close, 10, 9);
  test::LeftDown();
  test::LeftUp();
  EXPECT_EQ(HandlersRun(), "OnCloseClick ");
  test::PressKeys({VK_ESCAPE});
  EXPECT_FALSE(IsFormLoaded(kMainWindow));
}

// The busy notice and animation lie over the source box; a press on
// either drags the window, and the box beneath keeps out of it.
TEST_F(Win32ProgramForms, BusyNoticeAndAnimationDragTheMainWindow) {
  LoadForm(MainWindowForm());
  for (const char* name : {main_window::kBusyLabel, main_window::kBusyPicture})
    SetProp(Control{kMainWindow, name}, Prop::Visible, true);
  test::BringForward(Native(WindowOf(kMainWindow)));
  // Away from the box, so that a press reaching it would show.
  FocusControl(Control{kMainWindow, main_window::kTranslateButton});
  const test::DragWatch watch(Native(WindowOf(kMainWindow)));
  test::MovePointer(Native(Control{kMainWindow, main_window::kBusyLabel}), 20, 80);
  test::LeftDown();
  test::LeftUp();
  test::MovePointer(Native(Control{kMainWindow, main_window::kBusyPicture}), 70, 7);
  test::LeftDown();
  test::LeftUp();
  EXPECT_EQ(watch.Drags(), 2);
  EXPECT_NE(GetFocus(), Native(Control{kMainWindow, main_window::kSourceBox}));
}

}  // namespace
}  // namespace kestara
