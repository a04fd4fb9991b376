// Import and save with file names of any script, and what the user is
// told when a file cannot be read or written.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <memory>

#include "tests/app/app_fixture.h"
#include "tests/support/file_system.h"
#include "toolkit/qt/qt_text.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

namespace fs = std::filesystem;

const char* const kImportFailed = "Hi,亲爱的网友:貌似这个文件读不出来呀!\r\n\r\n只能导入16MB以内的普通文本文件哦。";
const char* const kSaveFailed = "Hi,亲爱的网友:貌似文件没能保存下来呀!\r\n\r\n看看文件夹能不能写入、磁盘是不是满了?";

QString Here(const char* utf8) { return QDir::current().filePath(QString::fromUtf8(utf8)); }

void Put(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The same path with every character local text lacks as '?'.
QString LookAlike(const QString& path) { return ToQt(FromQt(path)); }

// The message box as a file problem leaves it: it stays until closed.
void ExpectTheMessage(const char* utf8Message, const std::string& what) {
  ASSERT_TRUE(QTest::qWaitFor([] { return IsFormLoaded(kMessageBox); }, 2000)) << what;
  EXPECT_EQ(TextOf(B(message_box::kText)), Local(utf8Message)) << what;
  EXPECT_EQ(TextOf(B(message_box::kTitle)), Local(" 出错啦")) << what;
  EXPECT_EQ(GetProp(B(message_box::kCloseTimer), Prop::TimerPeriod).Number(), 0) << what;
  DestroyForm(kMessageBox);
  ASSERT_TRUE(QTest::qWaitFor([] { return !IsFormLoaded(kMessageBox); }, 2000)) << what;
}

const char* const kNames[] = {"한국.txt", "jörg/notes.txt", "ñandú ßøłå ç.txt", "😀 中文.txt"};

TEST(FileCommands, ImportReadsTheChosenFileNotItsLookAlike) {
  LoadMainWindowAndWait();
  for (const char* name : kNames) {
    const QString chosen = Here(name);
    Put(chosen, QByteArray::fromStdString(Local("所选文件")));
    Put(LookAlike(chosen), "look-alike");
    SetProp(M(main_window::kSourceBox), Prop::Text, "typed");
    ChooseInNextFileDialog(chosen);
    ClickOn(M(main_window::kImportButton));
    EXPECT_EQ(TextOf(M(main_window::kSourceBox)), Local("所选文件")) << name;
    EXPECT_FALSE(IsFormLoaded(kMessageBox)) << name;
  }
}

TEST(FileCommands, SaveWritesTheChosenFileNotItsLookAlike) {
  LoadMainWindowAndWait();
  for (const char* name : kNames) {
    const QString chosen = Here(name);
    Put(chosen, "old");
    Put(LookAlike(chosen), "look-alike");
    SetProp(M(main_window::kResultBox), Prop::Text, Local("译文"));
    ChooseInNextFileDialog(chosen, /*confirmOverwrite=*/true);
    ClickOn(M(main_window::kSaveButton));
    EXPECT_EQ(Content(chosen), QByteArray::fromStdString(Local("译文"))) << name;
    EXPECT_EQ(Content(LookAlike(chosen)), "look-alike") << name;
    EXPECT_FALSE(IsFormLoaded(kMessageBox)) << name;
  }
}

// The user's text stays where a file cannot be imported, and the user is told.
TEST(FileCommands, FailedImportKeepsTheSourceAndSaysSo) {
  LoadMainWindowAndWait();
  fs::permissions(fs::current_path(), fs::perms(0711));  // files here can be reached by anyone
  Put(Here("vanishing.txt"), "gone before it is read");
  Put(Here("secret.txt"), "not for us");
  fs::permissions("secret.txt", fs::perms::none);
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  Put(Here("huge.txt"), "text");
  fs::resize_file("huge.txt", 400u << 20);  // sparse
  std::unique_ptr<AsNobody> nobody;
  const struct {
    QString path;
    std::function<void()> whenChosen;
  } cases[] = {
      {Here("vanishing.txt"), [] { fs::remove("vanishing.txt"); }},
      {Here("secret.txt"), [&nobody] { nobody = std::make_unique<AsNobody>(); }},
      {Here("pipe"), {}},
      {QStringLiteral("/dev/zero"), {}},
      {Here("huge.txt"), {}},
  };
  for (const auto& c : cases) {
    const std::string what = c.path.toStdString();
    SetProp(M(main_window::kSourceBox), Prop::Text, Local("用户输入的原文"));
    ChooseInNextFileDialog(c.path, true, c.whenChosen);
    ClickOn(M(main_window::kImportButton));
    nobody.reset();
    EXPECT_EQ(TextOf(M(main_window::kSourceBox)), Local("用户输入的原文")) << what;
    ExpectTheMessage(kImportFailed, what);
  }
}

// A save that does not happen is told, and the result stays.
TEST(FileCommands, FailedSaveKeepsTheResultAndSaysSo) {
  LoadMainWindowAndWait();
  fs::permissions(fs::current_path(), fs::perms(0777));  // the folder would let a rename replace a file
  Put(Here("read-only.txt"), "kept");
  fs::permissions("read-only.txt", fs::perms(0444));
  fs::create_directory("closed");
  fs::permissions("closed", fs::perms(0555));
  fs::create_directory("vanishing");
  std::unique_ptr<AsNobody> nobody;
  auto asNobody = [&nobody] { nobody = std::make_unique<AsNobody>(); };
  const struct {
    QString path;
    std::function<void()> whenChosen;
    QByteArray after;
  } cases[] = {
      {Here("read-only.txt"), asNobody, "kept"},
      {Here("closed/new.txt"), asNobody, "(missing)"},
      {Here("vanishing/new.txt"), [] { fs::remove("vanishing"); }, "(missing)"},
  };
  for (const auto& c : cases) {
    const std::string what = c.path.toStdString();
    SetProp(M(main_window::kResultBox), Prop::Text, Local("译文"));
    ChooseInNextFileDialog(c.path, true, c.whenChosen);
    ClickOn(M(main_window::kSaveButton));
    nobody.reset();
    EXPECT_EQ(Content(c.path), c.after) << what;
    EXPECT_EQ(TextOf(M(main_window::kResultBox)), Local("译文")) << what;
    ExpectTheMessage(kSaveFailed, what);
  }
}

TEST(FileCommands, SaveOntoAFullDiskKeepsTheOldFileAndSaysSo) {
  if (!IsRoot()) {
    GTEST_SKIP() << "mounting a small file system needs root";
  }
  fs::create_directory("disk");
  Mount disk("tmpfs", fs::current_path() / "disk", "tmpfs", 0, "size=64k");
  if (!disk.ok()) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  LoadMainWindowAndWait();
  Put(Here("disk/result.txt"), "the old result");
  FillUp(fs::current_path() / "disk/filler");
  SetProp(M(main_window::kResultBox), Prop::Text, Local("新的译文"));
  ChooseInNextFileDialog(Here("disk/result.txt"), /*confirmOverwrite=*/true);
  ClickOn(M(main_window::kSaveButton));
  EXPECT_EQ(Content(Here("disk/result.txt")), "the old result");
  EXPECT_EQ(TextOf(M(main_window::kResultBox)), Local("新的译文"));
  ExpectTheMessage(kSaveFailed, "full disk");
}

}  // namespace
}  // namespace kestara::test
