// A fresh folder under the temporary directory, removed with what it holds.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <string>
#include <vector>

#include "toolkit/win32/wide_text.h"

namespace kestara::test {

// The folder is created in the constructor and removed by the destructor with everything under it.
// Copying is deleted, so two objects never remove the same folder.
class TempFolder {
 public:
  TempFolder() {
    wchar_t base[MAX_PATH + 1] = {};
    // The returned temp path ends in a backslash, so the name is appended directly.
    GetTempPathW(MAX_PATH + 1, base);
    // The name joins the process id with the tick count plus the attempt number, so a name already
    // taken leads to another. If all 100 creations fail, path_ stays empty and the destructor
    // removes nothing.
    for (unsigned attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      std::wstring candidate = std::wstring(base) + L"kestara-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                               std::to_wstring(GetTickCount() + attempt);
      if (CreateDirectoryW(candidate.c_str(), nullptr)) path_ = candidate;
    }
  }
  ~TempFolder() { Remove(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::wstring& path() const { return path_; }
  std::wstring Wide(const std::wstring& name) const { return path_ + L"\\" + name; }
  // The path as local text, for the toolkit's file operations.
  std::string Local(const std::wstring& name) const { return win32::LocalFromWide(Wide(name)); }

  // The names in the folder, "." and ".." left out.
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    // The "\\*" pattern lists every entry, including "." and "..", which are skipped below.
    HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

 private:
  // Works depth first. Subfolders are emptied and removed before the folder itself, since
  // RemoveDirectoryW needs an empty folder.
  static void Remove(const std::wstring& folder) {
    if (folder.empty()) return;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        // Clears attributes such as read-only, which would make DeleteFileW or RemoveDirectoryW
        // refuse.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          Remove(path);
        } else {
          DeleteFileW(path.c_str());
        }
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    // Runs after FindClose, so no open search still refers to the folder.
    RemoveDirectoryW(folder.c_str());
  }

  std::wstring path_;
};

}  // namespace kestara::test
