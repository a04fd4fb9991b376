// What the keyboard and a screen reader reach of the program's windows:
// the Tab walk, the title glyphs under Space and Enter, and each control's
// accessible role and name.
#include <QAccessible>
#include <QApplication>
#include <QImage>

#include "app/main_window.h"
#include "popups/message_box.h"
#include "tests/app/app_fixture.h"
#include "toolkit/qt/qt_text.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// Expected names are UTF-8 literals, while Qt reports QStrings, so each literal is converted
// before comparison.
QString Name(const char* utf8) { return QString::fromUtf8(utf8); }

// Finds a form's top-level widget by passing an empty control name, then activates it and waits.
// It returns null if the form is missing or never becomes active, and callers assert on that, so
// key clicks are not sent to an inactive window.
QWidget* ActivatedWindow(const char* form) {
  QWidget* window = WidgetOf(Control{form, ""});
  if (window == nullptr) return nullptr;
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return nullptr;
  return window;
}

// Gives the focused widget's object name, or a readable placeholder when nothing has focus, so a
// failed comparison still prints something useful.
QString FocusedName() {
  QWidget* focused = QApplication::focusWidget();
  return focused == nullptr ? QStringLiteral("(none)") : focused->objectName();
}

TEST(Keyboard, TabWalksTheMainWindowAsLaidOutThenTheTitleGlyphs) {
  LoadMainWindowAndWait();
  ASSERT_NE(ActivatedWindow(kMainWindow), nullptr);
  using namespace main_window;
  // The source box first, the row of buttons left to right, the result box,
  // then the glyphs of the title bar; and round again.
  const std::vector<const char*> walk = {kSourceBox,  kImportButton, kPasteButton,    kClearButton, kTranslateButton,
                                         kSaveButton, kCopyButton,   kHomePageButton, kResultBox,   kMinimiseGlyph,
                                         kHomeGlyph,  kCloseGlyph,   kSourceBox};
  // The initial focus is awaited rather than read at once. The streamed message shows which widget
  // had focus instead.
  ASSERT_TRUE(QTest::qWaitFor([&] { return FocusedName() == Name(walk[0]); }, 2000)) << FocusedName().toStdString();
  // Each Tab goes to whichever widget currently has focus, so a wrong stop is reported at its own
  // index and the walk goes on from there.
  for (std::size_t i = 1; i < walk.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), Name(walk[i])) << "Tab number " << i;
  }
  // The last Tab wrapped round to the source box, so Backtab from there must come back to the
  // close glyph, the last stop of the cycle.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedName(), Name(kCloseGlyph));
}

TEST(Keyboard, SpaceAndEnterOnATitleGlyphRunItsClick) {
  LoadMainWindowAndWait();
  ASSERT_NE(ActivatedWindow(kMainWindow), nullptr);
  QWidget* home = WidgetOf(M(main_window::kHomeGlyph));
  QWidget* minimise = WidgetOf(M(main_window::kMinimiseGlyph));
  ASSERT_NE(home, nullptr);
  ASSERT_NE(minimise, nullptr);
  // Counting from the current size ignores links recorded before this point.
  const std::size_t before = OpenedLinks().size();
  home->setFocus(Qt::TabFocusReason);
  QTest::keyClick(home, Qt::Key_Space);
  QTest::keyClick(home, Qt::Key_Return);
  QTest::keyClick(home, Qt::Key_Enter);
  // Space, Return and Enter on the home glyph each open one link. Neither A nor Space on the
  // minimise glyph adds one, so the total rises by exactly 3.
  QTest::keyClick(home, Qt::Key_A);  // not an activating key
  minimise->setFocus(Qt::TabFocusReason);
  QTest::keyClick(minimise, Qt::Key_Space);  // its click does nothing
  EXPECT_EQ(OpenedLinks().size(), before + 3);
  EXPECT_TRUE(IsFormLoaded(kMainWindow));
}

TEST(Keyboard, TheMessageBoxStartsOnItsOkButtonUnframedAndSpaceClosesIt) {
  LoadMainWindowAndWait();
  ShowMessageBox(Local("没有内容"), Local(" 出错啦"));
  ASSERT_TRUE(QTest::qWaitFor([] { return VisibleOf(Control{kMessageBox, ""}); }, 3000));
  ASSERT_NE(ActivatedWindow(kMessageBox), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return FocusedName() == Name(message_box::kOkGlyph); }, 2000))
      << FocusedName().toStdString();
  // Opening with the focus there draws the skin alone; a Tab shows a frame.
  QWidget* ok = QApplication::focusWidget();
  // Captures the button's pixels as first drawn, for comparison after focus leaves and comes back.
  const QImage asOpened = ok->grab().toImage();
  QTest::keyClick(ok, Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), Name(message_box::kCloseGlyph));
  // The unfocused image equals the first one, so no focus frame was drawn when the box opened.
  EXPECT_EQ(ok->grab().toImage(), asOpened);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), ok);
  // Coming back by Tab draws a frame, so the image now differs from the first one.
  EXPECT_NE(ok->grab().toImage(), asOpened);
  QTest::keyClick(ok, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 3000));
  EXPECT_TRUE(IsFormLoaded(kMainWindow));
}

// One expected row: a control name inside the main window, its accessible role, and its expected
// name in UTF-8.
struct Spoken {
  const char* control;
  QAccessible::Role role;
  const char* name;
};

// Gets Qt's accessible interface for a widget, through which the tests read role, name,
// description, state and actions the way a screen reader does.
QAccessibleInterface* Reader(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

TEST(Reader, MainWindowControlsHaveRolesAndNames) {
  LoadMainWindowAndWait();
  using namespace main_window;
  QAccessibleInterface* window = Reader(WidgetOf(Control{kMainWindow, ""}));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), Name("在线翻译器 - Kestara专版"));
  const Spoken table[] = {
      {kSourceBox, QAccessible::EditableText, "原始内容"},
      {kResultBox, QAccessible::EditableText, "翻译结果"},
      {kSourceCaption, QAccessible::StaticText, "原始内容:"},
      {kResultCaption, QAccessible::StaticText, "翻译结果:"},
      {kTitleLabel, QAccessible::StaticText, "- Kestara专版"},
      {kBusyLabel, QAccessible::Notification, "正在翻译中中,请稍候"},
      {kBusyPicture, QAccessible::Animation, "正在翻译"},
      {kMinimiseGlyph, QAccessible::Button, "最小化"},
      {kHomeGlyph, QAccessible::Button, "最大化"},
      {kCloseGlyph, QAccessible::Button, "关闭"},
      {kTranslateButton, QAccessible::Button, "翻译"},
      {kSaveButton, QAccessible::Button, "保存"},
      {kImportButton, QAccessible::Button, "导入"},
  };
  // A missing control stops the loop at once, while role and name mismatches are reported per
  // control with its name attached.
  for (const Spoken& row : table) {
    QAccessibleInterface* control = Reader(WidgetOf(M(row.control)));
    ASSERT_NE(control, nullptr) << row.control;
    EXPECT_EQ(control->role(), row.role) << row.control;
    EXPECT_EQ(control->text(QAccessible::Name), Name(row.name)) << row.control;
  }
  // Besides its name, the home glyph carries a description.
  EXPECT_EQ(Reader(WidgetOf(M(kHomeGlyph)))->text(QAccessible::Description), Name("打开作者主页"));
}

// The minimise glyph has no click handler: offered, but as unavailable.
TEST(Reader, OnlyGlyphsThatDoSomethingAreAvailable) {
  LoadMainWindowAndWait();
  using namespace main_window;
  // `works` comes from a pointer comparison with `kMinimiseGlyph`, which holds because the loop
  // runs over those same constants.
  for (const char* glyph : {kMinimiseGlyph, kHomeGlyph, kCloseGlyph}) {
    QAccessibleInterface* reader = Reader(WidgetOf(M(glyph)));
    const bool works = glyph != kMinimiseGlyph;
    EXPECT_EQ(reader->state().disabled, !works) << glyph;
    // The press action is offered only by glyphs that have a click handler.
    EXPECT_EQ(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), works)
        << glyph;
  }
}

TEST(Reader, AGlyphsPressActionRunsItsClickAfterTheCallReturns) {
  LoadMainWindowAndWait();
  QAccessibleActionInterface* actions = Reader(WidgetOf(M(main_window::kHomeGlyph)))->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  const std::size_t before = OpenedLinks().size();
  // `doAction` only queues the click. No link exists when it returns, and the wait then sees
  // exactly one more.
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(OpenedLinks().size(), before);
  EXPECT_TRUE(QTest::qWaitFor([&] { return OpenedLinks().size() == before + 1; }, 2000));
}

// Readers speak an alert's labels; a description as well would say the text twice.
TEST(Reader, TheMessageBoxIsAnAlertNamedByItsTitleThatSaysItsTextOnce) {
  LoadMainWindowAndWait();
  // The text uses CRLF breaks, but the text label's accessible name below is expected with plain
  // LF breaks.
  ShowMessageBox(Local("第一行\r\n\r\n第二行"), Local(" 出错啦"));
  QAccessibleInterface* box = Reader(WidgetOf(Control{kMessageBox, ""}));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->role(), QAccessible::AlertMessage);
  // The title passed in has a leading space, but the name is expected without it.
  EXPECT_EQ(box->text(QAccessible::Name), Name("出错啦"));
  EXPECT_EQ(box->text(QAccessible::Description), QString());
  EXPECT_EQ(Reader(WidgetOf(B(message_box::kText)))->text(QAccessible::Name), Name("第一行\n\n第二行"));
  EXPECT_EQ(Reader(WidgetOf(B(message_box::kOkGlyph)))->text(QAccessible::Name), Name("确定"));
  EXPECT_EQ(Reader(WidgetOf(B(message_box::kCloseGlyph)))->text(QAccessible::Name), Name("关闭"));
  // Without a title of its own the box goes by the one its title bar shows.
  DestroyForm(kMessageBox);
  ASSERT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 3000));
  ShowMessageBox(Local("文字"));
  box = Reader(WidgetOf(Control{kMessageBox, ""}));
  ASSERT_NE(box, nullptr);
  // With no title argument, the name comes from the form's own title bar.
  EXPECT_EQ(box->text(QAccessible::Name), Name("标题"));
}

}  // namespace
}  // namespace kestara::test
