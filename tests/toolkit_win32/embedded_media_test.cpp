// The media embedded in the Windows build: every file of resources/media,
// byte for byte, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "toolkit/media.h"
#include "toolkit/win32/embedded_media.h"

namespace kestara {
namespace {

// Only regular files directly in the directory are listed; subdirectories and their contents are
// not.
std::set<std::string> MediaDirectoryFiles() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(KESTARA_MEDIA_DIR))
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  return names;
}

Bytes ReadFile(const std::string& name) {
  std::ifstream in(std::string(KESTARA_MEDIA_DIR) + "/" + name, std::ios::binary);
  // A file that fails to open gives an empty buffer, which the ASSERT_FALSE on expected catches.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(EmbeddedMedia, HoldsEveryMediaFileByteForByte) {
  const std::set<std::string> files = MediaDirectoryFiles();
  // Without this the loops below could pass over an empty or mistyped directory.
  ASSERT_FALSE(files.empty());
  std::set<std::string> embedded;
  for (std::size_t i = 0; i < win32::kEmbeddedFileCount; ++i) embedded.insert(win32::kEmbeddedFiles[i].name);
  // Compared as sets, so the table and the directory must hold the same names, in any order.
  EXPECT_EQ(embedded, files);
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    const Bytes expected = ReadFile(name);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(Media(name) == expected);  // no dump of kilobytes of bytes on failure
    EXPECT_EQ(Media(name).size(), expected.size());
  }
}

TEST(EmbeddedMedia, KeepsOneBufferPerNameAndNothingForOtherNames) {
  // The same address on both calls shows Media hands back a reference to one stored buffer, not a
  // fresh copy.
  EXPECT_EQ(&Media("alert.wav"), &Media("alert.wav"));
  // The lookup is exact: an empty name, another case, a path prefix or a trailing space all give
  // an empty buffer.
  for (const char* name : {"", "nothing.gif", "ALERT.WAV", "media/alert.wav", "../media/alert.wav", "alert.wav "})
    EXPECT_TRUE(Media(name).empty()) << name;
}

}  // namespace
}  // namespace kestara
