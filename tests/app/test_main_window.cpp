// Start-up and the main window's editing, file and link commands.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/main_window.h"
#include "app/welcome_text.h"
#include "build_config.h"
#include "tests/app/app_test.h"
#include "toolkit/qt/qt_text.h"
#include "translate/code_page.h"

#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QTimer>

namespace kestara::test {
namespace {

// Writes the bytes unchanged in binary mode; the temporary stream is flushed and closed at the end
// of the statement, before the caller chmods or imports the file.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the working directory, or an empty string when getcwd fails (for example a path longer
// than the 4096-byte buffer), in which case callers' paths such as "/import0.txt" land at the
// root.
std::string Cwd() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

TEST(MainWindow, StartsWithTheWelcomeTextAndFadesIn) {
  MarkNotFirstRun();
  LoadForm(MainWindowForm(), false);
  EXPECT_EQ(TextOf(M("编辑框1")), WelcomeText());
  // The form is loaded without waiting, so the window is caught at the start of its fade: opacity
  // at most 1, then it must reach 255 within five seconds.
  EXPECT_LE(OpacityOf(kMainWindow), 1);
  ASSERT_TRUE(WaitFor([] { return OpacityOf(kMainWindow) == 255; }, 5000));
  EXPECT_TRUE(VisibleOf(M("标签1")));
  EXPECT_FALSE(VisibleOf(M("标签3")));
  EXPECT_FALSE(VisibleOf(M("图片框1")));
}

TEST(MainWindow, WelcomeTextNamesBothHomePages) {
  const std::string text = WelcomeText();
  // rfind with position 0 only matches at the start, so a result of 0 means the welcome text
  // begins with this greeting.
  EXPECT_EQ(text.rfind(Local("欢迎使用Kestara专版智能英汉互译工具\r\n\r\n我们的宗旨：快速、稳定压倒一切\r\n\r\n"), 0), 0u);
  // Both home pages must appear with their labels, in this order and each followed by CRLF line
  // ends.
  EXPECT_NE(text.find(std::string("Kestara:") + kForumHomeUrl + "\r\n\r\nTavrilo:" + kMakerHomeUrl + "\r\n"),
            std::string::npos);
}

TEST(MainWindow, CopyPasteAndClear) {
  LoadMainWindowAndWait();
  const std::string chinese = Local("中文 text");
  SetProp(M("编辑框2"), Prop::Text, chinese);
  ClickOn(M("按钮4"));
  EXPECT_EQ(GetClipboardText(), chinese);

  // Copying an empty result box must also reach the clipboard, replacing the text copied before
  // rather than leaving it.
  SetProp(M("编辑框2"), Prop::Text, "");
  ClickOn(M("按钮4"));
  EXPECT_EQ(GetClipboardText(), "");

  // Paste takes the clipboard text whole, CRLF included; an empty clipboard then empties the
  // source box.
  SetClipboardText(Local("剪贴板\r\nline"));
  ClickOn(M("按钮2"));
  EXPECT_EQ(TextOf(M("编辑框1")), Local("剪贴板\r\nline"));

  SetClipboardText("");
  ClickOn(M("按钮2"));
  EXPECT_EQ(TextOf(M("编辑框1")), "");

  // One click on 按钮3 empties both boxes.
  SetProp(M("编辑框1"), Prop::Text, "a");
  SetProp(M("编辑框2"), Prop::Text, "b");
  ClickOn(M("按钮3"));
  EXPECT_EQ(TextOf(M("编辑框1")), "");
  EXPECT_EQ(TextOf(M("编辑框2")), "");
}

TEST(MainWindow, PasteOfAnImageOnlyClipboardEmptiesTheSource) {
  LoadMainWindowAndWait();
  // The clipboard then holds an image and no text, so paste replaces the welcome text with an
  // empty source instead of keeping it.
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  QApplication::clipboard()->setImage(image);
  ClickOn(M("按钮2"));
  EXPECT_EQ(TextOf(M("编辑框1")), "");
}

struct ImportCase {
  const char* what;
  std::string bytes;
  std::string expected;
  bool readOnly;
};

TEST(MainWindow, ImportReadsRawLocalTextUpToZeroOrEof) {
  const std::vector<ImportCase> cases = {
      {"plain GBK", Local("第一行\r\n第二行"), Local("第一行\r\n第二行"), false},
      {"stops at 0x1A", std::string("before\x1A" "after"), "before", false},
      {"stops at a zero byte", std::string("abc\0def", 7), "abc", false},
      {"UTF-8 stays bytes", "\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD", false},
      {"read-only file", "locked", "locked", true},
  };
  LoadMainWindowAndWait();
  for (size_t i = 0; i < cases.size(); ++i) {
    const ImportCase& c = cases[i];
    // Each case gets its own file name, so the read-only file of the last case is never rewritten
    // by another case.
    const std::string path = Cwd() + "/import" + std::to_string(i) + ".txt";
    WriteFile(path, c.bytes);
    if (c.readOnly) chmod(path.c_str(), 0444);
    // "old" is set before each import, so an import that read nothing shows up as "old" instead of
    // the expected text.
    SetProp(M("编辑框1"), Prop::Text, "old");
    AnswerNextFileDialog(path);
    ClickOn(M("按钮5"));
    EXPECT_EQ(TextOf(M("编辑框1")), c.expected) << c.what;
  }
}

TEST(MainWindow, CancelledImportChangesNothing) {
  LoadMainWindowAndWait();
  SetProp(M("编辑框1"), Prop::Text, "keep");
  // An empty answer stands for a cancelled dialog; the source must keep "keep".
  AnswerNextFileDialog("");
  ClickOn(M("按钮5"));
  EXPECT_EQ(TextOf(M("编辑框1")), "keep");
}

TEST(MainWindow, SaveWritesTheResultBytes) {
  LoadMainWindowAndWait();
  const std::string path = Cwd() + "/" + "result-file";
  SetProp(M("编辑框2"), Prop::Text, Local("译文\r\n第二行"));
  AnswerNextFileDialog(path);
  ClickOn(M("按钮7"));
  EXPECT_EQ(FileBytes(path), Local("译文\r\n第二行"));
  // The dialog control keeps the chosen path after the save.
  EXPECT_EQ(GetProp(M("通用对话框1"), Prop::FileName).Text(), path);

  // An empty result still creates the file, with size 0.
  const std::string empty = Cwd() + "/empty-result";
  SetProp(M("编辑框2"), Prop::Text, "");
  AnswerNextFileDialog(empty);
  ClickOn(M("按钮7"));
  struct stat st {};
  ASSERT_EQ(stat(empty.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
}

TEST(MainWindow, SaveOverAnExistingFileOnlyAfterConfirmation) {
  LoadMainWindowAndWait();
  const std::string path = Cwd() + "/existing.txt";
  WriteFile(path, "old content");
  SetProp(M("编辑框2"), Prop::Text, "new");

  // With the overwrite question answered no, the file keeps its old content; Settle leaves 100 ms
  // for any late write before the check.
  AnswerNextFileDialog(path, /*confirmOverwrite=*/false);
  ClickOn(M("按钮7"));
  Settle(100);
  EXPECT_EQ(FileBytes(path), "old content");

  AnswerNextFileDialog(path, /*confirmOverwrite=*/true);
  ClickOn(M("按钮7"));
  EXPECT_EQ(FileBytes(path), "new");
}

TEST(MainWindow, SaveProposesTheResultNameWithoutExtension) {
  LoadMainWindowAndWait();
  std::string proposed;
  // The file dialog is modal, so ClickOn returns only after it closes; this 10 ms timer runs
  // inside the dialog's event loop, records the proposed file and rejects the dialog so nothing is
  // saved.
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [&proposed, poll] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      const QStringList files = dialog->selectedFiles();
      proposed = files.isEmpty() ? std::string() : FromQt(files.first());
      dialog->reject();
      poll->stop();
    }
  });
  poll->start(10);
  ClickOn(M("按钮7"));
  delete poll;
  // The guard on size keeps substr from throwing when no dialog was seen and proposed stayed
  // empty; otherwise the last 8 bytes of the path must be the proposed name.
  EXPECT_EQ(proposed.substr(proposed.size() >= 8 ? proposed.size() - 8 : 0), Local("翻译结果"));
}

TEST(MainWindow, HomePageButtonsOpenTheMakersPage) {
  LoadMainWindowAndWait();
  // 按钮6 and 图形按钮2 each open the maker's page once and 图形按钮3 opens nothing, so exactly two links
  // are recorded and the window stays loaded.
  ClickOn(M("按钮6"));
  ClickOn(M("图形按钮2"));
  ClickOn(M("图形按钮3"));  // does nothing
  const std::vector<std::string> links = OpenedLinks();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0], kMakerHomeUrl);
  EXPECT_EQ(links[1], kMakerHomeUrl);
  EXPECT_TRUE(IsFormLoaded(kMainWindow));
}

// The exit handler must run exactly once: a second run changes the exit code.
int g_releaseCount = 0;
// The global count makes "released 1" in the expected output prove the first run, and _exit(5) on
// any later run makes ExitedWithCode(0) fail.
void CountingRelease() {
  ReleaseAlertSound();
  if (++g_releaseCount > 1) _exit(5);
  fprintf(stderr, "released %d\n", g_releaseCount);
}

TEST(MainWindowDeathTest, CloseFadesOutAndEndsWithCodeZero) {
  EXPECT_EXIT(
      {
        SetExitHandler(CountingRelease);
        LoadMainWindowAndWait();
        Later(0, [] {
          ClickOn(M("图形按钮1"));
          fprintf(stderr, "after close\n");
        });
        Later(600, [] {
          // Opacity is going down by then.
          fprintf(stderr, "opacity %d\n", OpacityOf(kMainWindow));
          // The second click at 600 ms lands inside the first fade; the exit handler must still
          // run once, or the count reaches 2 and the process exits with 5.
          ClickOn(M("图形按钮1"));  // a second close inside the first fade
        });
        WaitFor([] { return false; }, 5000);
        QuitTest(3);
      },
      ::testing::ExitedWithCode(0), "released 1\n");
}

// Escape skips the fade: the handler prints "released 1" before RunEventLoop returns 0, and the
// expected output needs the two lines in that order.
TEST(MainWindowDeathTest, EscapeClosesAtOnceAndEndsTheProgram) {
  EXPECT_EXIT(
      {
        SetExitHandler(CountingRelease);
        LoadMainWindowAndWait();
        PressEscape(M("编辑框1"));
        const int code = RunEventLoop();
        fprintf(stderr, "loop ended\n");
        QuitTest(code == 0 ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "released 1\nloop ended\n");
}

}  // namespace
}  // namespace kestara::test
