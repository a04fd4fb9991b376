#include "toolkit/qt/file_drops.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <string>

#include "toolkit/qt/chosen_paths.h"
#include "toolkit/qt/events.h"
#include "toolkit/qt/form_registry.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/qt_text.h"

namespace kestara {
namespace {

// The first local file the drag carries; empty when there is none.
QString FirstLocalFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return QString();
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return QString();
}

bool TakesFiles(const FormWindow* window) {
  const FormRecord* form = window == nullptr ? nullptr : FindFormInstance(window->FormHandle());
  return form != nullptr && form->def.onFileDropped != nullptr;
}

// A copy, or else a link: never a move, which would have the dragging
// program delete its file.
bool AcceptWithoutMoving(QDropEvent* drag) {
  for (Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
    if (drag->possibleActions().testFlag(action)) {
      drag->setDropAction(action);
      drag->accept();
      return true;
    }
  }
  return false;
}

}  // namespace

bool TakeFileDrop(QObject* receiver, QEvent* event) {
  FormWindow* window = FormWindowOf(receiver);
  if (!TakesFiles(window)) return false;
  // QDragEnterEvent and QDragMoveEvent are drop events too.
  auto* drag = static_cast<QDropEvent*>(event);
  const QString path = FirstLocalFile(drag->mimeData());
  if (path.isEmpty() || !AcceptWithoutMoving(drag)) return false;
  if (event->type() != QEvent::Drop) return true;

  const std::string name = FromQt(path);
  RememberChosenPath(name, path);
  // Raised from the event loop: the dragging program waits for the drop's
  // answer, which should not wait for the handler and what it shows.
  const Handle form = window->FormHandle();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [form, name] { RaiseFileDropped(form, name); }, Qt::QueuedConnection);
  return true;
}

}  // namespace kestara
