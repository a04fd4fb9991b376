// Import (chosen in the file dialog or dropped on the window) and save with
// file names of any script, the encodings files are imported in, and what
// the user is told when a file cannot be read or written.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <memory>

#include "tests/app/app_fixture.h"
#include "tests/support/drop_events.h"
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

// The two ways to import a file: 导入 and the file chosen in its dialog,
// or the file dropped on a control of the main window.
enum class Route { Dialog, Drop };

void Import(Route route, const QString& path, const char* dropOn = main_window::kSourceBox) {
  if (route == Route::Dialog) {
    ChooseInNextFileDialog(path);
    ClickOn(M(main_window::kImportButton));
    return;
  }
  EXPECT_TRUE(DropOn(WidgetOf(M(dropOn)), *FilesData({path})).dropped) << dropOn;
  // The handler runs from the event loop, once the drop has been answered.
  QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

const char* RouteName(Route route) { return route == Route::Dialog ? "dialog" : "drop"; }

const char* const kNames[] = {"한국.txt", "jörg/notes.txt", "ñandú ßøłå ç.txt", "😀 中文.txt"};

TEST(FileCommands, ImportReadsTheChosenFileNotItsLookAlike) {
  LoadMainWindowAndWait();
  for (Route route : {Route::Dialog, Route::Drop}) {
    for (const char* name : kNames) {
      const std::string what = std::string(name) + " by " + RouteName(route);
      const QString chosen = Here(name);
      Put(chosen, QByteArray::fromStdString(Local("所选文件")));
      Put(LookAlike(chosen), "look-alike");
      SetProp(M(main_window::kSourceBox), Prop::Text, "typed");
      Import(route, chosen);
      EXPECT_EQ(TextOf(M(main_window::kSourceBox)), Local("所选文件")) << what;
      EXPECT_FALSE(IsFormLoaded(kMessageBox)) << what;
    }
  }
}

// The encodings editors save in; the file with a zero byte is read as
// before, up to that byte.
TEST(FileCommands, ImportReadsEachFileInTheEncodingItWasSavedIn) {
  const QString hello = QString::fromUtf8("你好，世界。这是一个测试。");
  auto utf16 = [&hello](bool bigEndian) {
    QByteArray bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const QChar c : hello) {
      const char high = static_cast<char>(c.unicode() >> 8);
      const char low = static_cast<char>(c.unicode() & 0xFF);
      bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
  };
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"utf8.txt", hello.toUtf8()},
      {"utf8-mark.txt", "\xEF\xBB\xBF" + hello.toUtf8()},
      {"utf16le.txt", utf16(false)},
      {"utf16be.txt", utf16(true)},
      {"gbk.txt", QByteArray::fromStdString(Local("你好，世界。这是一个测试。") + std::string("\0tail", 5))},
  };
  LoadMainWindowAndWait();
  for (Route route : {Route::Dialog, Route::Drop}) {
    for (const auto& file : files) {
      const std::string what = std::string(file.name) + " by " + RouteName(route);
      Put(Here(file.name), file.bytes);
      SetProp(M(main_window::kSourceBox), Prop::Text, "typed");
      Import(route, Here(file.name));
      EXPECT_EQ(TextOf(M(main_window::kSourceBox)), Local("你好，世界。这是一个测试。")) << what;
      EXPECT_FALSE(IsFormLoaded(kMessageBox)) << what;
    }
  }
}

// Wherever the file lands (an edit box too, which does not take its
// address as text), it replaces the source; of several, the first counts.
TEST(FileCommands, AFileDroppedAnywhereOnTheMainWindowIsImported) {
  LoadMainWindowAndWait();
  Put(Here("first.txt"), "first file");
  Put(Here("second.txt"), "second file");
  using namespace main_window;
  for (const char* target : {kSourceBox, kResultBox, kTranslateButton, kSourceCaption, ""}) {
    SetProp(M(kSourceBox), Prop::Text, "typed");
    SetProp(M(kResultBox), Prop::Text, "result");
    EXPECT_TRUE(DropOn(WidgetOf(M(target)), *FilesData({Here("first.txt"), Here("second.txt")})).dropped) << target;
    EXPECT_TRUE(QTest::qWaitFor([] { return TextOf(M(kSourceBox)) == "first file"; }, 2000)) << target;
    EXPECT_EQ(TextOf(M(kResultBox)), "result") << target;
    EXPECT_FALSE(IsFormLoaded(kMessageBox)) << target;
  }
}

TEST(FileCommands, TextDroppedOnTheSourceBoxIsInsertedAsTyped) {
  LoadMainWindowAndWait();
  SetProp(M(main_window::kSourceBox), Prop::Text, "");
  EXPECT_TRUE(DropOn(WidgetOf(M(main_window::kSourceBox)), *TextData(QString::fromUtf8("拖进来的文字"))).dropped);
  EXPECT_EQ(TextOf(M(main_window::kSourceBox)), Local("拖进来的文字"));
  QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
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

// A drop, unlike the dialog, can bring a folder; it fails as 导入 does.
TEST(FileCommands, ADroppedFileThatCannotBeImportedKeepsTheSourceAndSaysSo) {
  LoadMainWindowAndWait();
  fs::create_directory("folder");
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  Put(Here("huge.txt"), "text");
  fs::resize_file("huge.txt", kTextFileLimit + 1);  // sparse
  for (const QString& path : {Here("folder"), Here("pipe"), QStringLiteral("/dev/zero"), Here("huge.txt")}) {
    const std::string what = path.toStdString();
    SetProp(M(main_window::kSourceBox), Prop::Text, Local("用户输入的原文"));
    Import(Route::Drop, path);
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
