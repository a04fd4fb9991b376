// Files dropped on a window whose form takes them. The drag is answered
// before any widget sees it, so that a file dropped on an edit box goes to
// the form instead of its address into the box; a drag that carries no
// local file (plain text) goes on to the widget as usual.
#pragma once

#include <QEvent>
#include <QObject>

namespace kestara {

// True when the drag event carries a file for the form of the receiver's
// window, and has been answered; a drop then raises the form's handler
// with the first file.
bool TakeFileDrop(QObject* receiver, QEvent* event);

}  // namespace kestara
