// The timed message box.
#include "popups/message_box_form.h"

#include "popups/message_box.h"
#include "toolkit/forms/message_box.h"
#include "toolkit/media.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using namespace message_box;

// Designated initialisers must follow the declaration order of FormDef and ControlDef members, so
// new fields go in that order. The timer is declared with period 0; ShowMessageBox sets the real
// period from its seconds argument. The title label draws white text, and the body label uses a
// fixed grey background. Each picture button lists four images, of which only the first two are
// filled. Handlers are plain function pointers into message_box.cpp, and the mouse-move and
// file-drop handlers are null.
FormDef BuildMessageBox() {
  return FormDef{
      .name = kMessageBox,
      .width = 352,
      .height = 125,
      .caption = Local("信息框"),
      .titleControl = kTitle,
      .descriptionControl = kText,
      .background = Media("msgbox_background.gif"),
      .inTaskbar = false,
      .alwaysOnTop = true,
      .dragAnywhere = true,
      .escCloses = true,
      .visibleAtLoad = true,
      .onCreated = OnMessageBoxCreated,
      .onFirstActivated = OnMessageBoxFirstActivated,
      .onMouseMove = nullptr,
      .onFileDropped = nullptr,
      .controls = {
          ControlDef{.name = kCloseTimer, .kind = Kind::Timer, .period = 0, .onTimer = OnMessageBoxTimerTick},
          ControlDef{.name = kTitle,
                     .kind = Kind::Label,
                     .left = 6,
                     .top = 3,
                     .width = 290,
                     .height = 16,
                     .text = Local("标题"),
                     .textColour = 0xFFFFFF,
                     .border = false,
                     .horizontalAlignment = 0,
                     .wordWrap = false,
                     .verticalAlignment = 1},
          // Its grey is the body colour of the background picture.
          ControlDef{.name = kText,
                     .kind = Kind::Label,
                     .left = 55,
                     .top = 32,
                     .width = 286,
                     .height = 50,
                     .textColour = 0x000000,
                     .backColour = 0xECECEC,
                     .border = false,
                     .horizontalAlignment = 0,
                     .wordWrap = false,
                     .verticalAlignment = 1},
          ControlDef{.name = kCloseGlyph,
                     .kind = Kind::PictureButton,
                     .left = 303,
                     .top = 1,
                     .width = 43,
                     .height = 18,
                     .accessibleName = Local("关闭"),
                     .titleGlyph = true,
                     .images = {Media("msgbox_close.gif"), Media("msgbox_close_hover.gif"), Bytes(), Bytes()},
                     .onClick = OnMessageBoxCloseClick},
          ControlDef{.name = kOkGlyph,
                     .kind = Kind::PictureButton,
                     .left = 139,
                     .top = 91,
                     .width = 73,
                     .height = 19,
                     .accessibleName = Local("确定"),
                     .images = {Media("msgbox_ok.gif"), Media("msgbox_ok_hover.gif"), Bytes(), Bytes()},
                     .onClick = OnMessageBoxOkClick},
      }};
}

}  // namespace

// The definition is built on the first call only, because initialisation of a function-local
// static happens once, even across threads. Callers receive a reference that stays valid until the
// program ends.
const FormDef& MessageBoxForm() {
  static const FormDef form = BuildMessageBox();
  return form;
}

}  // namespace kestara
