// Import a text file into the source box, chosen in the file dialog or
// dropped on the window; save the result to a file. A failure changes
// neither box and is told with the message box.
#include <optional>

#include "app/main_controls.h"
#include "app/main_window.h"
#include "popups/message_box.h"
#include "translate/code_page.h"
#include "translate/text_file_decoding.h"

namespace kestara {
namespace {

constexpr const char* kImportFailed = "Hi,亲爱的网友:貌似这个文件读不出来呀!\r\n\r\n只能导入16MB以内的普通文本文件哦。";
constexpr const char* kSaveFailed =
    "Hi,亲爱的网友:貌似文件没能保存下来呀!\r\n\r\n看看文件夹能不能写入、磁盘是不是满了?";

// Stays until the user closes it: a file that was not read or written
// must not pass unnoticed.
void ShowFileProblem(const char* utf8Message) { ShowMessageBox(Local(utf8Message), Local(" 出错啦")); }

using namespace main_window;

// The file's text, in the encoding it was saved in, replaces the source.
void ImportTextFile(const std::string& path) {
  const std::optional<Bytes> bytes = TryReadFileBytes(path);
  if (!bytes) {
    ShowFileProblem(kImportFailed);
    return;
  }
  SetProp(Main(kSourceBox), Prop::Text, LocalTextOfFile(*bytes));
}

}  // namespace

void OnImportClick() {
  SetProp(Main(kFileDialog), Prop::FileName, "");
  SetProp(Main(kFileDialog), Prop::DialogType, 0);
  if (!RunFileDialog(Main(kFileDialog))) return;
  ImportTextFile(GetProp(Main(kFileDialog), Prop::FileName).Text());
}

void OnMainWindowFileDropped(const std::string& fileName) { ImportTextFile(fileName); }

void OnSaveClick() {
  SetProp(Main(kFileDialog), Prop::FileName, Local("翻译结果"));
  SetProp(Main(kFileDialog), Prop::DialogType, 1);
  if (!RunFileDialog(Main(kFileDialog))) return;
  const Bytes bytes = GetProp(Main(kResultBox), Prop::Text).Text();
  if (!WriteBytesFile(GetProp(Main(kFileDialog), Prop::FileName).Text(), bytes)) {
    ShowFileProblem(kSaveFailed);
  }
}

}  // namespace kestara
