// The keys a window answers before its widgets see them: Esc, Enter and
// Space as toolkit/form_keys.h says.
#pragma once

#include <QEvent>
#include <QObject>

namespace kestara {

// A key press on its first delivery, to the widget with the focus (or the
// window); true when the window took it.
bool AnswerFormKey(QObject* receiver, QEvent* event);

}  // namespace kestara
