// Whole-file reading and writing of the Win32 toolkit on real files:
// Unicode names, names a file dialog handed out, read-only files,
// directories, files another program holds open.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/toolkit_win32/temp_folder.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/chosen_paths.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

using test::TempFolder;

// Writes with the wide API directly, not through the toolkit. CREATE_ALWAYS truncates any existing
// file.
void WriteWide(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD wrote = 0;
  ASSERT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr));
  CloseHandle(file);
}

// The whole file, or "<none>" when it cannot be read.
std::string ReadWide(const std::wstring& path) {
  // Shares read and write access so it can still open a file that another handle holds. A single
  // ReadFile of at most 64 KiB is enough for these contents.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<none>";
  std::string bytes(1 << 16, '\0');
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

class Win32Files : public ::testing::Test {
 protected:
  // Stops the test before any file call if the temporary folder could not be made.
  void SetUp() override { ASSERT_FALSE(folder.path().empty()); }
  TempFolder folder;
};

TEST_F(Win32Files, TextEndsAtTheFirstZeroOr1AByte) {
  struct Case {
    const wchar_t* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {L"plain.txt", "line 1\r\nline 2", "line 1\r\nline 2"},
      {L"zero.txt", std::string("ab\0cd", 5), "ab"},
      {L"eof.txt", "ab\032cd", "ab"},  // 0x1A
      {L"empty.txt", "", ""},
      {L"utf8.txt", "\xE7\xBF\xBB", "\xE7\xBF\xBB"},  // bytes as they are, no conversion
  };
  // Raw bytes in, then both readers. For example, "ab\0cd" and "ab\032cd" both read as "ab", since
  // \032 is octal for 0x1A.
  for (const Case& c : cases) {
    WriteWide(folder.Wide(c.name), c.bytes);
    const std::optional<std::string> text = TryReadTextFile(folder.Local(c.name));
    ASSERT_TRUE(text.has_value()) << folder.Local(c.name);
    EXPECT_EQ(*text, c.text) << folder.Local(c.name);
    EXPECT_EQ(ReadTextFile(folder.Local(c.name)), c.text);
  }
}

TEST_F(Win32Files, OnlyRegularFilesWithinTheLimitAreRead) {
  WriteWide(folder.Wide(L"readonly.txt"), "kept");
  // Read-only must still be readable.
  SetFileAttributesW(folder.Wide(L"readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  CreateDirectoryW(folder.Wide(L"folder").c_str(), nullptr);
  // Files of exactly the limit and one byte more, made long without writing them.
  for (const auto& [name, size] :
       {std::pair{L"limit.bin", kTextFileLimit}, std::pair{L"over.bin", kTextFileLimit + 1}}) {
    // Moving the file pointer past the end and calling SetEndOfFile extends the file with zero
    // bytes. So limit.bin holds kTextFileLimit zeros: as text it ends at once, but as bytes it is
    // read in full.
    HANDLE file = CreateFileW(folder.Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    CloseHandle(file);
  }
  EXPECT_EQ(TryReadTextFile(folder.Local(L"readonly.txt")), "kept");
  EXPECT_EQ(TryReadTextFile(folder.Local(L"limit.bin")), "");  // zero bytes: the text ends at once
  EXPECT_EQ(TryReadFileBytes(folder.Local(L"limit.bin")).value_or("").size(), kTextFileLimit);  // all of them
  // One byte over the limit gives nullopt from both readers, just as a directory does.
  EXPECT_EQ(TryReadFileBytes(folder.Local(L"over.bin")), std::nullopt);
  EXPECT_EQ(TryReadFileBytes(folder.Local(L"folder")), std::nullopt);
  EXPECT_EQ(TryReadTextFile(folder.Local(L"over.bin")), std::nullopt);
  EXPECT_EQ(TryReadTextFile(folder.Local(L"folder")), std::nullopt);
  EXPECT_EQ(TryReadTextFile(folder.Local(L"missing.txt")), std::nullopt);
  EXPECT_EQ(TryReadTextFile(""), std::nullopt);
  // ReadTextFile turns failure into "", so only TryReadTextFile tells a missing file from an empty
  // one.
  EXPECT_EQ(ReadTextFile(folder.Local(L"missing.txt")), "");
}

TEST_F(Win32Files, ExistsForFilesAndFolders) {
  WriteWide(folder.Wide(L"file.txt"), "x");
  CreateDirectoryW(folder.Wide(L"folder").c_str(), nullptr);
  EXPECT_TRUE(FileExists(folder.Local(L"file.txt")));
  // A directory counts as existing; an empty name does not.
  EXPECT_TRUE(FileExists(folder.Local(L"folder")));
  EXPECT_FALSE(FileExists(folder.Local(L"missing.txt")));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(Win32Files, LocalTextNamesAreTheirChineseNames) {
  const std::string name = folder.Local(L"") + Local("翻译结果.txt");
  ASSERT_TRUE(WriteBytesFile(name, Local("结果")));
  EXPECT_EQ(ReadWide(folder.Wide(L"翻译结果.txt")), Local("结果"));
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(ReadTextFile(name), Local("结果"));
}

// 한국 is not in GBK: the dialog hands the name out as "??.txt", and the
// toolkit keeps the real path behind it. A '?' anywhere else is no name.
TEST_F(Win32Files, ANameFromADialogStandsForTheFileChosen) {
  WriteWide(folder.Wide(L"한국.txt"), "korean");
  const std::string handedOut = folder.Local(L"한국.txt");
  ASSERT_EQ(handedOut, folder.Local(L"") + "??.txt");
  // Ties the exact handed-out string to the real wide path, as a file dialog's choice would be.
  win32::RememberChosenPath(handedOut, folder.Wide(L"한국.txt"));

  EXPECT_TRUE(FileExists(handedOut));
  EXPECT_EQ(ReadTextFile(handedOut), "korean");
  ASSERT_TRUE(WriteBytesFile(handedOut, "replaced"));
  EXPECT_EQ(ReadWide(folder.Wide(L"한국.txt")), "replaced");

  const std::string lookAlike = folder.Local(L"") + "?x.txt";
  EXPECT_FALSE(FileExists(lookAlike));
  EXPECT_FALSE(WriteBytesFile(lookAlike, "lost"));
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"한국.txt"});
}

TEST_F(Win32Files, WritingReplacesTheWholeContentOrCreatesTheFile) {
  WriteWide(folder.Wide(L"old.txt"), "a much longer old content");
  struct Case {
    const wchar_t* name;
    std::string bytes;
  } cases[] = {
      {L"old.txt", "short"},
      {L"new.txt", std::string("with\0zero", 9)},
      {L"empty.txt", ""},
  };
  // old.txt must hold only "short", with nothing of the longer old content after it. new.txt keeps
  // all 9 bytes, the zero included. empty.txt is created with zero bytes.
  for (const Case& c : cases) {
    EXPECT_TRUE(WriteBytesFile(folder.Local(c.name), c.bytes)) << folder.Local(c.name);
    EXPECT_EQ(ReadWide(folder.Wide(c.name)), c.bytes) << folder.Local(c.name);
  }
  // No temporary file is left behind.
  std::vector<std::wstring> names = folder.Names();
  // Sorted, so the check does not rely on the order Names gives.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"empty.txt", L"new.txt", L"old.txt"}));
}

TEST_F(Win32Files, AFailedWriteLeavesTheFileAsItWas) {
  WriteWide(folder.Wide(L"readonly.txt"), "read-only");
  SetFileAttributesW(folder.Wide(L"readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  WriteWide(folder.Wide(L"locked.txt"), "locked");
  CreateDirectoryW(folder.Wide(L"folder").c_str(), nullptr);
  // Another program has the file open and shares it for reading only.
  HANDLE holder = CreateFileW(folder.Wide(L"locked.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  // In order: read-only attribute, file held open, a directory, a missing parent folder, and an
  // empty name. Each must fail.
  EXPECT_FALSE(WriteBytesFile(folder.Local(L"readonly.txt"), "new"));
  EXPECT_FALSE(WriteBytesFile(folder.Local(L"locked.txt"), "new"));
  EXPECT_FALSE(WriteBytesFile(folder.Local(L"folder"), "new"));
  EXPECT_FALSE(WriteBytesFile(folder.Local(L"missing\\file.txt"), "new"));
  EXPECT_FALSE(WriteBytesFile("", "new"));
  // Closed only after the writes, so the lock is in force for all of them.
  CloseHandle(holder);

  EXPECT_EQ(ReadWide(folder.Wide(L"readonly.txt")), "read-only");
  EXPECT_EQ(ReadWide(folder.Wide(L"locked.txt")), "locked");
  EXPECT_EQ(GetFileAttributesW(folder.Wide(L"folder").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            DWORD{FILE_ATTRIBUTE_DIRECTORY});
  // readonly.txt, locked.txt and folder: these three names only.
  EXPECT_EQ(folder.Names().size(), 3u);  // nothing left behind
}

}  // namespace
}  // namespace kestara
