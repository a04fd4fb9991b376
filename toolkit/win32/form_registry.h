// The loaded windows by form name, each with its definition and window.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form_def.h"
#include "toolkit/win32/pictures.h"

namespace kestara::win32 {

// A control by name; its window timer id is its place in the form plus one.
struct ControlRecord {
  std::string name;
  Kind kind = Kind::Label;
  int period = 0;         // timers: 0 stopped
  UINT_PTR timerId = 0;   // also the id of its window's notifications
  HWND window = nullptr;  // kinds with a native window
  Handler onClick = nullptr;
  Handler onTimer = nullptr;

  // Labels paint themselves from these.
  std::string text;  // local text
  std::uint32_t textColour = 0;
  std::uint32_t backColour = kDefaultColour;
  Picture picture;
  int alignment = 0;
  int verticalAlignment = 1;
  bool wordWrap = false;
  bool border = false;
  bool pressed = false;  // a click began on it

  std::vector<std::string> items;  // combo boxes, local text

  // File dialogs: what the program writes before running one, local text.
  std::string fileName{};
  int dialogType = 0;  // 0 open, 1 save
};

struct FormRecord {
  FormDef def;
  HWND window = nullptr;
  Picture background;
  std::vector<ControlRecord> controls;

  ControlRecord* FindControl(const std::string& name);
  ControlRecord* FindTimer(UINT_PTR id);
  ControlRecord* FindById(UINT_PTR id);
  // The definition the control was loaded from.
  const ControlDef& DefinitionOf(const ControlRecord& control) const { return def.controls[control.timerId - 1]; }
};

FormRecord* FindForm(const std::string& name);
FormRecord* FindFormOfWindow(HWND window);
FormRecord& AddForm(std::unique_ptr<FormRecord> form);
std::unique_ptr<FormRecord> RemoveForm(const std::string& name);
bool AnyFormLoaded();

}  // namespace kestara::win32
