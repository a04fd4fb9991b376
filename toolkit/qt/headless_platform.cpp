/*
 * Compares Qt's platform name with the two screenless platforms, offscreen and minimal, exactly.
 */
#include "toolkit/qt/headless_platform.h"

#include <QGuiApplication>

namespace kestara {

bool IsHeadlessPlatform() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

}  // namespace kestara
