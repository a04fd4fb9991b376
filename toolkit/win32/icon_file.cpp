/*
 * Reads the directory of an .ico file, picks the entry that best fits a requested size, and has
 * the system build the icon from that entry's image bytes. Icon owns the result and destroys it
 * when destroyed or moved over. Entries whose byte range falls outside the file are skipped, so
 * the image handed on always lies wholly inside the buffer.
 */
#include "toolkit/win32/icon_file.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace kestara::win32 {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

// Reads count bytes at `at` as little-endian, starting from the last byte; bytes 01 02 read as
// 0x0201. Every caller reads inside ranges already checked against the file size.
std::uint32_t ReadLe(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

struct Entry {
  int size = 0;  // the width; 0 in the file stands for 256
  int bits = 0;
  std::uint32_t length = 0;
  std::uint32_t offset = 0;
};

// Whether `a` fits `size` better than `b`.
bool Fits(const Entry& a, const Entry& b, int size) {
  // Rank 0 is the exact size, 1 is larger and 2 is smaller. Among larger entries the smaller one
  // wins, and among smaller entries the larger one wins: for size 32, entries of 48 and 256 give
  // 48, and entries of 16 and 24 give 24.
  const auto rank = [size](const Entry& e) { return e.size == size ? 0 : e.size > size ? 1 : 2; };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  if (a.size != b.size) return rank(a) == 1 ? a.size < b.size : a.size > b.size;
  return a.bits > b.bits;
}

}  // namespace

Icon Icon::FromIcoBytes(const Bytes& bytes, int size) {
  const std::string_view file(bytes);
  // The reserved field must be 0 and the type must be 1, which marks an icon file.
  if (file.size() < kDirectorySize || ReadLe(file, 0, 2) != 0 || ReadLe(file, 2, 2) != 1) return Icon();
  const std::size_t count = ReadLe(file, 4, 2);
  if (count == 0 || file.size() < kDirectorySize + count * kEntrySize) return Icon();
  Entry best;
  bool found = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kDirectorySize + i * kEntrySize;
    Entry entry;
    entry.size = file[at] == 0 ? 256 : static_cast<unsigned char>(file[at]);
    entry.bits = static_cast<int>(ReadLe(file, at + 6, 2));
    entry.length = ReadLe(file, at + 8, 4);
    entry.offset = ReadLe(file, at + 12, 4);
    // An entry reaching past the file's end is never read.
    if (entry.length == 0 || entry.offset > file.size() || entry.length > file.size() - entry.offset) continue;
    if (!found || Fits(entry, best, size)) best = entry;
    found = true;
  }
  if (!found) return Icon();
  auto* image = reinterpret_cast<PBYTE>(const_cast<char*>(bytes.data() + best.offset));
  // No more pixels are asked for than the entry has: a 16-pixel entry chosen for size 32 is made
  // at 16.
  const int pixels = best.size < size ? best.size : size;
  return Icon(CreateIconFromResourceEx(image, best.length, TRUE, 0x00030000, pixels, pixels, LR_DEFAULTCOLOR));
}

Icon::~Icon() {
  if (icon_) DestroyIcon(icon_);
}

Icon::Icon(Icon&& other) noexcept : icon_(std::exchange(other.icon_, nullptr)) {}

Icon& Icon::operator=(Icon&& other) noexcept {
  if (this != &other) {
    if (icon_) DestroyIcon(icon_);
    icon_ = std::exchange(other.icon_, nullptr);
  }
  return *this;
}

}  // namespace kestara::win32
