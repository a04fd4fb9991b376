// The file dialogs of the Win32 toolkit, answered on the Wine desktop as a
// user would: a name typed into the box, then OK or Cancel.
#include "toolkit/win32/windows_api.h"
#include <dlgs.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/dialog_driver.h"
#include "tests/toolkit_win32/temp_folder.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/file_filter.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::DialogDriver;
using test::MakeControl;
using test::MakeForm;
using test::TempFolder;

// The driver finds the box by this wide title, and the fixture converts it to local text for
// dialogTitle, so the two must come from the same string.
const std::wstring kTitle = L"选择一个文档";

Control Dialog() { return Control{"W", "Dialog"}; }

void TypeName(HWND box, const std::wstring& name) {
  // SetDlgItemTextW fails when the box has no edt1 control, and the name then goes into cmb13;
  // this covers the box layouts that use either control.
  if (!SetDlgItemTextW(box, edt1, name.c_str())) SetDlgItemTextW(box, cmb13, name.c_str());
}

std::wstring NameShown(HWND box) {
  wchar_t text[MAX_PATH] = {};
  if (!GetDlgItemTextW(box, edt1, text, MAX_PATH)) GetDlgItemTextW(box, cmb13, text, MAX_PATH);
  // Same fallback as TypeName: GetDlgItemTextW returns 0 when edt1 is absent or empty.
  return text;
}

TEST(Win32FileFilter, PairsBecomeZeroSeparatedLists) {
  using namespace std::string_literals;
  struct Case {
    std::string local;
    std::wstring wide;
  } cases[] = {
      {"*.txt|*.txt", L"*.txt\0*.txt\0\0"s},
      {Local("文本 | *.txt ; *.log |All|*.*"), L"文本\0*.txt;*.log\0All\0*.*\0\0"s},
      {"Text|*.txt|Dangling", L"Text\0*.txt\0\0"s},
      {"Empty| ; |Text|*.txt", L"Text\0*.txt\0\0"s},
      // 0x7C is the second byte of this character, not a separator.
      {"\x81\x7C|*.a", L"\u4E85\0*.a\0\0"s},
      {"", L""},
  };
  // Spaces around each part are trimmed, a pair with an empty part and a description without a
  // pattern are dropped, and the list ends in two NULs. Empty input gives an empty string with no
  // terminators.
  for (const Case& c : cases) EXPECT_EQ(win32::DialogFilter(c.local), c.wide) << c.local;
}

class Win32FileDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override {
    // An empty path means the temporary folder could not be made, and every dialog test below
    // depends on it.
    ASSERT_FALSE(folder.path().empty());
    FormDef def = MakeForm("W");
    ControlDef dialog = MakeControl("Dialog", Kind::FileDialog);
    dialog.dialogTitle = win32::LocalFromWide(kTitle);
    dialog.dialogFilter = "*.txt|*.txt";
    // kFileMustExist and kOverwritePrompt make the open and save boxes ask their questions in the
    // refuse and replace tests.
    dialog.dialogFlags = kFileMustExist | kOverwritePrompt | kPathMustExist | kHideReadOnly;
    def.controls.push_back(dialog);
    // A control that is not a file dialog, for checking that dialog properties and RunFileDialog
    // ignore it.
    def.controls.push_back(MakeControl("Label", Kind::Label));
    LoadForm(def);
  }
  void TearDown() override { DestroyForm("W"); }
  TempFolder folder;
};

TEST_F(Win32FileDialog, PropertiesReadBackWhatWasWritten) {
  EXPECT_EQ(GetProp(Dialog(), Prop::DialogType).Number(), 0);
  SetProp(Dialog(), Prop::DialogType, 1);
  EXPECT_EQ(GetProp(Dialog(), Prop::DialogType).Number(), 1);
  // Only 1 means save. Any other value is stored as 0, open.
  SetProp(Dialog(), Prop::DialogType, 7);  // anything else is an open dialog
  EXPECT_EQ(GetProp(Dialog(), Prop::DialogType).Number(), 0);
  SetProp(Dialog(), Prop::FileName, Local("翻译结果"));
  EXPECT_EQ(GetProp(Dialog(), Prop::FileName).Text(), Local("翻译结果"));
  // Other controls have no such properties.
  SetProp(Control{"W", "Label"}, Prop::FileName, "x");
  EXPECT_EQ(GetProp(Control{"W", "Label"}, Prop::FileName).Text(), "");
}

// 한국 is not in GBK: FileName reads "??.txt", and the files named so are
// the file chosen.
TEST_F(Win32FileDialog, OpenHandsOutTheChosenFile) {
  // CREATE_NEW fails if the name already exists, so the test starts from a fresh file with known
  // contents.
  HANDLE file = CreateFileW(folder.Wide(L"한국.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD wrote = 0;
  WriteFile(file, "chosen", 6, &wrote, nullptr);
  CloseHandle(file);
  SetProp(Dialog(), Prop::FileName, "");
  SetProp(Dialog(), Prop::DialogType, 0);
  bool confirmed = false;
  {
    DialogDriver driver(kTitle, [&](HWND box) {
      TypeName(box, folder.Wide(L"한국.txt"));
      DialogDriver::Click(box, IDOK);
    });
    // Runs the modal box on this thread until the driver's thread presses OK or cancels it.
    confirmed = RunFileDialog(Dialog());
    // Without this, a box that never appeared would pass as a confirmed run.
    ASSERT_TRUE(driver.found());
  }
  ASSERT_TRUE(confirmed);
  const std::string chosen = GetProp(Dialog(), Prop::FileName).Text();
  EXPECT_EQ(chosen, folder.Local(L"") + "??.txt");
  EXPECT_TRUE(FileExists(chosen));
  EXPECT_EQ(ReadTextFile(chosen), "chosen");
}

TEST_F(Win32FileDialog, SaveOffersTheNameAndAddsNoExtension) {
  // A proposed name with no extension, so any ".txt" added from the filter would show in FileName
  // and in the folder listing.
  const std::string proposed = folder.Local(L"") + Local("翻译结果");
  SetProp(Dialog(), Prop::FileName, proposed);
  SetProp(Dialog(), Prop::DialogType, 1);
  std::wstring shown;
  bool confirmed = false;
  {
    DialogDriver driver(kTitle, [&](HWND box) {
      shown = NameShown(box);
      DialogDriver::Click(box, IDOK);
    });
    confirmed = RunFileDialog(Dialog());
  }
  // The box opens with the proposed name already filled in.
  EXPECT_NE(shown.find(L"翻译结果"), std::wstring::npos);
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(GetProp(Dialog(), Prop::FileName).Text(), proposed);
  EXPECT_TRUE(WriteBytesFile(proposed, Local("结果")));
  // The folder holds only the file written under the exact proposed name.
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"翻译结果"});
}

// Presses OK and answers the question the box then asks, if it asks one
// within a few seconds; true when it asked.
bool OkAndAnswer(HWND box, int answer) {
  // Polls for up to 60 times 50 ms, about 3 s, for a visible popup other than the box itself.
  DialogDriver::Click(box, IDOK);
  for (int wait = 0; wait < 60 && IsWindow(box); ++wait) {
    HWND question = GetLastActivePopup(box);
    if (question && question != box && IsWindowVisible(question)) {
      // Gives the question box time to finish setting up before it is answered.
      Sleep(200);
      DialogDriver::Click(question, answer);
      return true;
    }
    Sleep(50);
  }
  return false;
}

TEST_F(Win32FileDialog, SaveAsksBeforeReplacingAFile) {
  HANDLE file = CreateFileW(folder.Wide(L"old.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  SetProp(Dialog(), Prop::FileName, folder.Local(L"old.txt"));
  SetProp(Dialog(), Prop::DialogType, 1);
  bool asked = false;
  bool confirmed = false;
  {
    // old.txt already exists, so kOverwritePrompt makes the save box ask; IDYES accepts the
    // replacement.
    DialogDriver driver(kTitle, [&](HWND box) { asked = OkAndAnswer(box, IDYES); });
    confirmed = RunFileDialog(Dialog());
  }
  EXPECT_TRUE(asked);
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(GetProp(Dialog(), Prop::FileName).Text(), folder.Local(L"old.txt"));
}

TEST_F(Win32FileDialog, OpenRefusesAFileThatDoesNotExist) {
  SetProp(Dialog(), Prop::FileName, folder.Local(L"missing.txt"));
  SetProp(Dialog(), Prop::DialogType, 0);
  bool refused = false;
  {
    DialogDriver driver(kTitle, [&](HWND box) {
      // With kFileMustExist the box answers OK on a missing file with a notice instead of closing;
      // IDOK dismisses it.
      refused = OkAndAnswer(box, IDOK);
      // Waits up to 2 s for the notice to close, that is until the box is again its own last
      // active popup, before cancelling.
      for (int wait = 0; wait < 40 && GetLastActivePopup(box) != box; ++wait) Sleep(50);
      DialogDriver::Click(box, IDCANCEL);
    });
    EXPECT_FALSE(RunFileDialog(Dialog()));
  }
  EXPECT_TRUE(refused);
  // A refused then cancelled run leaves FileName as it was set.
  EXPECT_EQ(GetProp(Dialog(), Prop::FileName).Text(), folder.Local(L"missing.txt"));
}

TEST_F(Win32FileDialog, CancelChangesNothing) {
  SetProp(Dialog(), Prop::FileName, "kept.txt");
  {
    DialogDriver driver(kTitle, [](HWND box) { DialogDriver::Click(box, IDCANCEL); });
    EXPECT_FALSE(RunFileDialog(Dialog()));
  }
  EXPECT_EQ(GetProp(Dialog(), Prop::FileName).Text(), "kept.txt");
}

int g_destroyed = 0;
void DestroyOwnWindow() {
  ++g_destroyed;
  DestroyForm("W");
}

// A handler that runs inside the dialog destroys the dialog's window: the
// window goes once the dialog is over, and the choice goes nowhere.
TEST_F(Win32FileDialog, TheWindowMayGoWhileTheDialogRuns) {
  // The fixture's form is replaced by one with a timer, so this test does not use the fixture's
  // dialog settings.
  DestroyForm("W");
  FormDef def = MakeForm("W");
  def.controls.push_back(MakeControl("Dialog", Kind::FileDialog));
  ControlDef timer = MakeControl("Tick", Kind::Timer);
  timer.onTimer = DestroyOwnWindow;
  def.controls.push_back(timer);
  LoadForm(def);
  HWND window = reinterpret_cast<HWND>(WindowHandle(WindowOf("W")));
  // Starting the timer at 50 ms lets it fire while RunFileDialog is still running the box.
  SetProp(Control{"W", "Tick"}, Prop::TimerPeriod, 50);
  g_destroyed = 0;
  bool confirmed = false;
  {
    // The control has no dialogTitle, so the driver matches a dialog box of any title.
    DialogDriver driver(L"", [&](HWND box) {  // the dialog of the default title
      // Waits up to 5 s for the form's window to stop being visible, which happens once the timer
      // handler has destroyed it.
      for (int wait = 0; wait < 100 && IsWindowVisible(window); ++wait) Sleep(50);
      TypeName(box, folder.Wide(L"any.txt"));
      DialogDriver::Click(box, IDOK);
    });
    confirmed = RunFileDialog(Dialog());
    ASSERT_TRUE(driver.found());
  }
  // RunFileDialog still reports a confirmed choice, though the form it would store into is gone.
  EXPECT_TRUE(confirmed);
  // The handler ran once: destroying the form also ended its timer.
  EXPECT_EQ(g_destroyed, 1);
  EXPECT_FALSE(IsFormLoaded("W"));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Win32FileDialog, OnlyAFileDialogControlRuns) {
  EXPECT_FALSE(RunFileDialog(Control{"W", "Label"}));
  EXPECT_FALSE(RunFileDialog(Control{"W", "Missing"}));
  // A non-dialog control, an unknown control and an unknown form all return false without running
  // any box.
  EXPECT_FALSE(RunFileDialog(Control{"Gone", "Dialog"}));
}

}  // namespace
}  // namespace kestara
