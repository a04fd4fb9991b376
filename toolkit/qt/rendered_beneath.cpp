#include "toolkit/qt/rendered_beneath.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

namespace kestara {
namespace {

// Renders the part of `widget` that falls within `area` (window
// coordinates) into the picture whose top-left is the area's.
void RenderPart(QWidget& widget, QImage& picture, const QRect& area, QWidget::RenderFlags flags) {
  const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
  const QRect part = area.translated(-at).intersected(widget.rect());
  if (part.isEmpty()) return;
  widget.render(&picture, at + part.topLeft() - area.topLeft(), QRegion(part), flags);
}

}  // namespace

QPixmap RenderedBeneath(QWidget& control) {
  if (control.isWindow()) return {};
  QWidget* window = control.window();
  const QRect area(control.mapTo(window, QPoint(0, 0)), control.size());
  if (area.isEmpty()) return {};
  const qreal ratio = window->devicePixelRatioF();
  // Rounded up, so that at a fractional ratio the picture still covers the
  // whole control.
  QImage picture(static_cast<int>(std::ceil(area.width() * ratio)), static_cast<int>(std::ceil(area.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);

  // The line of ancestors from the window down to the control.
  std::vector<QWidget*> line;
  for (QWidget* w = &control; w != window; w = w->parentWidget()) line.insert(line.begin(), w);
  QWidget* level = window;
  for (QWidget* next : line) {
    RenderPart(*level, picture, area, QWidget::DrawWindowBackground);
    // Children come in stacking order, the lowest first.
    for (QObject* child : level->children()) {
      if (child == next) break;
      if (!child->isWidgetType()) continue;
      auto* sibling = static_cast<QWidget*>(child);
      if (sibling->isWindow() || sibling->isHidden()) continue;
      RenderPart(*sibling, picture, area, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    level = next;
  }
  return QPixmap::fromImage(picture);
}

}  // namespace kestara
