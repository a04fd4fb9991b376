// Import a text file into the source box; save the result to a file. A
// failure changes neither box and is told with the message box.
#include <optional>

#include "app/main_controls.h"
#include "app/main_window.h"
#include "popups/message_box.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

constexpr const char* kImportFailed =
    "Hi,亲爱的网友:貌似这个文件读不出来呀!\r\n\r\n只能导入16MB以内的普通文本文件哦。";
constexpr const char* kSaveFailed =
    "Hi,亲爱的网友:貌似文件没能保存下来呀!\r\n\r\n看看文件夹能不能写入、磁盘是不是满了?";

// Stays until the user closes it: a file that was not read or written
// must not pass unnoticed.
void ShowFileProblem(const char* utf8Message) { ShowMessageBox(Local(utf8Message), Local(" 出错啦")); }

}  // namespace

void OnImportClick() {
  SetProp(Main("通用对话框1"), Prop::FileName, "");
  SetProp(Main("通用对话框1"), Prop::DialogType, 0);
  if (!RunFileDialog(Main("通用对话框1"))) return;
  const std::string path = GetProp(Main("通用对话框1"), Prop::FileName).Text();
  const std::optional<std::string> text = TryReadTextFile(path);
  if (!text) {
    ShowFileProblem(kImportFailed);
    return;
  }
  SetProp(Main("编辑框1"), Prop::Text, *text);
}

void OnSaveClick() {
  SetProp(Main("通用对话框1"), Prop::FileName, Local("翻译结果"));
  SetProp(Main("通用对话框1"), Prop::DialogType, 1);
  if (!RunFileDialog(Main("通用对话框1"))) return;
  const Bytes bytes = GetProp(Main("编辑框2"), Prop::Text).Text();
  if (!WriteBytesFile(GetProp(Main("通用对话框1"), Prop::FileName).Text(), bytes)) {
    ShowFileProblem(kSaveFailed);
  }
}

}  // namespace kestara
