/*
 * Routes widget events to the handlers of the form's definition, looking the form up by handle on
 * every call. An unknown form or control name means no handler runs.
 */
#include "toolkit/qt/events.h"

#include "toolkit/handler_calls.h"
#include "toolkit/qt/form_registry.h"

namespace kestara {
namespace {

// Null when the form instance is gone or has no control of that name.
ControlRecord* FindInstanceControl(Handle form, const std::string& control) {
  FormRecord* record = FindFormInstance(form);
  return record == nullptr ? nullptr : record->FindControl(control);
}

}  // namespace

void RaiseCreated(Handle form) {
  if (FormRecord* record = FindFormInstance(form)) CallHandler(record->def.onCreated);
}

void RaiseFirstActivated(Handle form) {
  if (FormRecord* record = FindFormInstance(form)) CallHandler(record->def.onFirstActivated);
}

void RaiseMouseMove(Handle form) {
  if (FormRecord* record = FindFormInstance(form)) CallHandler(record->def.onMouseMove);
}

void RaiseClick(Handle form, const std::string& control) {
  if (ControlRecord* record = FindInstanceControl(form, control)) CallHandler(record->onClick);
}

void RaiseTimer(Handle form, const std::string& control) {
  if (ControlRecord* record = FindInstanceControl(form, control)) CallHandler(record->onTimer);
}

void RaiseFileDropped(Handle form, const std::string& fileName) {
  // The dropped file's name is passed as the handler's argument.
  if (FormRecord* record = FindFormInstance(form)) CallHandler(record->def.onFileDropped, fileName);
}

}  // namespace kestara
