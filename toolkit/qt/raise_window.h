// Raising a window to the top of the stacking order.
#pragma once

#include <QWidget>

#include "toolkit/qt/headless_platform.h"

namespace kestara {

// Headless platforms have no stacking order (and complain when asked).
inline void RaiseWindow(QWidget* window) {
  if (!IsHeadlessPlatform()) window->raise();
}

}  // namespace kestara
