// Clipboard text as local text, through CF_UNICODETEXT; the system offers
// the other text formats from it.
#include "toolkit/win32/windows_api.h"

#include <cstring>

#include "toolkit/toolkit.h"
#include "toolkit/win32/wide_text.h"

namespace kestara {
namespace {

// Another program may hold the clipboard for a moment.
bool OpenTheClipboard(HWND owner) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(10);
  }
  return false;
}

struct OpenedClipboard {
  bool open;
  explicit OpenedClipboard(HWND owner) : open(OpenTheClipboard(owner)) {}
  ~OpenedClipboard() {
    if (open) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

// Setting data needs an owner window: with none, emptying the clipboard
// leaves it without an owner and SetClipboardData fails.
HWND ClipboardOwner() {
  struct Owner {
    HWND window =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    Owner() = default;
    ~Owner() {
      if (window) DestroyWindow(window);
    }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
  };
  static Owner owner;
  return owner.window;
}

struct GlobalBlock {
  HGLOBAL handle;
  explicit GlobalBlock(SIZE_T size) : handle(GlobalAlloc(GMEM_MOVEABLE, size)) {}
  ~GlobalBlock() {
    if (handle) GlobalFree(handle);
  }
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;
};

// The wide text of a clipboard block, up to its first zero or its end.
std::wstring WideTextOf(HGLOBAL block) {
  const auto* text = static_cast<const wchar_t*>(GlobalLock(block));
  if (!text) return {};
  const std::wstring_view all(text, GlobalSize(block) / sizeof(wchar_t));
  std::wstring wide(all.substr(0, all.find(L'\0')));
  GlobalUnlock(block);
  return wide;
}

}  // namespace

std::string GetClipboardText() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return {};
  const OpenedClipboard clipboard(nullptr);
  if (!clipboard.open) return {};
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  return data ? win32::LocalFromWide(WideTextOf(static_cast<HGLOBAL>(data))) : std::string();
}

void SetClipboardText(const std::string& text) {
  // Local text holds no zero byte: the text ends at the first.
  const std::wstring wide = win32::WideFromLocal(std::string_view(text.c_str()));
  GlobalBlock block((wide.size() + 1) * sizeof(wchar_t));
  if (!block.handle) return;
  void* at = GlobalLock(block.handle);
  if (!at) return;
  std::memcpy(at, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block.handle);
  const OpenedClipboard clipboard(ClipboardOwner());
  if (!clipboard.open || !EmptyClipboard()) return;
  if (SetClipboardData(CF_UNICODETEXT, block.handle)) block.handle = nullptr;  // the system owns it now
}

}  // namespace kestara
