// The translate button: refuse an empty text, otherwise run one exchange
// with the busy state shown.
#include "app/main_controls.h"
#include "app/main_window.h"
#include "popups/message_box.h"
#include "translate/code_page.h"
#include "translate/local_text.h"
#include "translate/translation.h"

namespace kestara {

using namespace main_window;

void OnTranslateClick() {
  if (TrimSpaces(GetProp(Main(kSourceBox), Prop::Text).Text()).empty()) {
    ShowMessageBox(Local("Hi,亲爱的网友:很高兴见到你!\r\n\r\n貌似你还没有输入需要翻译的内容,叫我怎么翻译呀?"),
                   Local(" 出错啦"), 5);
    FocusControl(Main(kSourceBox));
    return;
  }
  SetProp(Main(kBusyLabel), Prop::Visible, true);
  SetProp(Main(kResultBox), Prop::Text, "");
  SetProp(Main(kSourceBox), Prop::Disabled, true);
  SetProp(Main(kTranslateButton), Prop::Disabled, true);
  SetProp(Main(kPasteButton), Prop::Disabled, true);
  SetProp(Main(kClearButton), Prop::Disabled, true);
  SetProp(Main(kBusyPicture), Prop::Visible, true);
  PumpEvents();
  Translate();
  SetProp(Main(kSourceBox), Prop::Disabled, false);
  SetProp(Main(kTranslateButton), Prop::Disabled, false);
  SetProp(Main(kPasteButton), Prop::Disabled, false);
  SetProp(Main(kClearButton), Prop::Disabled, false);
  SetProp(Main(kBusyPicture), Prop::Visible, false);
}

}  // namespace kestara
