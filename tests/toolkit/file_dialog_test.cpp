// The open and save dialogs, driven by a timer that finds them.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/qt/file_filter.h"
#include "toolkit/qt/qt_text.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// As the user typing into the dialog's name box does (selectFile leaves a
// focused name box alone).
void TypeFileName(QFileDialog* box, const QString& path) {
  // Finds the dialog's own name box by its object name; a failed ASSERT returns only from this
  // helper, not from the test.
  auto* edit = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->setText(path);
}

// As the dialog's own Open or Save button does.
void Accept(QFileDialog* box) { QMetaObject::invokeMethod(box, "accept", Qt::DirectConnection); }

// Closes whatever modal window is still open once the time is up, so a
// dialog that was not answered cannot hold the test.
void Watchdog(int ms) {
  auto* watchdog = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(watchdog, &QTimer::timeout, watchdog, [watchdog, clock, ms] {
    // Until the time is up, each 50 ms tick does nothing.
    if (clock->elapsed() < ms) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // Each tick closes only the topmost modal window, so nested boxes go one per tick.
      modal->close();
    } else {
      // Once no modal window is left, the timer stops, schedules its own deletion and frees the
      // clock it captured.
      watchdog->stop();
      watchdog->deleteLater();
      delete clock;
    }
  });
  watchdog->start(50);
}

// Acts on the first file dialog that shows up.
void WhenTheDialogShows(std::function<void(QFileDialog*)> act) {
  // Each call arms its own 5-second watchdog, so a callback that never answers still lets
  // RunFileDialog return.
  Watchdog(5000);
  auto* poll = new QTimer;
  // RunFileDialog blocks inside the dialog, so the poll has to run as a timer within that loop. It
  // stops before act runs, so act runs once even if it opens further windows.
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      if (dialog != nullptr && dialog->isVisible()) {
        poll->stop();
        poll->deleteLater();
        act(dialog);
        return;
      }
    }
  });
  poll->start(20);
}

// Answers the warning a dialog shows with a box of its own.
void DismissTheWarning(bool& seen) {
  // It is armed before Accept, so it can fire while the warning raised by Accept waits for an
  // answer. seen stays false if the file dialog is the only modal window then.
  QTimer::singleShot(100, [&seen] {
    QWidget* modal = QApplication::activeModalWidget();
    // Any modal window that is not the file dialog counts as the warning.
    seen = modal != nullptr && qobject_cast<QFileDialog*>(modal) == nullptr;
    if (seen) modal->close();
  });
}

FormDef DialogForm() {
  FormDef form = MakeForm("Dialogs");
  ControlDef dialog = MakeControl("通用对话框甲", Kind::FileDialog);
  dialog.dialogTitle = Local("选择一个文档");
  // A description|pattern pair; the test below expects it to become the name filter "*.txt
  // (*.txt)".
  dialog.dialogFilter = "*.txt|*.txt";
  // The tests below expect these flags to give an open dialog that takes only existing files, and
  // a save dialog that asks before replacing.
  dialog.dialogFlags = kFileMustExist | kOverwritePrompt | kPathMustExist | kHideReadOnly;
  form.controls = {dialog};
  return form;
}

class FileDialogs : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // Without the temporary folder, PathIn and the files the tests write there would point
    // nowhere.
    ASSERT_TRUE(folder_.isValid());
    Load(DialogForm());
  }
  // The FileName property is expected to hold the path in native separators and local text.
  std::string PathIn(const QString& name) const { return FromQt(QDir::toNativeSeparators(folder_.filePath(name))); }

  QTemporaryDir folder_;
  const Control dialog_{"Dialogs", "通用对话框甲"};
};

TEST_F(FileDialogs, OpenConfirmedGivesTheChosenExistingFile) {
  const QString name = QString::fromUtf8("原文.txt");
  QFile file(folder_.filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  QString title;
  QStringList filters;
  // Starts at AnyFile so that the final check proves the dialog switched to ExistingFile.
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  WhenTheDialogShows([&](QFileDialog* box) {
    title = box->windowTitle();
    filters = box->nameFilters();
    mode = box->fileMode();
    // A full path is typed, so the folder the dialog starts in does not matter.
    TypeFileName(box, folder_.filePath(name));
    Accept(box);
  });
  EXPECT_TRUE(RunFileDialog(dialog_));
  EXPECT_EQ(GetProp(dialog_, Prop::FileName).Text(), PathIn(name));
  EXPECT_EQ(title, QString::fromUtf8("选择一个文档"));
  EXPECT_EQ(filters, QStringList{QStringLiteral("*.txt (*.txt)")});
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
}

TEST_F(FileDialogs, OpenRefusesAMissingFileAndCancelGivesFalse) {
  // The value set here must survive the cancelled dialog.
  SetProp(dialog_, Prop::FileName, "before");
  bool stillOpen = false;
  bool warned = false;
  WhenTheDialogShows([&](QFileDialog* box) {
    TypeFileName(box, folder_.filePath(QStringLiteral("missing.txt")));
    DismissTheWarning(warned);
    Accept(box);
    // Sampled right after Accept returns: the dialog stays shown because the missing file was
    // refused. reject then ends the dialog, so RunFileDialog gives false.
    stillOpen = box->isVisible();
    box->reject();
  });
  EXPECT_FALSE(RunFileDialog(dialog_));
  EXPECT_TRUE(warned);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(GetProp(dialog_, Prop::FileName).Text(), "before");
}

TEST_F(FileDialogs, SaveKeepsTheNameAsGivenWithoutExtension) {
  // DialogType 1 selects the save dialog; the overwrite and Save-text checks rely on it.
  SetProp(dialog_, Prop::DialogType, 1);
  SetProp(dialog_, Prop::FileName, Local("翻译结果"));
  QString offered;
  bool confirmsOverwrite = false;
  WhenTheDialogShows([&](QFileDialog* box) {
    // The dialog offers the name set beforehand as its first selection.
    offered = box->selectedFiles().value(0);
    confirmsOverwrite = !box->testOption(QFileDialog::DontConfirmOverwrite);
    box->setDirectory(folder_.path());
    TypeFileName(box, folder_.filePath(QString::fromUtf8("翻译结果")));
    Accept(box);
  });
  EXPECT_TRUE(RunFileDialog(dialog_));
  EXPECT_TRUE(offered.endsWith(QString::fromUtf8("翻译结果")));
  EXPECT_TRUE(confirmsOverwrite);
  // No .txt is appended, even though the filter is *.txt.
  EXPECT_EQ(GetProp(dialog_, Prop::FileName).Text(), PathIn(QString::fromUtf8("翻译结果")));
}

TEST_F(FileDialogs, SaveRefusesAFolderThatDoesNotExist) {
  SetProp(dialog_, Prop::DialogType, 1);
  bool stillOpen = false;
  WhenTheDialogShows([&](QFileDialog* box) {
    // Three missing folders deep; with kPathMustExist the dialog is expected to stay open.
    TypeFileName(box, folder_.filePath(QStringLiteral("no/such/folder/out.txt")));
    Accept(box);
    stillOpen = box->isVisible();
    box->reject();
  });
  EXPECT_FALSE(RunFileDialog(dialog_));
  EXPECT_TRUE(stillOpen);
}

// Texts of a window's buttons and labels, without their mnemonics.
QStringList ShownTexts(QWidget* window) {
  QStringList texts;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    // Only visible buttons and labels with text count. '&' marks a mnemonic and is dropped so the
    // words read whole.
    if (button->isVisible() && !button->text().isEmpty()) texts << button->text().remove(QLatin1Char('&'));
  }
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->isVisible() && !label->text().isEmpty()) texts << label->text().remove(QLatin1Char('&'));
  }
  return texts;
}

// Qt's own words in the dialogs read Chinese, like the rest of the program.
TEST_F(FileDialogs, QtsOwnTextsReadChinese) {
  struct Case {
    int type;
    const char* accept;
  };
  // Type 0 opens and type 1 saves; each round expects its accept button's word among the texts.
  for (const Case& c : {Case{0, "打开"}, Case{1, "保存"}}) {
    SCOPED_TRACE(c.accept);
    SetProp(dialog_, Prop::DialogType, c.type);
    SetProp(dialog_, Prop::FileName, "");
    QStringList texts;
    WhenTheDialogShows([&](QFileDialog* box) {
      texts = ShownTexts(box);
      box->reject();
    });
    EXPECT_FALSE(RunFileDialog(dialog_));
    const QString joined = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(joined.contains(QString::fromUtf8(c.accept))) << joined.toStdString();
    EXPECT_TRUE(joined.contains(QString::fromUtf8("取消"))) << joined.toStdString();
    EXPECT_TRUE(joined.contains(QString::fromUtf8("文件名"))) << joined.toStdString();
    // An English Cancel anywhere would mean some of Qt's own texts were left untranslated.
    EXPECT_FALSE(joined.contains(QStringLiteral("Cancel"))) << joined.toStdString();
  }
}

TEST_F(FileDialogs, TheReplaceQuestionReadsChinese) {
  QFile existing(folder_.filePath(QStringLiteral("old.txt")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  SetProp(dialog_, Prop::DialogType, 1);
  QString question;
  WhenTheDialogShows([&](QFileDialog* box) {
    // Armed before Accept, so it can fire while the replace question waits. Rejecting the question
    // leaves the file dialog open, and the reject below closes it, so RunFileDialog gives false.
    QTimer::singleShot(100, [&question] {
      if (auto* asked = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question = asked->text() + QLatin1Char('|') + ShownTexts(asked).join(QLatin1Char('|'));
        asked->reject();
      }
    });
    TypeFileName(box, existing.fileName());
    Accept(box);
    box->reject();
  });
  EXPECT_FALSE(RunFileDialog(dialog_));
  EXPECT_TRUE(question.contains(QStringLiteral("old.txt"))) << question.toStdString();
  EXPECT_TRUE(question.contains(QString::fromUtf8("替换"))) << question.toStdString();
  EXPECT_FALSE(question.contains(QStringLiteral("replace"))) << question.toStdString();
}

// Names with characters local text lacks: the program sees them with '?'
// in their place, and a file of that very name may exist too.
class FileDialogNames : public FileDialogs, public ::testing::WithParamInterface<const char*> {
 protected:
  // Writes the file at a path given in UTF-8 under the folder, with its folders.
  QString Put(const QString& relative, const QByteArray& content) {
    const QString path = folder_.filePath(relative);
    // Creates nested folders such as jörg/ from the parameter names before the file is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  static QByteArray Content(const QString& path) {
    QFile file(path);
    // A missing file reads as "(missing)", which no test ever writes as content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  // The same path with every character local text lacks as '?'.
  static QString AsLocalTextSeesIt(const QString& path) { return ToQt(FromQt(path)); }

  // Runs one dialog of the given type with an empty starting name, types path, accepts, and
  // returns RunFileDialog's result.
  bool Choose(int type, const QString& path) {
    SetProp(dialog_, Prop::DialogType, type);
    SetProp(dialog_, Prop::FileName, "");
    WhenTheDialogShows([path](QFileDialog* box) {
      TypeFileName(box, path);
      Accept(box);
    });
    return RunFileDialog(dialog_);
  }
};

TEST_P(FileDialogNames, TheChosenFileIsTheFileReadAndWritten) {
  const QString name = QString::fromUtf8(GetParam());
  const QString chosen = Put(name, "chosen");
  const QString lookalike = Put(QDir(folder_.path()).relativeFilePath(AsLocalTextSeesIt(chosen)), "look-alike");
  ASSERT_NE(chosen, lookalike);

  ASSERT_TRUE(Choose(0, chosen));
  const std::string handedOut = GetProp(dialog_, Prop::FileName).Text();
  // The name handed out is the lossy text, yet reading it reaches the chosen file and not the
  // look-alike.
  EXPECT_EQ(ToQt(handedOut), AsLocalTextSeesIt(chosen));
  EXPECT_EQ(TryReadTextFile(handedOut), std::optional<std::string>("chosen"));
  EXPECT_TRUE(FileExists(handedOut));

  // A new file beside it, whose look-alike exists already.
  const QString fresh = QFileInfo(chosen).absolutePath() + QString::fromUtf8("/새 ü 😀.txt");
  // The look-alike of the new file exists before the save dialog runs.
  const QString freshLookalike = Put(QDir(folder_.path()).relativeFilePath(AsLocalTextSeesIt(fresh)), "look-alike");
  ASSERT_TRUE(Choose(1, fresh));
  // A write through the name handed out lands in the new file, and both look-alikes keep their
  // content.
  EXPECT_TRUE(WriteBytesFile(GetProp(dialog_, Prop::FileName).Text(), "saved"));
  EXPECT_EQ(Content(fresh), "saved");
  EXPECT_EQ(Content(freshLookalike), "look-alike");
  EXPECT_EQ(Content(lookalike), "look-alike");
  // An earlier choice stays with the name handed out for it.
  EXPECT_EQ(TryReadTextFile(handedOut), std::optional<std::string>("chosen"));

  // Choosing the look-alike itself makes its name mean the look-alike.
  ASSERT_TRUE(Choose(0, lookalike));
  // The same text as the first choice, now standing for the look-alike file.
  EXPECT_EQ(GetProp(dialog_, Prop::FileName).Text(), handedOut);
  EXPECT_EQ(TryReadTextFile(handedOut), std::optional<std::string>("look-alike"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, FileDialogNames,
                         ::testing::Values("한국.txt", "jörg/notes.txt", "ñandú çà ßøłå.txt", "😀.txt",
                                           "中文 jörg/한국 😀.txt"),
                         [](const auto& test) { return "Case" + std::to_string(test.index); });

TEST(FileFilters, PairsBecomeQtNameFilters) {
  struct Case {
    std::string filter;
    QStringList expected;
  };
  // A description without a pattern yields no filter, and neither does an empty pattern; the pair
  // after an empty one still counts, and ';' between patterns becomes a space.
  const Case cases[] = {
      {"*.txt|*.txt", {"*.txt (*.txt)"}},
      {"Text|*.txt;*.log|All|*.*", {"Text (*.txt *.log)", "All (*.*)"}},
      {Local("文本文件|*.txt"), {QString::fromUtf8("文本文件 (*.txt)")}},
      {"", {}},
      {"Lonely description", {}},
      {"Empty pattern||Text|*.txt", {"Text (*.txt)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace kestara::test
