// The three windows as they must come out: every control in stacking order
// with its place, visibility and text (expected local-text bytes, written
// out in GBK so that a wrong conversion shows).
#pragma once

#include <string>
#include <ostream>
#include <vector>

#include "toolkit/form_def.h"
#include "app/forms.h"

namespace kestara::test {

// One row per control, matched by index against form.controls. Timers carry a zero rectangle, and
// their visible flag is not compared.
struct ExpectedControl {
  const char* name;
  Kind kind;
  int left, top, width, height;
  bool visible;
  std::string text;
};

// One window: its name, the function returning its definition, its size, and its controls in
// stacking order.
struct ExpectedForm {
  const char* name;
  const FormDef& (*definition)();
  int width, height;
  std::vector<ExpectedControl> controls;
};

// Test names and messages show the form's name, not its bytes.
inline void PrintTo(const ExpectedForm& form, std::ostream* out) { *out << form.name; }

// Built once on the first call as a function-local static and returned by reference, so every
// caller sees the same vector. Row order is stacking order. The direction combo's top of 515
// deliberately lies below the 451-high main window, and the file dialog's rectangle is listed but
// not checked once the form is loaded.
inline const std::vector<ExpectedForm>& ExpectedForms() {
  static const std::vector<ExpectedForm> forms = {
      {kMainWindow,
       MainWindowForm,
       601,
       451,
       {
           {main_window::kTitleLabel, Kind::Label, 160, 8, 176, 16, true, " -  Kestara\xD7\xA8\xB0\xE6"},
           {main_window::kMakerLink, Kind::HyperlinkBox, 160, 112, 48, 32, false, "Tavrilo"},
           {main_window::kSaveButton, Kind::Button, 344, 214, 75, 25, true, "\xB1\xA3 \xB4\xE6"},
           {main_window::kFileDialog, Kind::FileDialog, 32, 176, 40, 24, false, ""},
           {main_window::kHomePageButton, Kind::Button, 509, 214, 75, 25, true, "\xD6\xF7 \xD2\xB3"},
           {main_window::kImportButton, Kind::Button, 16, 214, 75, 25, true, "\xB5\xBC \xC8\xEB"},
           {main_window::kBusyPicture, Kind::PictureBox, 230, 140, 145, 15, false, ""},
           {main_window::kBusyLabel, Kind::Label, 144, 85, 320, 96, false,
            "\r\n\r\n\xD5\xFD\xD4\xDA\xB7\xAD\xD2\xEB\xD6\xD0\xD6\xD0,\xC7\xEB\xC9\xD4\xBA\xF2"},
           {main_window::kCopyButton, Kind::Button, 426, 214, 75, 25, true, "\xB8\xB4 \xD6\xC6"},
           {main_window::kResultBox, Kind::EditBox, 20, 267, 560, 162, true, ""},
           {main_window::kResultCaption, Kind::Label, 16, 244, 568, 20, true, " \xB7\xAD\xD2\xEB\xBD\xE1\xB9\xFB:"},
           {main_window::kClearButton, Kind::Button, 180, 214, 75, 25, true, "\xC7\xE5 \xBF\xD5"},
           {main_window::kPasteButton, Kind::Button, 98, 214, 75, 25, true, "\xD5\xB3 \xCC\xF9"},
           {main_window::kTranslateButton, Kind::Button, 262, 214, 75, 25, true, "\xB7\xAD\xD2\xEB"},
           {main_window::kDirectionBox, Kind::ComboBox, 312, 515, 168, 20, false, ""},
           {main_window::kSourceBox, Kind::EditBox, 20, 63, 560, 142, true, ""},
           {main_window::kSourceCaption, Kind::Label, 16, 40, 568, 20, true, " \xD4\xAD\xCA\xBC\xC4\xDA\xC8\xDD:"},
           {main_window::kMinimiseGlyph, Kind::PictureButton, 498, 1, 26, 18, true, ""},
           {main_window::kHomeGlyph, Kind::PictureButton, 524, 1, 26, 18, true, ""},
           {main_window::kCloseGlyph, Kind::PictureButton, 550, 1, 44, 18, true, ""},
       }},
      {kPopup,
       PopupForm,
       325,
       262,
       {
           {popup::kAutoCloseTimer, Kind::Timer, 0, 0, 0, 0, true, ""},
           {popup::kFadeOutTimer, Kind::Timer, 0, 0, 0, 0, true, ""},
           {popup::kContent, Kind::Label, 13, 32, 298, 171, true,
            "\xB1\xBE\xC8\xCB\xCA\xC7\xB5\xE7\xC4\xD4\xC3\xA4\xA3\xAC\xCD\xEA\xC8\xAB\xB2\xBB\xD6"
            "\xAA\xB5\xC0\xCA\xB2\xC3\xB4\xBD\xD0\xB8\xB4\xD6\xC6\xD5\xB3\xCC\xF9\r\n\r\n\xCF\xD6"
            "\xD4\xDA\xD2\xB2\xB2\xBB\xC7\xE5\xB3\xFE\xD7\xD4\xBC\xBA\xC8\xE7\xBA\xCE\xB0\xD1\xD5"
            "\xE2\xD0\xA9\xC4\xDA\xC8\xDD\xB4\xAB\xC9\xCF\xC1\xCB\xCD\xF8\xC2\xE7\r\n\r\n\xCD\xAC"
            "\xCA\xB1\xA3\xAC\xB1\xBE\xC8\xCB\xCA\xC7\xCE\xC4\xC3\xA4\xA3\xAC\xB2\xA2\xB2\xBB\xC3"
            "\xF7\xB0\xD7\xC9\xCF\xCE\xC4\xB5\xC4\xD2\xE2\xCB\xBC\r\n\r\n\xB9\xCA\xB1\xBE\xC8\xCB"
            "\xB2\xBB\xB6\xD4\xD2\xD4\xC9\xCF\xC4\xDA\xC8\xDD\xB8\xBA\xB7\xA8\xC2\xC9\xD4\xF0\xC8"
            "\xCE\xA3\xAC\xC7\xEB\xB2\xBB\xD2\xAA\xBF\xE7\xCA\xA1\xD7\xB7\xB2\xB6\r\n\r\n\xD2\xAA"
            "\xCF\xEA\xB2\xE9\xC7\xEB\xD7\xD4\xBC\xBA\xC1\xAA\xCF\xB5\xD4\xAD\xD7\xF7\xD5\xDF\xA3"
            "\xAC\xD0\xBB\xD0\xBB\xA3\xA1"},
           {popup::kContentBackground, Kind::Label, 8, 28, 308, 180, true, ""},
           {popup::kLink, Kind::HyperlinkBox, 24, 216, 48, 32, false, "Tavrilo"},
           {popup::kTitle, Kind::Label, 30, 5, 215, 18, false, "\xB9\xD9\xB7\xBD\xB9\xAB\xB8\xE6\xCF\xFB\xCF\xA2"},
           {popup::kStartDelayTimer, Kind::Timer, 0, 0, 0, 0, true, ""},
           {popup::kBlinkTimer, Kind::Timer, 0, 0, 0, 0, true, ""},
           {popup::kRiseTimer, Kind::Timer, 0, 0, 0, 0, true, ""},
           {popup::kCloseButton, Kind::PictureButton, 176, 218, 80, 25, true, ""},
           {popup::kViewButton, Kind::PictureButton, 80, 218, 80, 25, true, ""},
           {popup::kDropGlyph, Kind::PictureButton, 249, 1, 25, 17, true, ""},
           {popup::kCloseGlyph, Kind::PictureButton, 274, 1, 43, 17, true, ""},
       }},
      {kMessageBox,
       MessageBoxForm,
       352,
       125,
       {
           {message_box::kCloseTimer, Kind::Timer, 0, 0, 0, 0, true, ""},
           {message_box::kTitle, Kind::Label, 6, 3, 290, 16, true, "\xB1\xEA\xCC\xE2"},
           {message_box::kText, Kind::Label, 55, 32, 286, 50, true, ""},
           {message_box::kCloseGlyph, Kind::PictureButton, 303, 1, 43, 18, true, ""},
           {message_box::kOkGlyph, Kind::PictureButton, 139, 91, 73, 19, true, ""},
       }},
  };
  // The reference stays valid for the whole program, because the vector has static storage.
  return forms;
}

// Linear search that returns the first control with that name, or nullptr when none matches. The
// pointer points into form.controls, so it is valid only while that vector is unchanged.
inline const ControlDef* FindControl(const FormDef& form, const std::string& name) {
  for (const ControlDef& control : form.controls) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

}  // namespace kestara::test
