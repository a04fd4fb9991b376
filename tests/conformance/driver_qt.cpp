// The conformance tests' input on the Qt toolkit: keys go in through Qt's
// window-system layer, as the platform would deliver them, so that a modal
// window blocks them and the toolkit's own key handling sees them.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "tests/conformance/driver.h"
#include "toolkit/qt/form_registry.h"

namespace kestara::test {
namespace {

QWidget* WidgetOf(const Control& control) { return WidgetForHandle(WindowHandle(control)); }

}  // namespace

void BringForward(const std::string& form) {
  QWidget* window = WidgetOf(WindowOf(form));
  if (window == nullptr) return;
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window, 2000);
}

void Press(Key key) {
  QWidget* active = QApplication::activeWindow();
  QWindow* window = active != nullptr ? active->windowHandle() : nullptr;
  if (window == nullptr) return;
  switch (key) {
    case Key::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
    case Key::Enter: QTest::keyClick(window, Qt::Key_Return); break;
    case Key::CtrlEnter: QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier); break;
    case Key::Space: QTest::keyClick(window, ' '); break;
    case Key::Tab: QTest::keyClick(window, Qt::Key_Tab); break;
    case Key::ShiftTab: QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case Key::LetterX: QTest::keyClick(window, 'x'); break;
  }
}

bool HasFocus(const Control& control) {
  QWidget* widget = WidgetOf(control);
  QWidget* focus = QApplication::focusWidget();
  if (widget == nullptr || focus == nullptr) return false;
  return focus == widget || (!control.name.empty() && widget->isAncestorOf(focus));
}

}  // namespace kestara::test
