// Drags and drops on Qt widgets as Qt delivers them from the window
// system: to the widget under the point that takes drops (or the nearest
// parent that does), an enter first and the drop only when it was accepted.
#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <memory>

namespace kestara::test {

struct DropOutcome {
  bool entered = false;  // the enter was accepted
  bool dropped = false;  // the drop was accepted
  Qt::DropAction action = Qt::IgnoreAction;
};

// Drops the data on the centre of `widget`, offered with `actions`.
inline DropOutcome DropOn(QWidget* widget, const QMimeData& data,
                          Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) {
  QWidget* window = widget->window();
  const QPoint inWindow = widget->mapTo(window, widget->rect().center());
  QWidget* target = window->childAt(inWindow);
  if (target == nullptr) target = window;
  while (!target->acceptDrops() && !target->isWindow()) target = target->parentWidget();
  if (!target->acceptDrops()) return DropOutcome{};

  const QPoint at = target->mapFrom(window, inWindow);
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return DropOutcome{};
  QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return DropOutcome{true, drop.isAccepted(), drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction};
}

inline std::unique_ptr<QMimeData> FilesData(const QStringList& paths) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
  data->setUrls(urls);
  return data;
}

inline std::unique_ptr<QMimeData> TextData(const QString& text) {
  auto data = std::make_unique<QMimeData>();
  data->setText(text);
  return data;
}

}  // namespace kestara::test
