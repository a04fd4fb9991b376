// Whole-file reading and writing and the file-existence test, on real
// files in temporary directories.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/file_system.h"
#include "toolkit/toolkit.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Writes the bytes exactly as given and truncates any old content, so tests can set up files
// without using the code under test.
void WriteRaw(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Reads every byte back, zeros included, so results are checked without using the code under test.
std::string ReadRaw(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh directory that is also the working directory while the test runs.
class FilesTest : public ::testing::Test {
 protected:
  // mkdtemp fills in the X's in place with a unique suffix; the test then runs inside that
  // directory so that relative names land there.
  void SetUp() override {
    char pattern[] = "/tmp/kestara-files.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  // The working directory is restored before removal, and owner permissions are added back because
  // tests that narrow the directory's own mode, such as 0711, would stop remove_all; errors are
  // ignored so that cleanup never fails a test.
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }

  fs::path dir_;
  fs::path previous_;
};

// --- ReadTextFile ---

struct ReadCase {
  const char* what;
  std::string content;
  std::string expected;
};

class ReadTextFileContent : public FilesTest, public ::testing::WithParamInterface<ReadCase> {};

// ReadTextFile returns the bytes before the first zero byte or 0x1A, whichever comes first.
TEST_P(ReadTextFileContent, StopsAtZeroOrEndOfFileMark) {
  WriteRaw("input.txt", GetParam().content);
  EXPECT_EQ(ReadTextFile("input.txt"), GetParam().expected) << GetParam().what;
}

// The cases cover each stop byte, their order, a stop at offset 0, an empty file, high bytes kept
// unchanged, and a stop after 300000 bytes; names use the index because gtest names cannot hold
// the descriptions' spaces.
INSTANTIATE_TEST_SUITE_P(Contents, ReadTextFileContent,
                         ::testing::Values(ReadCase{"plain with line breaks", "one\r\ntwo\n\tthree",
                                                    "one\r\ntwo\n\tthree"},
                                           ReadCase{"zero byte", "abc\0def"s, "abc"},
                                           ReadCase{"0x1A byte",
                                                    "abc\x1A"
                                                    "def",
                                                    "abc"},
                                           ReadCase{"0x1A before zero",
                                                    "ab\x1A"
                                                    "c\0d"s,
                                                    "ab"},
                                           ReadCase{"zero at the start", "\0abc"s, ""}, ReadCase{"empty file", "", ""},
                                           ReadCase{"local text is kept byte for byte", Local("翻译结果") + "\xFF\x80",
                                                    Local("翻译结果") + "\xFF\x80"},
                                           ReadCase{"large file",
                                                    std::string(300000, 'x') + "\x1A"
                                                                               "tail",
                                                    std::string(300000, 'x')}),
                         [](const auto& test) { return "Case" + std::to_string(test.index); });

TEST_F(FilesTest, ReadTextFileGivesNothingForWhatIsNoReadableFile) {
  // If ReadTextFile blocked on this FIFO, the test would hang rather than fail.
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);  // opening it for reading would block
  fs::create_directory("folder");
  fs::create_symlink("nowhere", "dangling");
  // Each name, including the empty one, gives empty text.
  for (const std::string name : {"missing.txt", "folder", "pipe", "dangling", ""}) {
    EXPECT_EQ(ReadTextFile(name), "") << name;
  }
}

TEST_F(FilesTest, ReadTextFileFindsNamesInLocalText) {
  // The name on disk is UTF-8 while ReadTextFile gets local bytes, so it must convert both
  // relative and absolute names.
  WriteRaw(dir_ / "翻译结果.txt", "content");  // the file system holds UTF-8 names
  EXPECT_EQ(ReadTextFile(Local("翻译结果.txt")), "content");
  EXPECT_EQ(ReadTextFile(dir_.string() + "/" + Local("翻译结果.txt")), "content");
}

TEST_F(FilesTest, ReadTextFileOpensReadOnly) {
  WriteRaw("locked.txt", "read me");
  // With read permission only, an open for writing fails for any user but root.
  fs::permissions("locked.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(ReadTextFile("locked.txt"), "read me");
  if (!IsRoot()) {
    return;  // the permission alone already refuses a write open
  }
  // Root may write to any file unless its file system is read-only.
  fs::create_directory("ro");
  WriteRaw("ro/inside.txt", "still readable");
  // Binding the directory onto itself and remounting it read-only makes write opens fail even for
  // root.
  Mount bind(dir_ / "ro", dir_ / "ro", nullptr, MS_BIND, nullptr);
  if (!bind.MakeReadOnly()) {
    GTEST_SKIP() << "cannot make a read-only bind mount here";
  }
  EXPECT_EQ(ReadTextFile("ro/inside.txt"), "still readable");
}

// Sparse: any size costs no disk space.
void MakeFileOfSize(const fs::path& path, std::uintmax_t size, const std::string& start = {}) {
  // resize_file extends the file with a hole, so everything after start reads as zero bytes.
  WriteRaw(path, start);
  fs::resize_file(path, size);
}

// Every such entry gives no value at all, also where the old interface
// gave the same empty text as an empty file.
TEST_F(FilesTest, TryReadTextFileGivesNoValueForWhatCannotBeRead) {
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  fs::create_directory("folder");
  fs::create_symlink("nowhere", "dangling");
  fs::create_symlink("/dev/zero", "endless");
  // 400u << 20 is 400 MiB.
  MakeFileOfSize("huge.txt", 400u << 20, "text");
  // One byte over the limit is enough to be refused.
  MakeFileOfSize("just-over.txt", kTextFileLimit + 1, "text");
  const std::string refused[] = {
      "missing.txt",    "folder", "pipe", "dangling", "",
      "/dev/zero",  // endless devices are never opened
      "/dev/urandom",
      "endless",         // nor through a link
      "/proc/self/mem",  // a regular entry whose read fails (nothing is mapped at 0)
      "huge.txt",        // hundreds of MB: refused before a byte is read
      "just-over.txt",
  };
  for (const std::string& name : refused) {
    EXPECT_EQ(TryReadTextFile(name), std::nullopt) << name;
    // ReadTextFile cannot tell these apart from an empty file and gives empty text.
    EXPECT_EQ(ReadTextFile(name), "") << name;
  }
  WriteRaw("empty.txt", "");
  // An empty file, unlike the refused entries, gives an engaged optional holding empty text.
  EXPECT_EQ(TryReadTextFile("empty.txt"), std::optional<std::string>(""));
}

TEST_F(FilesTest, TryReadTextFileReadsAFileOfExactlyTheLimit) {
  MakeFileOfSize("full.txt", kTextFileLimit, "head");
  // A file of exactly the limit is accepted, and the zero bytes of its sparse tail end the text
  // after head.
  EXPECT_EQ(TryReadTextFile("full.txt"), std::optional<std::string>("head"));
}

// The same files, their bytes as they are: zeros, 0x1A and all.
TEST_F(FilesTest, TryReadFileBytesGivesEveryByteWithinTheSameLimits) {
  // A byte order mark, a zero and 0x1A: ReadTextFile would stop at either of the last two.
  const std::string bytes = "\xFF\xFE"
                            "a\0b\x1A"
                            "c"s;
  WriteRaw("utf16.txt", bytes);
  EXPECT_EQ(TryReadFileBytes("utf16.txt"), std::optional<std::string>(bytes));
  MakeFileOfSize("full.txt", kTextFileLimit, "head");
  // Byte reading keeps the sparse zeros, so the full limit's worth of bytes comes back.
  EXPECT_EQ(TryReadFileBytes("full.txt").value_or("").size(), kTextFileLimit);
  MakeFileOfSize("just-over.txt", kTextFileLimit + 1, "text");
  fs::create_directory("folder");
  // The limits match TryReadTextFile: one byte over, a directory, an endless device, a missing
  // name and an empty name.
  for (const std::string name : {"just-over.txt", "folder", "/dev/zero", "missing.txt", ""}) {
    EXPECT_EQ(TryReadFileBytes(name), std::nullopt) << name;
  }
}

TEST_F(FilesTest, TryReadTextFileGivesNoValueForAFileWeMayNotRead) {
  WriteRaw("secret.txt", "secret");
  fs::permissions("secret.txt", fs::perms::none);
  // 0711 lets other users pass through the directory without listing it.
  fs::permissions(dir_, fs::perms(0711));  // the file can be reached, not read
  AsNobody nobody;
  // The read runs while nobody is in scope, so the file's empty mode applies to it.
  EXPECT_EQ(TryReadTextFile("secret.txt"), std::nullopt);
}

// --- FileExists ---

TEST_F(FilesTest, FileExistsForEveryKindOfEntry) {
  WriteRaw("file.txt", "x");
  // The file is created under its UTF-8 name and looked up below by local bytes.
  WriteRaw(dir_ / "标记.ini", "");
  fs::create_directory("folder");
  fs::create_symlink("nowhere", "dangling");
  const struct {
    std::string name;
    bool exists;
  } cases[] = {
      {"file.txt", true},     {"folder", true},          {"dangling", true}, {Local("标记.ini"), true},
      {"missing.txt", false}, {"folder/missing", false}, {"", false},        {(dir_ / "file.txt").string(), true},
  };
  for (const auto& c : cases) {
    // A dangling link counts as existing, so FileExists looks at the entry itself and not its
    // target.
    EXPECT_EQ(FileExists(c.name), c.exists) << c.name;
  }
}

// --- WriteBytesFile ---

struct WriteCase {
  const char* what;
  // When set, out.bin is created with old before the write.
  bool existing;
  std::string old;
  std::string bytes;
};

class WriteBytesFileContent : public FilesTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteBytesFileContent, LeavesExactlyTheBytes) {
  const WriteCase& c = GetParam();
  if (c.existing) {
    WriteRaw("out.bin", c.old);
  }
  EXPECT_TRUE(WriteBytesFile("out.bin", c.bytes)) << c.what;
  EXPECT_EQ(ReadRaw("out.bin"), c.bytes) << c.what;
  // Nothing is left behind beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << c.what;
}

// The cases create a new file, write embedded zeros, shrink, grow and empty an existing file, and
// write local bytes.
INSTANTIATE_TEST_SUITE_P(
    Contents, WriteBytesFileContent,
    ::testing::Values(WriteCase{"new file", false, "", "hello"},
                      WriteCase{"zero bytes inside", false, "", "a\0b\0\x1A"s},
                      WriteCase{"shorter than the old content", true, std::string(5000, 'o'), "new"},
                      WriteCase{"longer than the old content", true, "old", std::string(70000, 'n')},
                      WriteCase{"empty replaces content", true, "old content", ""},
                      WriteCase{"local text bytes", true, "x", Local("译文\r\n第二行")}),
    [](const auto& test) { return "Case" + std::to_string(test.index); });

TEST_F(FilesTest, WriteBytesFileTakesLocalTextNamesAndKeepsPermissions) {
  WriteRaw(dir_ / "翻译结果", "old");
  fs::permissions(dir_ / "翻译结果", fs::perms(0640));
  EXPECT_TRUE(WriteBytesFile(Local("翻译结果"), "new"));
  EXPECT_EQ(ReadRaw(dir_ / "翻译结果"), "new");
  // Only the permission bits are compared; 0640 must survive the write.
  EXPECT_EQ(fs::status(dir_ / "翻译结果").permissions() & fs::perms::all, fs::perms(0640));
}

TEST_F(FilesTest, WriteBytesFileKeepsTheOwner) {
  if (!IsRoot()) {
    GTEST_SKIP() << "giving a file to another user needs root";
  }
  WriteRaw("theirs.txt", "old");
  // Handing the file to uid and gid 65534 means a replacement file created by root would show a
  // different owner.
  ASSERT_EQ(::chown("theirs.txt", 65534, 65534), 0);
  fs::permissions("theirs.txt", fs::perms(0660));
  EXPECT_TRUE(WriteBytesFile("theirs.txt", "new"));
  struct stat entry {};
  ASSERT_EQ(::stat("theirs.txt", &entry), 0);
  EXPECT_EQ(entry.st_uid, 65534u);
  EXPECT_EQ(entry.st_gid, 65534u);
  // Masking with 07777 compares the setuid, setgid, sticky and permission bits.
  EXPECT_EQ(entry.st_mode & 07777, 0660u);
  EXPECT_EQ(ReadRaw("theirs.txt"), "new");
}

// An access control list granting "nobody" reading, in the kernel's
// attribute format: version 2, then (tag, permissions, id) entries.
std::string AclGrantingNobodyRead() {
  // Each field is appended from its raw memory, so it is in host byte order.
  std::string acl;
  auto put32 = [&acl](std::uint32_t v) { acl.append(reinterpret_cast<const char*>(&v), 4); };
  auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    acl.append(reinterpret_cast<const char*>(&tag), 2);
    acl.append(reinterpret_cast<const char*>(&perm), 2);
    put32(id);
  };
  put32(2);
  entry(0x01, 6, ~0u);    // owner rw
  entry(0x02, 4, 65534);  // nobody r
  entry(0x04, 4, ~0u);    // group r
  entry(0x10, 4, ~0u);    // mask r
  entry(0x20, 0, ~0u);    // others none
  return acl;
}

// Reads one attribute of up to 256 bytes; a missing attribute or any error gives "(none)", so a
// comparison simply fails.
std::string Attribute(const char* path, const char* name) {
  std::string value(256, '\0');
  const ssize_t got = ::getxattr(path, name, value.data(), value.size());
  return got < 0 ? std::string("(none)") : value.substr(0, static_cast<std::size_t>(got));
}

TEST_F(FilesTest, WriteBytesFileKeepsExtendedAttributesAndAccessLists) {
  WriteRaw("listed.txt", "old");
  // user. attributes need file system support, so the test skips where they are refused.
  if (::setxattr("listed.txt", "user.kestara", "kept", 4, 0) != 0) {
    GTEST_SKIP() << "this file system takes no extended attributes";
  }
  const std::string acl = AclGrantingNobodyRead();
  // The access list is optional: without support only the user attribute is checked.
  const bool withAcl = ::setxattr("listed.txt", "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
  EXPECT_TRUE(WriteBytesFile("listed.txt", "new"));
  EXPECT_EQ(ReadRaw("listed.txt"), "new");
  EXPECT_EQ(Attribute("listed.txt", "user.kestara"), "kept");
  if (withAcl) {
    EXPECT_EQ(Attribute("listed.txt", "system.posix_acl_access"), acl);
  }
}

TEST_F(FilesTest, WriteBytesFileRefusesWhatIsNoPlainFile) {
  fs::create_directory("folder");
  WriteRaw("folder/inside", "kept");
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);  // opening it for writing would block
  EXPECT_FALSE(WriteBytesFile("folder", "x"));
  EXPECT_FALSE(WriteBytesFile("pipe", "x"));
  EXPECT_FALSE(WriteBytesFile("missing-dir/out.txt", "x"));
  EXPECT_FALSE(WriteBytesFile("", "x"));
  // Each refused target is left as it was: the directory and its file, the FIFO, and no created
  // parent directory.
  EXPECT_TRUE(fs::is_directory("folder"));
  EXPECT_EQ(ReadRaw("folder/inside"), "kept");
  EXPECT_TRUE(fs::is_fifo("pipe"));
  EXPECT_FALSE(fs::exists("missing-dir"));
}

// Limits the size of any file this process writes (root included), with
// the signal that would kill it ignored, so that writes fail with EFBIG.
class FileSizeLimit {
 public:
  // The old limit is kept for restoring; with SIGXFSZ ignored, exceeding the limit makes write
  // fail with EFBIG instead of ending the process. Only the soft limit changes.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // Restores the limit first and the signal handler after it, so the ignored signal covers every
  // write under the limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit previous_{};
  sighandler_t previousHandler_ = SIG_DFL;
  bool ok_ = false;
};

TEST_F(FilesTest, FailedWriteKeepsTheOldContent) {
  const std::string old = "the old content, which must survive";
  WriteRaw("keep.txt", old);
  {
    // With a 4096-byte cap the 200000-byte write cannot finish.
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.ok());
    EXPECT_FALSE(WriteBytesFile("keep.txt", std::string(200000, 'n')));
  }
  EXPECT_EQ(ReadRaw("keep.txt"), old);
  // No temporary file may remain after the failure.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, FullDiskKeepsTheOldContent) {
  if (!IsRoot()) {
    GTEST_SKIP() << "mounting a small file system needs root";
  }
  fs::create_directory("disk");
  // A 64k tmpfs, so the test can fill the disk with a few tens of KB.
  Mount disk("tmpfs", dir_ / "disk", "tmpfs", 0, "size=64k");
  if (!disk.ok()) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  const std::string old(20000, 'o');
  WriteRaw("disk/keep.txt", old);
  // 20000 bytes in use: a second copy of 50000 does not fit beside them.
  EXPECT_FALSE(WriteBytesFile("disk/keep.txt", std::string(50000, 'n')));
  EXPECT_EQ(ReadRaw("disk/keep.txt"), old);
  // Only the original file remains, with no partial copy beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "disk"), fs::directory_iterator()), 1);
  // What fits is written.
  EXPECT_TRUE(WriteBytesFile("disk/keep.txt", std::string(30000, 'n')));
  EXPECT_EQ(ReadRaw("disk/keep.txt"), std::string(30000, 'n'));
}

// A directory that takes no new entry while one file in it stays
// writable. Root ignores permissions, so for root the directory is a
// read-only bind mount and the file a writable bind mount over it.
TEST_F(FilesTest, UnwritableDirectoryWritesTheFileInPlace) {
  fs::create_directory("locked");
  WriteRaw("locked/target.txt", "old old old");
  WriteRaw("locked/other.txt", "other");
  WriteRaw("backing.txt", "old old old");
  fs::path target = dir_ / "locked/target.txt";
  fs::path written = target;
  std::unique_ptr<Mount> bind;
  std::unique_ptr<Mount> fileBind;
  if (IsRoot()) {
    bind = std::make_unique<Mount>(dir_ / "locked", dir_ / "locked", nullptr, MS_BIND, nullptr);
    if (!bind->MakeReadOnly()) {
      GTEST_SKIP() << "cannot make a read-only bind mount here";
    }
    fileBind = std::make_unique<Mount>(dir_ / "backing.txt", target, nullptr, MS_BIND, nullptr);
    ASSERT_TRUE(fileBind->ok());
    written = dir_ / "backing.txt";
  } else {
    fs::permissions(dir_ / "locked", fs::perms(0555));
  }
  // The directory takes no new entry, so the bytes must go into the existing file rather than
  // through a new one.
  EXPECT_TRUE(WriteBytesFile("locked/target.txt", "new"));
  // For root the bytes land in backing.txt, the file bound over the target.
  EXPECT_EQ(ReadRaw(written), "new");
  // A file that is not there cannot be created, and one that cannot be
  // written either keeps its content.
  EXPECT_FALSE(WriteBytesFile("locked/new.txt", "x"));
  EXPECT_FALSE(fs::exists(dir_ / "locked/new.txt"));
  if (!IsRoot()) {
    fs::permissions(dir_ / "locked/other.txt", fs::perms(0444));
  }
  EXPECT_FALSE(WriteBytesFile("locked/other.txt", "x"));
  EXPECT_EQ(ReadRaw(dir_ / "locked/other.txt"), "other");
}

TEST_F(FilesTest, FullDiskRefusesEvenAFewBytesAndKeepsTheOldContent) {
  if (!IsRoot()) {
    GTEST_SKIP() << "mounting a small file system needs root";
  }
  fs::create_directory("disk");
  Mount disk("tmpfs", dir_ / "disk", "tmpfs", 0, "size=64k");
  if (!disk.ok()) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  WriteRaw("disk/keep.txt", "old content");
  FillUp(dir_ / "disk/filler");
  // With the filler written, even three bytes are refused, whether they go to the existing file or
  // to a new one.
  EXPECT_FALSE(WriteBytesFile("disk/keep.txt", "new"));
  EXPECT_FALSE(WriteBytesFile("disk/new.txt", "new"));
  EXPECT_EQ(ReadRaw("disk/keep.txt"), "old content");
  // Only keep.txt and the filler remain: no new.txt and no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "disk"), fs::directory_iterator()), 2);
  // Removing the filler frees room, and the same write then succeeds.
  fs::remove(dir_ / "disk/filler");
  EXPECT_TRUE(WriteBytesFile("disk/keep.txt", "new"));
  EXPECT_EQ(ReadRaw("disk/keep.txt"), "new");
}

// A file system with room for no second file: the file is written in
// place, which must not give up the old content either.
class InPlaceDisk : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    if (!IsRoot()) {
      GTEST_SKIP() << "mounting a small file system needs root";
    }
    fs::create_directory("disk");
    // The inode limit keeps a second file from being created; the 64k size limit still applies to
    // the write in place.
    disk_ = std::make_unique<Mount>("tmpfs", dir_ / "disk", "tmpfs", 0, "size=64k,nr_inodes=2");
    if (!disk_->ok()) {
      GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    WriteRaw("disk/keep.txt", old_);
    ASSERT_EQ(ReadRaw("disk/keep.txt"), old_);
  }
  void TearDown() override {
    disk_.reset();
    FilesTest::TearDown();
  }

  // 3003 bytes ending in end, so a truncated or partly overwritten file would not match.
  const std::string old_ = std::string(3000, 'o') + "end";
  std::unique_ptr<Mount> disk_;
};

TEST_F(InPlaceDisk, TooLargeForTheDiskKeepsTheOldContent) {
  // 100000 bytes exceed the 64k disk.
  EXPECT_FALSE(WriteBytesFile("disk/keep.txt", std::string(100000, 'n')));
  EXPECT_EQ(ReadRaw("disk/keep.txt"), old_);
  // Writing the short text after the long one checks that writing in place also truncates.
  for (const std::string& fits : {std::string(50000, 'n'), std::string("short")}) {
    EXPECT_TRUE(WriteBytesFile("disk/keep.txt", fits));
    EXPECT_EQ(ReadRaw("disk/keep.txt"), fits);
  }
}

// Space can be reserved, but the size limit only shows when the writing
// is under way: what was overwritten is put back.
TEST_F(InPlaceDisk, AWriteFailingHalfwayPutsTheOldContentBack) {
  {
    // The 8192-byte cap lets the write overwrite part of the old bytes before the 30000-byte write
    // fails.
    FileSizeLimit limit(8192);
    ASSERT_TRUE(limit.ok());
    EXPECT_FALSE(WriteBytesFile("disk/keep.txt", std::string(30000, 'n')));
  }
  EXPECT_EQ(ReadRaw("disk/keep.txt"), old_);
}

TEST_F(FilesTest, WriteBytesFileRefusesAFileOrFolderWeMayNotWrite) {
  // The test directory lets any user create and rename entries, so the refusal below must come
  // from the file's own mode.
  fs::permissions(dir_, fs::perms(0777));  // the folder itself would let a rename replace the file
  WriteRaw("read-only.txt", "kept");
  fs::permissions("read-only.txt", fs::perms(0444));
  fs::create_directory("closed");
  fs::permissions("closed", fs::perms(0555));
  AsNobody nobody;
  // Running as nobody, the 0444 file and the 0555 folder both refuse the write.
  EXPECT_FALSE(WriteBytesFile("read-only.txt", "x"));
  EXPECT_FALSE(WriteBytesFile("closed/new.txt", "x"));
  EXPECT_EQ(ReadRaw("read-only.txt"), "kept");
  EXPECT_FALSE(fs::exists("closed/new.txt"));
}

TEST_F(FilesTest, WritingThroughALinkWritesItsTargetAndKeepsTheLink) {
  fs::create_directory("real");
  WriteRaw("real/target.txt", "old");
  fs::permissions("real/target.txt", fs::perms(0604));
  fs::create_symlink("real/target.txt", "link");
  fs::create_symlink("link", "link-to-link");
  fs::create_symlink((dir_ / "real/absent.txt").string(), "dangling");
  const struct {
    const char* name;
    fs::path target;
  } cases[] = {{"link", "real/target.txt"}, {"link-to-link", "real/target.txt"}, {"dangling", "real/absent.txt"}};
  for (const auto& c : cases) {
    const std::string bytes = std::string("through ") + c.name;
    EXPECT_TRUE(WriteBytesFile(c.name, bytes)) << c.name;
    EXPECT_TRUE(fs::is_symlink(c.name)) << c.name;
    EXPECT_EQ(ReadRaw(c.target), bytes) << c.name;
  }
  // The target's 0604 permissions survive writing through the links.
  EXPECT_EQ(fs::status("real/target.txt").permissions() & fs::perms::all, fs::perms(0604));
  // real holds target.txt and the newly created absent.txt, with no temporary file left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 2);
  fs::create_symlink("loop-b", "loop-a");
  fs::create_symlink("loop-a", "loop-b");
  // Two links that point at each other never resolve, so the write must fail rather than loop.
  EXPECT_FALSE(WriteBytesFile("loop-a", "x"));
}

}  // namespace
}  // namespace kestara::test
