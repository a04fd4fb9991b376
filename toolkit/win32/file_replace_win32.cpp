// Replacing a file's content so that a failure leaves the old content: the
// new content goes to a temporary file beside it, is flushed and then
// takes the old file's place (ReplaceFileW, which keeps the old file's
// attributes and security), or the free name's (MoveFileExW).
#include <algorithm>

#include "toolkit/win32/file_io_win32.h"
#include "toolkit/win32/owned_handle.h"

namespace kestara::win32 {
namespace {

// The folder part of a path, with its separator: empty for a name in the
// working directory, "C:" for one relative to a drive's.
std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  if (slash != std::wstring::npos) return path.substr(0, slash + 1);
  return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : std::wstring();
}

// The file a write lands on: a link is followed, so that it stays a link.
std::wstring FinalPath(const std::wstring& path) {
  const OwnedHandle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return path;
  std::wstring final(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length = GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return path;
    if (length < final.size()) {
      final.resize(length);
      return final;
    }
    final.resize(length + 1);  // the size needed, with its terminating zero
  }
  return path;
}

// Whether the program may change that existing file: not a directory, not
// read-only, open for writing by nobody who refuses to share it.
bool MayOverwrite(const std::wstring& path, DWORD attributes) {
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
  const OwnedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.valid() && GetFileType(file.get()) == FILE_TYPE_DISK;
}

// A new, empty file in the folder; removed again unless it was kept.
struct TemporaryFile {
  OwnedHandle file;
  std::wstring path;

  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    file.Close();
    if (!path.empty()) DeleteFileW(path.c_str());
  }
  void Keep() { path.clear(); }

  bool Create(const std::wstring& folder) {
    const unsigned long seed = GetTickCount();
    for (unsigned long attempt = 0; attempt < 100; ++attempt) {
      path = folder + L".kestara-save-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             std::to_wstring(seed + attempt) + L".tmp";
      file =
          OwnedHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
      if (file.valid()) return true;
      const DWORD error = GetLastError();
      path.clear();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
    }
    return false;
  }
};

// Every step is checked: a full disk may only show at the flush or the close.
bool WriteAll(OwnedHandle& file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD wrote = 0;
    if (!WriteFile(file.get(), bytes.data() + done, ask, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  return FlushFileBuffers(file.get()) && file.Close();
}

// The old file goes to a backup name first: whatever fails, no name is left
// without its file, and a failed swap is undone.
bool TakePlaceOf(const std::wstring& target, TemporaryFile& replacement) {
  const std::wstring backup = replacement.path + L".old";
  if (ReplaceFileW(target.c_str(), replacement.path.c_str(), backup.c_str(),
                   REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
    replacement.Keep();
    DeleteFileW(backup.c_str());
    return true;
  }
  if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
    // The old file is at the backup name: it goes back.
    MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return false;
  }
  // A file system without ReplaceFileW: a plain rename over the old file.
  if (!MoveFileExW(replacement.path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return false;
  }
  replacement.Keep();
  return true;
}

}  // namespace

bool ReplaceFileContent(const std::wstring& path, std::string_view bytes) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) return false;  // a bad name or a missing folder
  const std::wstring target = exists ? FinalPath(path) : path;
  if (exists && !MayOverwrite(target, attributes)) return false;

  TemporaryFile temporary;
  if (!temporary.Create(FolderOf(target)) || !WriteAll(temporary.file, bytes)) return false;
  if (exists) return TakePlaceOf(target, temporary);
  if (!MoveFileExW(temporary.path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return false;
  temporary.Keep();
  return true;
}

}  // namespace kestara::win32
