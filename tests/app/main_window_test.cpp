// Start-up and the main window's editing, file and link commands.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/main_window.h"
#include "app/welcome_text.h"
#include "build_config.h"
#include "tests/app/app_fixture.h"
#include "toolkit/qt/qt_text.h"
#include "translate/code_page.h"

#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QTimer>

namespace kestara::test {
namespace {

// Binary mode writes the bytes unchanged, including the zero byte, the 0x1A byte and the CRLF
// pairs used by the import cases.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Returns the absolute path of the per-test working directory, or an empty string if getcwd fails,
// so the file paths given to dialogs are absolute.
std::string Cwd() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// Marking this as a later run keeps the first-run popup away. Right after loading the opacity is
// at most 1, and it must then reach 255.
TEST(MainWindow, StartsWithTheWelcomeTextAndFadesIn) {
  MarkNotFirstRun();
  LoadForm(MainWindowForm(), false);
  EXPECT_EQ(TextOf(M(main_window::kSourceBox)), WelcomeText());
  EXPECT_LE(OpacityOf(kMainWindow), 1);
  ASSERT_TRUE(QTest::qWaitFor([] { return OpacityOf(kMainWindow) == 255; }, 5000));
  EXPECT_TRUE(VisibleOf(M(main_window::kTitleLabel)));
  EXPECT_FALSE(VisibleOf(M(main_window::kBusyLabel)));
  EXPECT_FALSE(VisibleOf(M(main_window::kBusyPicture)));
}

// `rfind` at position 0 can only match at the start, so the first check tests a prefix. The
// home-page lines only need to appear somewhere in the text.
TEST(MainWindow, WelcomeTextNamesBothHomePages) {
  const std::string text = WelcomeText();
  EXPECT_EQ(text.rfind(Local("欢迎使用Kestara专版智能英汉互译工具\r\n\r\n我们的宗旨：快速、稳定压倒一切\r\n\r\n"), 0),
            0u);
  EXPECT_NE(text.find(std::string("Kestara:") + kForumHomeUrl + "\r\n\r\nTavrilo:" + kMakerHomeUrl + "\r\n"),
            std::string::npos);
}

// Each command is tried with content and with an empty value. Copying an empty result empties the
// clipboard, pasting an empty clipboard empties the source, and Clear empties both boxes.
TEST(MainWindow, CopyPasteAndClear) {
  LoadMainWindowAndWait();
  const std::string chinese = Local("中文 text");
  SetProp(M(main_window::kResultBox), Prop::Text, chinese);
  ClickOn(M(main_window::kCopyButton));
  EXPECT_EQ(GetClipboardText(), chinese);

  SetProp(M(main_window::kResultBox), Prop::Text, "");
  ClickOn(M(main_window::kCopyButton));
  EXPECT_EQ(GetClipboardText(), "");

  SetClipboardText(Local("剪贴板\r\nline"));
  ClickOn(M(main_window::kPasteButton));
  EXPECT_EQ(TextOf(M(main_window::kSourceBox)), Local("剪贴板\r\nline"));

  SetClipboardText("");
  ClickOn(M(main_window::kPasteButton));
  EXPECT_EQ(TextOf(M(main_window::kSourceBox)), "");

  SetProp(M(main_window::kSourceBox), Prop::Text, "a");
  SetProp(M(main_window::kResultBox), Prop::Text, "b");
  ClickOn(M(main_window::kClearButton));
  EXPECT_EQ(TextOf(M(main_window::kSourceBox)), "");
  EXPECT_EQ(TextOf(M(main_window::kResultBox)), "");
}

// Focus is on Copy when Return is pressed, so only Copy should run. The clipboard gets the result,
// which is otherwise left alone, and no message box opens.
TEST(MainWindow, EnterOnAFocusedButtonRunsThatCommandNotATranslation) {
  LoadMainWindowAndWait();
  const std::string result = Local("译文 result");
  SetProp(M(main_window::kResultBox), Prop::Text, result);
  SetClipboardText("");
  QWidget* copy = WidgetOf(M(main_window::kCopyButton));
  ASSERT_NE(copy, nullptr);
  copy->setFocus(Qt::TabFocusReason);
  QTest::keyClick(copy, Qt::Key_Return);
  EXPECT_EQ(GetClipboardText(), result);
  // A translation would have emptied the result box at once.
  EXPECT_EQ(TextOf(M(main_window::kResultBox)), result);
  EXPECT_FALSE(IsFormLoaded(kMessageBox));
}

// With an image and no text on the clipboard, Paste still replaces the source with an empty
// string.
TEST(MainWindow, PasteOfAnImageOnlyClipboardEmptiesTheSource) {
  LoadMainWindowAndWait();
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  QApplication::clipboard()->setImage(image);
  ClickOn(M(main_window::kPasteButton));
  EXPECT_EQ(TextOf(M(main_window::kSourceBox)), "");
}

// One import case: a label for failure output, the file's bytes, the text the source box should
// hold afterwards, and whether the file is made read-only first.
struct ImportCase {
  const char* what;
  std::string bytes;
  std::string expected;
  bool readOnly;
};

TEST(MainWindow, ImportReadsRawLocalTextUpToZeroOrEof) {
  const std::vector<ImportCase> cases = {
      {"plain GBK", Local("第一行\r\n第二行"), Local("第一行\r\n第二行"), false},
      {"stops at 0x1A",
       std::string("before\x1A"
                   "after"),
       "before", false},
      {"stops at a zero byte", std::string("abc\0def", 7), "abc", false},
      {"UTF-8 becomes local text", "\xE4\xBD\xA0\xE5\xA5\xBD", Local("你好"), false},
      {"read-only file", "locked", "locked", true},
  };
  LoadMainWindowAndWait();
  // Each case writes its own numbered file, so a read-only file from one case cannot block the
  // next write. The source is first set to "old", so an import that fails to replace it shows up.
  for (size_t i = 0; i < cases.size(); ++i) {
    const ImportCase& c = cases[i];
    const std::string path = Cwd() + "/import" + std::to_string(i) + ".txt";
    WriteFile(path, c.bytes);
    if (c.readOnly) chmod(path.c_str(), 0444);
    SetProp(M(main_window::kSourceBox), Prop::Text, "old");
    AnswerNextFileDialog(path);
    ClickOn(M(main_window::kImportButton));
    EXPECT_EQ(TextOf(M(main_window::kSourceBox)), c.expected) << c.what;
  }
}

// An empty answer from the file dialog counts as a cancel and leaves the source box as it was.
TEST(MainWindow, CancelledImportChangesNothing) {
  LoadMainWindowAndWait();
  SetProp(M(main_window::kSourceBox), Prop::Text, "keep");
  AnswerNextFileDialog("");
  ClickOn(M(main_window::kImportButton));
  EXPECT_EQ(TextOf(M(main_window::kSourceBox)), "keep");
}

// The result bytes are written unchanged, and the dialog control keeps the chosen path. An empty
// result still creates the file.
TEST(MainWindow, SaveWritesTheResultBytes) {
  LoadMainWindowAndWait();
  const std::string path = Cwd() + "/" + "result-file";
  SetProp(M(main_window::kResultBox), Prop::Text, Local("译文\r\n第二行"));
  AnswerNextFileDialog(path);
  ClickOn(M(main_window::kSaveButton));
  EXPECT_EQ(FileBytes(path), Local("译文\r\n第二行"));
  EXPECT_EQ(GetProp(M(main_window::kFileDialog), Prop::FileName).Text(), path);

  const std::string empty = Cwd() + "/empty-result";
  SetProp(M(main_window::kResultBox), Prop::Text, "");
  AnswerNextFileDialog(empty);
  ClickOn(M(main_window::kSaveButton));
  // `stat` proves the file exists as well as that its size is zero.
  struct stat st {};
  ASSERT_EQ(stat(empty.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
}

TEST(MainWindow, SaveOverAnExistingFileOnlyAfterConfirmation) {
  LoadMainWindowAndWait();
  const std::string path = Cwd() + "/existing.txt";
  WriteFile(path, "old content");
  SetProp(M(main_window::kResultBox), Prop::Text, "new");

  // The overwrite prompt is declined here. The short wait lets any deferred write happen before
  // checking that the old content remains.
  AnswerNextFileDialog(path, /*confirmOverwrite=*/false);
  ClickOn(M(main_window::kSaveButton));
  QTest::qWait(100);
  EXPECT_EQ(FileBytes(path), "old content");

  AnswerNextFileDialog(path, /*confirmOverwrite=*/true);
  ClickOn(M(main_window::kSaveButton));
  EXPECT_EQ(FileBytes(path), "new");
}

TEST(MainWindow, SaveProposesTheResultNameWithoutExtension) {
  LoadMainWindowAndWait();
  std::string proposed;
  // Because `ClickOn` blocks on the modal save dialog, this timer polls for it, reads the path it
  // proposes, and rejects it so the click can return.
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
  ClickOn(M(main_window::kSaveButton));
  // Deleting the timer once `ClickOn` has returned keeps it from running on into later code, since
  // its parent `qApp` lives until exit.
  delete poll;
  // The last 8 bytes are compared. The expected name is four local characters of two bytes each,
  // so no extension may follow it. The guard keeps `substr` in range when the path is shorter.
  EXPECT_EQ(proposed.substr(proposed.size() >= 8 ? proposed.size() - 8 : 0), Local("翻译结果"));
}

// Both home-page controls open the same link and the minimise glyph adds none, so exactly two
// links are recorded, in click order.
TEST(MainWindow, HomePageButtonsOpenTheMakersPage) {
  LoadMainWindowAndWait();
  ClickOn(M(main_window::kHomePageButton));
  ClickOn(M(main_window::kHomeGlyph));
  ClickOn(M(main_window::kMinimiseGlyph));  // does nothing
  const std::vector<std::string> links = OpenedLinks();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0], kMakerHomeUrl);
  EXPECT_EQ(links[1], kMakerHomeUrl);
  EXPECT_TRUE(IsFormLoaded(kMainWindow));
}

// The exit handler must run exactly once: a second run changes the exit code.
int g_releaseCount = 0;
// Exit handler for the Escape death test. It prints one line that the death test matches against
// stderr, and a second call exits with 5, failing the expected code.
void CountingRelease() {
  ReleaseAlertSound();
  if (++g_releaseCount > 1) _exit(5);
  fprintf(stderr, "released %d\n", g_releaseCount);
}

// Whether the window was seen part-way transparent, and its opacity when
// the exit handler ran.
bool g_sawPartOpacity = false;

// Like `CountingRelease`, but it also prints the opacity at exit and whether a partial opacity was
// ever sampled.
void ReleaseAfterFade() {
  ReleaseAlertSound();
  if (++g_releaseCount > 1) _exit(5);
  fprintf(stderr, "released %d at opacity %d%s\n", g_releaseCount, OpacityOf(kMainWindow),
          g_sawPartOpacity ? " after a fade" : "");
}

// In the child, clicks at 0 and 600 ms close the window, the second one during the fade. The
// handler must run once, at opacity 1 after a fade, with exit code 0 before the 5 s fallback exits
// with 3.
TEST(MainWindowDeathTest, CloseFadesOutAndEndsWithCodeZero) {
  EXPECT_EXIT(
      {
        SetExitHandler(ReleaseAfterFade);
        LoadMainWindowAndWait();
        // Samples the opacity from inside the fade's own waits.
        auto* sampler = new QTimer(qApp);
        QObject::connect(sampler, &QTimer::timeout, [] {
          // Only values strictly between 1 and 255 count, so the start and end of the fade are not
          // mistaken for partial opacity.
          const int opacity = OpacityOf(kMainWindow);
          if (opacity > 1 && opacity < 255) g_sawPartOpacity = true;
        });
        sampler->start(20);
        Later(0, [] { ClickOn(M(main_window::kCloseGlyph)); });
        // A second close inside the first fade.
        Later(600, [] { ClickOn(M(main_window::kCloseGlyph)); });
        QTest::qWait(5000);
        QuitTest(3);
      },
      ::testing::ExitedWithCode(0), "released 1 at opacity 1 after a fade\n");
}

// Escape closes at once. The handler prints first, then the event loop returns 0, so "loop ended"
// follows the handler's line.
TEST(MainWindowDeathTest, EscapeClosesAtOnceAndEndsTheProgram) {
  EXPECT_EXIT(
      {
        SetExitHandler(CountingRelease);
        LoadMainWindowAndWait();
        PressEscape(M(main_window::kSourceBox));
        const int code = RunEventLoop();
        fprintf(stderr, "loop ended\n");
        QuitTest(code == 0 ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "released 1\nloop ended\n");
}

}  // namespace
}  // namespace kestara::test
