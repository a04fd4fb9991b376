// Clicks on a widget the window can also be dragged by (labels, picture
// boxes): the mouse events are left unaccepted so that the window may
// start a drag from them, and a left press followed by a release over the
// widget is a click.
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace kestara {

class ClickTracker {
 public:
  void Press(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->ignore();
  }

  // True when this release completes a click on the widget.
  bool Release(const QWidget& widget, QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && widget.rect().contains(event->position().toPoint());
    pressed_ = false;
    event->ignore();
    return click;
  }

 private:
  bool pressed_ = false;
};

}  // namespace kestara
