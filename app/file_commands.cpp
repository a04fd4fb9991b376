// Import a text file into the source box; save the result to a file.
#include "app/main_controls.h"
#include "app/main_window.h"
#include "translate/code_page.h"

namespace kestara {

using namespace main_window;

void OnImportClick() {
  SetProp(Main(kFileDialog), Prop::FileName, "");
  SetProp(Main(kFileDialog), Prop::DialogType, 0);
  if (!RunFileDialog(Main(kFileDialog))) return;
  const std::string path = GetProp(Main(kFileDialog), Prop::FileName).Text();
  const std::string text = ReadTextFile(path);
  SetProp(Main(kSourceBox), Prop::Text, text);
}

void OnSaveClick() {
  SetProp(Main(kFileDialog), Prop::FileName, Local("翻译结果"));
  SetProp(Main(kFileDialog), Prop::DialogType, 1);
  if (!RunFileDialog(Main(kFileDialog))) return;
  const Bytes bytes = GetProp(Main(kResultBox), Prop::Text).Text();
  WriteBytesFile(GetProp(Main(kFileDialog), Prop::FileName).Text(), bytes);
}

}  // namespace kestara
