// Looks at the program's windows from outside, as another Windows process
// on the same desktop, for the scripts that drive the program under Wine.
// Prints UTF-8 on stdout; exit code 1 when there is nothing to report.
//   window_probe window W H        "x y w h" of the visible form window of
//                                  that size, then "region none" or
//                                  "region corner=C centre=C" (1 = inside)
//   window_probe text W H X Y      the text of that window's child control
//                                  at client point X,Y
//   window_probe settext W H X Y T puts text T there, as a paste would
//   window_probe rest W H X Y S    waits up to S seconds for that window to
//                                  be at X,Y; prints every place it was seen
//                                  ("x y (window H)" or "gone") and when,
//                                  0 once there
//   window_probe clipboard         the clipboard's text
//   window_probe resources EXE     "icons N" (the images of its icon 1),
//                                  "version A.B.C.D" of a program file, its
//                                  version texts ("KEY text") and
//                                  "language L" of its resources (hex)
//   window_probe shortcut LNK      "target PATH" and "workdir PATH" of a
//                                  shell link
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After <windows.h>, which they need.
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

std::string Utf8(const wchar_t* text, int length) {
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

std::string Utf8(const wchar_t* text) { return Utf8(text, static_cast<int>(std::wcslen(text))); }

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

struct Search {
  int width, height;
  HWND found;
};

// The program's windows are of the toolkit's class "KestaraForm".
BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  RECT r{};
  GetWindowRect(window, &r);
  if (std::wcscmp(name, L"KestaraForm") != 0 || !IsWindowVisible(window) || r.right - r.left != search->width ||
      r.bottom - r.top != search->height)
    return TRUE;
  search->found = window;
  return FALSE;
}

HWND FindForm(const char* width, const char* height) {
  Search search{std::atoi(width), std::atoi(height), nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int ReportWindow(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(window, region) == ERROR) {
    std::printf("region none\n");
  } else {
    std::printf("region corner=%d centre=%d\n", PtInRegion(region, 0, 0) ? 1 : 0,
                PtInRegion(region, (r.right - r.left) / 2, (r.bottom - r.top) / 2) ? 1 : 0);
  }
  DeleteObject(region);
  return 0;
}

// Polls from one process: a new Wine process for every look takes a second
// or more on a busy machine, long enough to miss a window's whole stay.
int AwaitRest(const char* width, const char* height, long x, long y, int seconds) {
  const ULONGLONG start = GetTickCount64();
  const ULONGLONG deadline = start + static_cast<ULONGLONG>(seconds) * 1000;
  std::string seen, last;
  bool there = false;
  while (true) {
    HWND form = FindForm(width, height);
    RECT r{};
    if (form != nullptr) GetWindowRect(form, &r);
    char window[32] = "";
    if (form != nullptr) std::snprintf(window, sizeof window, " (window %p)", static_cast<void*>(form));
    const std::string place = form ? std::to_string(r.left) + " " + std::to_string(r.top) + window : "gone";
    if (place != last) {
      seen += place + " after " + std::to_string(GetTickCount64() - start) + " ms\n";
      last = place;
    }
    there = form != nullptr && r.left == x && r.top == y;
    if (there || GetTickCount64() >= deadline) break;
    Sleep(50);
  }
  Print(seen);
  return there ? 0 : 1;
}

HWND ControlAt(HWND form, const char* x, const char* y) {
  const POINT at{std::atol(x), std::atol(y)};
  HWND control = ChildWindowFromPointEx(form, at, CWP_SKIPINVISIBLE);
  return control == form ? nullptr : control;
}

int ReportText(HWND form, const char* x, const char* y) {
  HWND control = ControlAt(form, x, y);
  if (!control) return 1;
  // WM_GETTEXT crosses processes; GetWindowText would not ask the control.
  const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  Print(Utf8(text.c_str(), static_cast<int>(copied)));
  return 0;
}

int ReportClipboard() {
  if (!OpenClipboard(nullptr)) return 1;
  int code = 1;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      Print(Utf8(text, static_cast<int>(std::wcslen(text))));
      GlobalUnlock(data);
      code = 0;
    }
  }
  CloseClipboard();
  return code;
}

// The text comes from the wide command line: the program's code page could
// not carry it.
int PutText(HWND form, const char* x, const char* y) {
  HWND control = ControlAt(form, x, y);
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!control || !arguments || count != 7) return 1;
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(arguments[6]));
  LocalFree(arguments);
  return 0;
}

// Every language any resource is tagged with, each once.
BOOL CALLBACK EachLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
  auto* list = reinterpret_cast<std::string*>(found);
  char tag[8];
  std::snprintf(tag, sizeof tag, " %04x", unsigned{language});
  if (list->find(tag) == std::string::npos) *list += tag;
  return TRUE;
}

BOOL CALLBACK EachName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) {
  EnumResourceLanguagesW(module, type, name, EachLanguage, found);
  return TRUE;
}

BOOL CALLBACK EachType(HMODULE module, LPWSTR type, LONG_PTR found) {
  EnumResourceNamesW(module, type, EachName, found);
  return TRUE;
}

// A resource group icon: a header of three WORDs (the count last) before
// its entries.
int ReportResources(const char* path) {
  const int size = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
  std::wstring name(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path, -1, name.data(), size);
  HMODULE module = LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return 1;
  int images = 0;
  if (HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_GROUP_ICON))) {
    if (const auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, group)))) images = words[2];
  }
  std::printf("icons %d\n", images);
  if (HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), reinterpret_cast<LPCWSTR>(RT_VERSION))) {
    void* block = LockResource(LoadResource(module, info));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (block && VerQueryValueW(block, L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
      std::printf("version %u.%u.%u.%u\n", unsigned{HIWORD(fixed->dwFileVersionMS)}, unsigned{LOWORD(fixed->dwFileVersionMS)},
                  unsigned{HIWORD(fixed->dwFileVersionLS)}, unsigned{LOWORD(fixed->dwFileVersionLS)});
    }
  }
  // The texts of the Simplified Chinese, Unicode string table.
  if (HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), reinterpret_cast<LPCWSTR>(RT_VERSION))) {
    void* block = LockResource(LoadResource(module, info));
    for (const wchar_t* key : {L"FileVersion", L"ProductVersion", L"CompanyName", L"ProductName", L"LegalCopyright"}) {
      const std::wstring query = std::wstring(L"\\StringFileInfo\\080404b0\\") + key;
      wchar_t* text = nullptr;
      UINT length = 0;
      if (block && VerQueryValueW(block, query.c_str(), reinterpret_cast<void**>(&text), &length) && text)
        Print(Utf8(key) + " " + Utf8(text) + "\n");
    }
  }
  std::string languages;
  EnumResourceTypesW(module, EachType, reinterpret_cast<LONG_PTR>(&languages));
  std::printf("language%s\n", languages.c_str());
  FreeLibrary(module);
  return 0;
}

// The shell's own reading of a shortcut, as Explorer starts it. The path
// comes from the wide command line: a Start-menu name is Chinese.
int ReportShortcut() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments || count != 3) return 1;
  const std::wstring name = arguments[2];
  LocalFree(arguments);
  if (FAILED(CoInitialize(nullptr))) return 1;
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  int code = 1;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(name.c_str(), STGM_READ))) {
    wchar_t target[MAX_PATH] = {}, folder[MAX_PATH] = {};
    link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    link->GetWorkingDirectory(folder, MAX_PATH);
    Print("target " + Utf8(target) + "\nworkdir " + Utf8(folder) + "\n");
    code = 0;
  }
  if (file) file->Release();
  if (link) link->Release();
  CoUninitialize();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n"
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "settext" && argc == 7) {
    HWND form = FindForm(argv[2], argv[3]);
    return form ? PutText(form, argv[4], argv[5]) : 1;
  }
  if (command == "clipboard" && argc == 2) return ReportClipboard();
  if (command == "resources" && argc == 3) return ReportResources(argv[2]);
  if (command == "shortcut" && argc == 3) return ReportShortcut();
  if (command == "window" && argc == 4) {
    HWND form = FindForm(argv[2], argv[3]);
    return form ? ReportWindow(form) : 1;
  }
  if (command == "rest" && argc == 7) {
    return AwaitRest(argv[2], argv[3], std::atol(argv[4]), std::atol(argv[5]), std::atoi(argv[6]));
  }
  if (command == "text" && argc == 6) {
    HWND form = FindForm(argv[2], argv[3]);
    return form ? ReportText(form, argv[4], argv[5]) : 1;
  }
  std::fprintf(stderr, "usage: window_probe window W H | text W H X Y | settext W H X Y T | rest W H X Y S | clipboard | "
               "resources EXE | shortcut LNK\n");
  return 2;
}
