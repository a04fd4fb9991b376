// The primary screen's size, and snapshots: of what the screen shows in a
// window's rectangle, and of what a window draws beneath a control.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "toolkit/qt/form_registry.h"
#include "toolkit/qt/headless_platform.h"
#include "toolkit/qt/pictures.h"
#include "toolkit/qt/rendered_beneath.h"

namespace kestara {
namespace {

QScreen* PrimaryScreen() { return QGuiApplication::instance() != nullptr ? QGuiApplication::primaryScreen() : nullptr; }

QPixmap ScreenArea(const QRect& rect) {
  QScreen* screen = QGuiApplication::screenAt(rect.center());
  if (screen == nullptr) {
    screen = PrimaryScreen();
  }
  if (screen == nullptr) {
    return {};
  }
  const QPoint origin = screen->geometry().topLeft();
  return screen->grabWindow(0, rect.x() - origin.x(), rect.y() - origin.y(), rect.width(), rect.height());
}

}  // namespace

int ScreenWidth() {
  QScreen* screen = PrimaryScreen();
  return screen != nullptr ? screen->geometry().width() : 0;
}

int ScreenHeight() {
  QScreen* screen = PrimaryScreen();
  return screen != nullptr ? screen->geometry().height() : 0;
}

// A control's picture comes from its window's own drawing: the screen shows
// what the compositor makes of the window (at whatever opacity, under
// whatever lies on top), not what the window draws. A window's picture is
// what the screen shows in its frame, rounded corners and all; where the
// screen cannot be read, the window renders itself.
Bytes SnapshotArea(Handle handle) {
  QWidget* widget = WidgetForHandle(handle);
  if (widget == nullptr) {
    return {};
  }
  if (!widget->isWindow()) {
    return PngBytes(RenderedBeneath(*widget));
  }
  const QRect rect = widget->frameGeometry();
  if (rect.isEmpty()) {
    return {};
  }
  QPixmap picture;
  if (!IsHeadlessPlatform()) {
    picture = ScreenArea(rect);
  }
  if (picture.isNull()) {
    picture = widget->grab();
  }
  return PngBytes(picture);
}

}  // namespace kestara
