// The baseline of the start-up benchmark: a bare frameless 601x451 Qt
// Widgets window, built like the program and linking QtMultimedia as the
// program does, that does nothing else.
#include <QApplication>
#include <QMediaDevices>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Keeps the multimedia library linked without using it.
  const void* volatile multimedia = &QMediaDevices::staticMetaObject;
  (void)multimedia;
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.resize(601, 451);
  window.show();
  return QApplication::exec();
}
