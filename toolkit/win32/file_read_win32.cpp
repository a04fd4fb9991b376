// Reading whole regular files, bounded in size.
#include <algorithm>

#include "toolkit/win32/file_io_win32.h"
#include "toolkit/win32/owned_handle.h"

namespace kestara::win32 {

bool EntryExists(const std::wstring& path) {
  return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> ReadRegularFile(const std::wstring& path, std::size_t limit) {
  // Looked at before opening: opening a device could act on it.
  const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
  const OwnedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  const unsigned long long size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > limit) return std::nullopt;

  // The size is only a hint (a file may grow meanwhile): read to the end,
  // but never more than limit + 1 bytes.
  std::string content;
  std::size_t used = 0;
  for (;;) {
    if (content.size() == used) {
      const std::size_t grown = used == 0 ? static_cast<std::size_t>(size) + 1 : used * 2;
      content.resize(std::min(std::max<std::size_t>(grown, 4096), limit + 1));
    }
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(content.size() - used, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(file.get(), content.data() + used, ask, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    used += got;
    if (used > limit) return std::nullopt;
  }
  content.resize(used);
  return content;
}

}  // namespace kestara::win32
