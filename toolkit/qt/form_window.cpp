#include "toolkit/qt/form_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>

#include "toolkit/qt/events.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/pictures.h"
#include "toolkit/qt/raise_window.h"
#include "toolkit/qt/window_shadow_x11.h"

namespace kestara {
namespace {

// As on Windows, a window without a taskbar button that waits for no
// activation (the notification) is shown without taking the keyboard.
bool TakesTheFocus(const FormDef& def) { return def.inTaskbar || def.onFirstActivated != nullptr; }

Qt::WindowFlags FlagsFor(const FormDef& def) {
  Qt::WindowFlags flags = Qt::FramelessWindowHint;
  // A tool window gets no taskbar button. The window manager is kept out of
  // its way too, so that it sits exactly where the program puts it: the
  // notification rises from below the bottom edge of the screen, which a
  // window manager would otherwise pull back onto the screen.
  flags |= def.inTaskbar ? Qt::Window : (Qt::Tool | Qt::X11BypassWindowManagerHint);
  if (def.alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
  if (!TakesTheFocus(def)) flags |= Qt::WindowDoesNotAcceptFocus;
  return flags;
}

}  // namespace

FormWindow::FormWindow(const FormDef& def)
    : QWidget(nullptr, FlagsFor(def)),
      name_(def.name),
      escCloses_(def.escCloses),
      dragAnywhere_(def.dragAnywhere),
      takesFocus_(TakesTheFocus(def)) {
  if (!takesFocus_) setAttribute(Qt::WA_ShowWithoutActivating);
  // mutter reads no frame extents of a window it does not manage, and puts
  // a shadow around any such window it takes for opaque: one with an alpha
  // channel (the skin still covers all of it) gets none.
  if (!def.inTaskbar) setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
  // Files dropped over controls that take no drops come to the window.
  setAcceptDrops(def.onFileDropped != nullptr);
  setWindowTitle(ToQt(def.caption));
  resize(def.width, def.height);
  SetBackground(def.background);
}

void FormWindow::SetBackground(const Bytes& bytes) {
  backgroundBytes_ = bytes;
  // Decoded when it is first painted: a window is built, and its created
  // handler runs, before it is shown.
  background_ = QPixmap();
  backgroundDecoded_ = false;
  update();
}

bool FormWindow::AlwaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void FormWindow::SetAlwaysOnTop(bool on) {
  if (AlwaysOnTop() == on) return;
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, on);
  // setWindowFlags would recreate and hide the native window; changing the
  // flags of the existing one keeps its place, opacity and shape.
  overrideWindowFlags(flags);
  // No window manager stacks a window it leaves alone (the notification):
  // raising it is all there is to do. Changing its native flags would
  // rewrite its window type and state while it is shown, after which mutter
  // may show an older picture of it.
  if (windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) {
    if (on && isVisible()) RaiseWindow(this);
    return;
  }
  if (QWindow* native = windowHandle()) native->setFlags(flags);
}

bool FormWindow::event(QEvent* event) {
  // Before the window is mapped: its native window exists by now.
  if (event->type() == QEvent::Show) DeclineWindowManagerShadow(this);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    const bool handled = QWidget::event(event);
    RaiseFirstActivated(handle_);
    return handled;
  }
  return QWidget::event(event);
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!backgroundDecoded_) {
    background_ = PictureFromBytes(backgroundBytes_);
    backgroundDecoded_ = true;
  }
  if (background_.isNull()) return;
  QPainter painter(this);
  painter.drawTiledPixmap(rect(), background_);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // A close from outside (window manager) ends the window like Esc does.
  event->ignore();
  DestroyForm(name_);
}

FormWindow* FormWindowOf(QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  return dynamic_cast<FormWindow*>(static_cast<QWidget*>(object)->window());
}

void ActivateWindow(QWidget* window) {
  const FormWindow* form = FormWindowOf(window);
  if (form == nullptr || form->TakesFocus()) window->activateWindow();
}

}  // namespace kestara
