// The loaded windows by form name, each with its definition and window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "toolkit/form_def.h"
#include "toolkit/win32/pictures.h"

namespace kestara::win32 {

struct FormRecord {
  FormDef def;
  HWND window = nullptr;
  Picture background;
};

FormRecord* FindForm(const std::string& name);
FormRecord* FindFormOfWindow(HWND window);
FormRecord& AddForm(std::unique_ptr<FormRecord> form);
std::unique_ptr<FormRecord> RemoveForm(const std::string& name);
bool AnyFormLoaded();

}  // namespace kestara::win32
