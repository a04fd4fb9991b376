// Clipboard text of the Win32 toolkit: local text in, UTF-16 on the
// clipboard, local text out.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolkit/toolkit.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

// What another program finds on the clipboard.
std::wstring ClipboardWide() {
  // The markers make a failed open or a missing text format show up in a failing check, instead of
  // looking like the empty text case.
  if (!OpenClipboard(nullptr)) return L"<closed>";
  std::wstring text = L"<none>";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    // Copies up to the terminating zero while the block is locked.
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// Another program puts text on the clipboard.
void PutWide(const std::wstring& text) {
  // An owner window is needed: after opening the clipboard with a null owner, EmptyClipboard
  // leaves no owner and SetClipboardData fails.
  HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  // Room for the terminating zero as well.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block);
  // The system owns the block from here on, so it is not freed.
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
  DestroyWindow(owner);
}

TEST(Win32Clipboard, TextGoesRoundAsUtf16) {
  struct Case {
    std::string local;
    std::wstring wide;
  } cases[] = {
      {"plain text\r\nline 2", L"plain text\r\nline 2"},
      {Local("翻译结果"), L"翻译结果"},
      {"\x80", L"\u20AC"},  // the euro sign of the code page
      {"", L""},
  };
  for (const Case& c : cases) {
    SetClipboardText(c.local);
    EXPECT_EQ(ClipboardWide(), c.wide) << c.local;
    EXPECT_EQ(GetClipboardText(), c.local) << c.local;
  }
}

TEST(Win32Clipboard, CharactersGbkLacksReadAsQuestionMarks) {
  // Each Hangul character has no GBK mapping and becomes one '?'.
  PutWide(L"a한국b");
  EXPECT_EQ(GetClipboardText(), "a??b");
}

TEST(Win32Clipboard, TextEndsAtAZeroByte) {
  // The length 12 keeps the zero and "after" in the string.
  SetClipboardText(std::string("before\0after", 12));
  EXPECT_EQ(ClipboardWide(), L"before");
  EXPECT_EQ(GetClipboardText(), "before");
}

TEST(Win32Clipboard, NoTextReadsEmpty) {
  // Empties the clipboard with an owner window, so no text format is left on it.
  HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  CloseClipboard();
  DestroyWindow(owner);
  EXPECT_EQ(GetClipboardText(), "");
}

}  // namespace
}  // namespace kestara
