// The translate button: refuse an empty text, otherwise run one exchange
// with the busy state shown, and say so when it brought no translation.
#include "app/main_controls.h"
#include "app/main_window.h"
#include "popups/message_box.h"
#include "translate/code_page.h"
#include "translate/local_text.h"
#include "translate/translation.h"

#include <string>

namespace kestara {
namespace {

std::string FailureMessage(const TranslateOutcome& outcome) {
  switch (outcome.failure) {
    case TranslateFailure::kNoConnection:
      return "哎呀,连不上翻译服务器,或者它迟迟没有回应!\r\n\r\n请检查一下网络连接,过一会儿再试试吧。";
    case TranslateFailure::kErrorStatus:
      return "哎呀,翻译服务器出错啦(错误码 " + std::to_string(outcome.status) + ")!\r\n\r\n请过一会儿再试试吧。";
    case TranslateFailure::kNoTranslation:
      return "哎呀,翻译服务器的回答里找不到译文!\r\n\r\n可能是它的网页改版了,过一会儿再试试吧。";
    case TranslateFailure::kNone: break;
  }
  return {};
}

// Disabling the focused control moves the focus on (to 导入, say); it
// goes back where it was unless the user has moved it since.
void ReturnFocus(const Control& before, const Control& movedTo) {
  const Control now = FocusedControl();
  if (before.form.empty() || now.form != movedTo.form || now.name != movedTo.name) return;
  FocusControl(GetProp(before, Prop::Disabled).Flag() ? Main(main_window::kSourceBox) : before);
}

}  // namespace

using namespace main_window;

void OnTranslateClick() {
  if (TrimSpaces(GetProp(Main(kSourceBox), Prop::Text).Text()).empty()) {
    ShowMessageBox(Local("Hi,亲爱的网友:很高兴见到你!\r\n\r\n貌似你还没有输入需要翻译的内容,叫我怎么翻译呀?"),
                   Local(" 出错啦"), 5);
    FocusControl(Main(kSourceBox));
    return;
  }
  const Control focused = FocusedControl();
  SetProp(Main(kBusyLabel), Prop::Visible, true);
  SetProp(Main(kResultBox), Prop::Text, "");
  SetProp(Main(kSourceBox), Prop::Disabled, true);
  SetProp(Main(kTranslateButton), Prop::Disabled, true);
  SetProp(Main(kPasteButton), Prop::Disabled, true);
  SetProp(Main(kClearButton), Prop::Disabled, true);
  SetProp(Main(kBusyPicture), Prop::Visible, true);
  const Control movedTo = FocusedControl();
  PumpEvents();
  const TranslateOutcome outcome = Translate();
  SetProp(Main(kSourceBox), Prop::Disabled, false);
  SetProp(Main(kTranslateButton), Prop::Disabled, false);
  SetProp(Main(kPasteButton), Prop::Disabled, false);
  SetProp(Main(kClearButton), Prop::Disabled, false);
  SetProp(Main(kBusyPicture), Prop::Visible, false);
  ReturnFocus(focused, movedTo);
  // Without a box a failure would look like an empty translation. It stays
  // until closed: the user may have looked away during a long wait.
  if (outcome.failure != TranslateFailure::kNone) {
    ShowMessageBox(Local(FailureMessage(outcome)), Local(" 出错啦"));
  }
}

}  // namespace kestara
