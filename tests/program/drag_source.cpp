// A drag source for the end-to-end tests, as a file manager is one: a
// small window titled "drag source" that, when pressed, drags the files
// named on its command line as file URLs, offering to copy, move or link
// them. Prints "ready" once shown, then how the drop ended ("copy",
// "move", "link" or "ignored") once the target has its files, and ends,
// with 0 only when the drop was taken. It gives up after its time (first
// argument, seconds).
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

const char* ActionName(Qt::DropAction action) {
  switch (action) {
    case Qt::CopyAction: return "copy";
    case Qt::MoveAction: return "move";
    case Qt::LinkAction: return "link";
    default: return "ignored";
  }
}

void End(Qt::DropAction action) {
  std::printf("%s\n", ActionName(action));
  std::fflush(stdout);
  QApplication::exit(action == Qt::IgnoreAction ? 1 : 0);
}

class DragSource : public QWidget {
 public:
  explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
    setWindowTitle(QStringLiteral("drag source"));
    setFixedSize(120, 120);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || dragging_) return;
    dragging_ = true;
    auto* files = new QMimeData;
    files->setUrls(urls_);
    auto* drag = new QDrag(this);
    drag->setMimeData(files);
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
    if (action == Qt::IgnoreAction) {
      End(action);
      return;
    }
    // The target fetches the files only after the drop; they are served
    // until it says it is done, which on X11 deletes the drag.
    QObject::connect(drag, &QObject::destroyed, [action] { End(action); });
  }

 private:
  QList<QUrl> urls_;
  bool dragging_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SECONDS FILE...\n", argv[0]);
    return 2;
  }
  QList<QUrl> urls;
  for (int i = 2; i < argc; ++i) urls.append(QUrl::fromLocalFile(QFile::decodeName(argv[i])));
  DragSource source(urls);
  source.show();
  QTimer::singleShot(0, [] {
    std::printf("ready\n");
    std::fflush(stdout);
  });
  QTimer::singleShot(std::atoi(argv[1]) * 1000, [] {
    std::printf("timed out\n");
    std::fflush(stdout);
    // Out of a drag's own event loop too.
    std::_Exit(3);
  });
  return QApplication::exec();
}
