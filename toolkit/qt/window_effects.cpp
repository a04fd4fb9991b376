// The window-system calls of the effects over Qt.
#include "toolkit/window_effects.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRegion>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "toolkit/qt/form_registry.h"
#include "toolkit/qt/window_opacity_x11.h"

namespace kestara::platform {

// A window's rectangle includes its frame, while a control's is its own area mapped to screen
// coordinates. Right and bottom lie one past the last pixel: x 10 and width 100 give left 10 and
// right 110. False comes back for an unknown handle or a null output.
bool GetWindowRect(Handle handle, Rect* rect) {
  QWidget* widget = WidgetForHandle(handle);
  if (widget == nullptr || rect == nullptr) {
    return false;
  }
  const QRect outer =
      widget->isWindow() ? widget->frameGeometry() : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  rect->left = outer.x();
  rect->top = outer.y();
  rect->right = outer.x() + outer.width();
  rect->bottom = outer.y() + outer.height();
  return true;
}

void SetLayeredAlpha(Handle handle, int alpha) {
  QWidget* widget = WidgetForHandle(handle);
  if (widget == nullptr) {
    return;
  }
  QWidget* window = widget->window();
  // Out-of-range alphas are pinned: 300 becomes 255, which gives level 1.0.
  alpha = std::clamp(alpha, 0, 255);
  const qreal level = alpha / 255.0;
  const QWindow* native = window->windowHandle();
  // This is worked out before setWindowOpacity changes the value Qt holds. It is true only when a
  // native window exists and the level differs, which is when Qt writes the property itself;
  // otherwise FlushX11Opacity writes it.
  const bool qtWrites = native != nullptr && native->handle() != nullptr && native->opacity() != level;
  window->setWindowOpacity(level);
  FlushX11Opacity(window, alpha, qtWrites);
}

bool SetWindowRegion(Handle handle, const Region& region) {
  QWidget* widget = WidgetForHandle(handle);
  if (widget == nullptr) {
    return false;
  }
  QRegion mask;
  for (const RegionRow& row : region) {
    // Each row becomes a strip one pixel high, from left up to, but not including, right.
    mask += QRect(row.left, row.y, row.right - row.left, 1);
  }
  widget->setMask(mask);
  return true;
}

// A non-negative due time returns true at once. A negative one is a relative wait in
// 100-nanosecond units: -150000 is 15 ms. The wait runs a nested event loop, so windows keep being
// served. It works only on the application's thread; elsewhere, or with no application, it returns
// false.
bool WaitForDueTime(std::int64_t dueTime) {
  if (dueTime >= 0) {
    return true;
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() != app->thread()) {
    return false;
  }
  const QDeadlineTimer deadline(std::chrono::nanoseconds(-dueTime * 100), Qt::PreciseTimer);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  // The timer is armed for whole milliseconds; should it fire before the
  // due time it is armed again for the rest.
  const auto arm = [&deadline, &timer, &loop] {
    const qint64 left = deadline.remainingTimeNSecs();
    if (left <= 0) {
      loop.quit();
      return;
    }
    // The remainder is rounded up to whole milliseconds: 1,500,001 ns arms 2 ms.
    timer.start(std::chrono::milliseconds((left + 999999) / 1000000));
  };
  QObject::connect(&timer, &QTimer::timeout, &loop, arm);
  if (deadline.hasExpired()) {
    return true;
  }
  arm();
  if (!timer.isActive()) {
    return false;
  }
  loop.exec();
  return true;
}

}  // namespace kestara::platform
