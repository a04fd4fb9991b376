// The loaded windows by form name, each with its definition and window.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control_state.h"
#include "toolkit/form_def.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/pictures.h"

namespace kestara::win32 {

// A control by name; its window timer id is its place in the form plus one.
struct ControlRecord : ControlState {
  UINT_PTR timerId = 0;   // also the id of its window's notifications
  HWND window = nullptr;  // kinds with a native window

  // Labels paint themselves from these (and textColour).
  std::string text;  // local text
  std::uint32_t backColour = kDefaultColour;
  Picture picture;
  Bytes pictureBytes;  // as written, for reading back
  int alignment = 0;
  int verticalAlignment = 1;
  bool wordWrap = false;
  bool border = false;
  bool raised = false;
  bool gradient = false;
  std::array<std::uint32_t, 3> gradientColours{};
  bool pressed = false;  // a click began on it
  Font font;             // kinds that show text

  std::vector<std::string> items;  // combo boxes, local text

  // File dialogs: what the program writes before running one, local text.
  std::string fileName{};
  int dialogType = 0;  // 0 open, 1 save

  // Picture boxes.
  std::vector<Frame> frames;
  std::size_t frame = 0;
  bool animate = false;

  // Picture buttons: the images by PictureState, and the state.
  std::array<Picture, 4> images;
  int state = 0;  // 0 normal, 1 hover, 2 pressed
  bool focusShown = false;
  bool handCursor = false;

};

struct FormRecord {
  FormDef def;
  HWND window = nullptr;
  Picture background;
  Bytes backgroundBytes;  // as written, for reading back
  std::vector<ControlRecord> controls;
  std::string caption;       // local text; the window text is its name for screen readers
  bool hiddenByProgram = false;  // Visible was set to false
  bool activated = false;
  bool modal = false;
  std::vector<HWND> blocked;  // modal: the windows it disabled

  // The definition a control of this form was loaded from; controls
  // and their definitions are in the same order.
  const ControlDef& DefOf(const ControlRecord& control) const { return def.controls[control.timerId - 1]; }

  ControlRecord* FindControl(const std::string& name);
  ControlRecord* FindTimer(UINT_PTR id);
  ControlRecord* FindById(UINT_PTR id);
};

FormRecord* FindForm(const std::string& name);
FormRecord* FindFormOfWindow(HWND window);
// The control behind a control's own window, looked up at every message:
// a handler may have destroyed the form.
ControlRecord* FindControlOfWindow(HWND child, Kind kind);
FormRecord& AddForm(std::unique_ptr<FormRecord> form);
std::unique_ptr<FormRecord> RemoveForm(const std::string& name);
bool AnyFormLoaded();
// The modal window loaded last, if one is loaded.
FormRecord* FindModalForm();

}  // namespace kestara::win32
