// Stand-ins for the program's handlers, so that the program's own three
// form definitions load under the Win32 toolkit with its embedded media.
// Each handler notes its name.
#include "tests/toolkit_win32/program_handlers_fixture.h"

#include "app/main_window.h"
#include "popups/message_box.h"
#include "popups/notification.h"

namespace kestara {

// A function-local static gives one string, made on first use, that every handler appends to and
// the tests read and clear.
std::string& test::HandlersRun() {
  static std::string names;
  return names;
}

// Stringizing makes each handler append its own name and a space. For example,
// KESTARA_STAND_IN(OnCopyClick) appends "OnCopyClick ", so expected strings end in a space.
#define KESTARA_STAND_IN(handler) \
  void handler() { test::HandlersRun() += #handler " "; }

KESTARA_STAND_IN(OnMainWindowCreated)
KESTARA_STAND_IN(OnMainWindowFirstActivated)
KESTARA_STAND_IN(OnTranslateClick)
KESTARA_STAND_IN(OnCopyClick)
KESTARA_STAND_IN(OnPasteClick)
KESTARA_STAND_IN(OnClearClick)
KESTARA_STAND_IN(OnImportClick)
KESTARA_STAND_IN(OnSaveClick)
KESTARA_STAND_IN(OnHomePageClick)
KESTARA_STAND_IN(OnHomeGlyphClick)
KESTARA_STAND_IN(OnCloseClick)
KESTARA_STAND_IN(OnMessageBoxCreated)
KESTARA_STAND_IN(OnMessageBoxFirstActivated)
KESTARA_STAND_IN(OnMessageBoxTimerTick)
KESTARA_STAND_IN(OnMessageBoxOkClick)
KESTARA_STAND_IN(OnMessageBoxCloseClick)
KESTARA_STAND_IN(OnNotificationCreated)
KESTARA_STAND_IN(OnNotificationMouseMoved)
KESTARA_STAND_IN(OnStartDelayTick)
KESTARA_STAND_IN(OnRiseTick)
KESTARA_STAND_IN(OnBlinkTick)
KESTARA_STAND_IN(OnFadeOutTick)
KESTARA_STAND_IN(OnAutoCloseTick)
KESTARA_STAND_IN(OnNotificationCloseClick)
KESTARA_STAND_IN(OnNotificationCloseGlyphClick)
KESTARA_STAND_IN(OnNotificationViewClick)
KESTARA_STAND_IN(OnNotificationDropClick)

void OnMainWindowFileDropped(const std::string& fileName) {
  // Also notes the file name, e.g. "OnMainWindowFileDropped(a.txt) ".
  test::HandlersRun() += "OnMainWindowFileDropped(" + fileName + ") ";
}

}  // namespace kestara
