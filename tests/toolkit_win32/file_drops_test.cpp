// Files dropped on a window of the Win32 toolkit: a real drop handle
// (DROPFILES with wide names, as the shell makes it) posted to the window
// as WM_DROPFILES, on the Wine desktop.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <initializer_list>
#include <string>

#include "tests/support/form_builders.h"
#include "tests/toolkit_win32/input_fixture.h"
#include "tests/toolkit_win32/program_handlers_fixture.h"
#include "tests/toolkit_win32/temp_folder.h"
#include "app/main_window_form.h"
#include "toolkit/forms/main_window.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

using test::Native;
using test::TempFolder;

std::string g_dropped;

// What the handler found behind the name it was handed.
void OnDropped(const std::string& fileName) {
  g_dropped += fileName + ": " + TryReadFileBytes(fileName).value_or("(unreadable)") + "\n";
}

FormDef DropForm(const char* name, FileDropHandler handler = OnDropped) {
  FormDef def = test::MakeForm(name, 200, 100);
  def.onFileDropped = handler;
  def.controls.push_back(test::MakeControl("Caption", Kind::Label, 0, 0, 100, 20));
  def.controls.push_back(test::MakeControl("Edit", Kind::EditBox, 0, 40, 100, 40));
  return def;
}

// A drop handle as the shell hands it over: DROPFILES, then the wide
// names, each ended by a zero, and one zero more. The receiver frees it.
HDROP MakeDrop(std::initializer_list<std::wstring> paths) {
  size_t characters = 1;
  for (const std::wstring& path : paths) characters += path.size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + characters * sizeof(wchar_t));
  if (!memory) return nullptr;
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  auto* names = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(header) + sizeof(DROPFILES));
  for (const std::wstring& path : paths) {
    std::copy(path.begin(), path.end(), names);
    names += path.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

void WriteWide(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD wrote = 0;
  ASSERT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr));
  CloseHandle(file);
}

bool AcceptsFiles(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }

class Win32FileDrops : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartToolkit(); }
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    g_dropped.clear();
    test::HandlersRun().clear();
  }
  void TearDown() override {
    for (const char* name : {"Drops", "Plain", kMainWindow}) DestroyForm(name);
  }

  // Posts the drop to the window, as the shell does, and lets it arrive.
  static void Drop(HWND window, std::initializer_list<std::wstring> paths) {
    HDROP drop = MakeDrop(paths);
    ASSERT_NE(drop, nullptr);
    ASSERT_TRUE(PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0));
    test::Settle();
  }

  TempFolder folder;
};

// 한국 is not in GBK: the handler is handed "??.txt" and still reads the
// file dropped.
TEST_F(Win32FileDrops, TheFirstFileDroppedGoesToTheHandlerUnderItsRealPath) {
  WriteWide(folder.Wide(L"한국.txt"), "korean");
  WriteWide(folder.Wide(L"second.txt"), "second");
  LoadForm(DropForm("Drops"));
  ASSERT_TRUE(AcceptsFiles(Native(WindowOf("Drops"))));
  Drop(Native(WindowOf("Drops")), {folder.Wide(L"한국.txt"), folder.Wide(L"second.txt")});
  EXPECT_EQ(g_dropped, folder.Local(L"") + "??.txt: korean\n");
}

TEST_F(Win32FileDrops, OnlyAWindowWithADropHandlerTakesFiles) {
  WriteWide(folder.Wide(L"a.txt"), "a");
  LoadForm(DropForm("Plain", nullptr));
  EXPECT_FALSE(AcceptsFiles(Native(WindowOf("Plain"))));
  Drop(Native(WindowOf("Plain")), {folder.Wide(L"a.txt")});
  EXPECT_EQ(g_dropped, "");
}

// The program's main window takes files anywhere: its controls leave them
// to the window, which hands them to the program's drop handler.
TEST_F(Win32FileDrops, TheMainWindowHandsDroppedFilesToTheProgram) {
  WriteWide(folder.Wide(L"a.txt"), "a");
  LoadForm(MainWindowForm());
  const HWND window = Native(WindowOf(kMainWindow));
  EXPECT_TRUE(AcceptsFiles(window));
  for (const char* control : {main_window::kSourceBox, main_window::kResultBox, main_window::kImportButton}) {
    EXPECT_FALSE(AcceptsFiles(Native(Control{kMainWindow, control}))) << control;
  }
  Drop(window, {folder.Wide(L"a.txt")});
  // Among the window's other handlers (its first activation).
  EXPECT_NE(test::HandlersRun().find("OnMainWindowFileDropped(" + folder.Local(L"a.txt") + ") "), std::string::npos)
      << test::HandlersRun();
}

}  // namespace
}  // namespace kestara
