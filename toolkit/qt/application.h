// The program's QApplication: sees every input event once, before any
// widget, for what all windows share: Esc, Enter and Space, dragging by the
// background, the mouse-moved event, and files dropped on a window.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QPointer>

namespace kestara {

class FormWindow;

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void TrackDrag(QObject* receiver, QEvent* event);

  QPointer<FormWindow> dragged_;
  QPoint dragStartGlobal_;
  QPoint dragStartPos_;
};

}  // namespace kestara
