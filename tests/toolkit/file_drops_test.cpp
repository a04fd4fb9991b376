// Files dropped on a window whose form has a drop handler, and plain text
// dropped on an edit box, through drop events as Qt delivers them.
#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/drop_events.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/qt/qt_text.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// What the handler found behind the name it was handed.
void OnDropped(const std::string& fileName) {
  Log().push_back("dropped " + fileName + ": " + TryReadFileBytes(fileName).value_or("(unreadable)"));
}

FormDef DropForm(const std::string& name, FileDropHandler handler = OnDropped) {
  FormDef form = MakeForm(name, 300, 200);
  form.onFileDropped = handler;
  form.controls = {MakeControl("标签甲", Kind::Label, 0, 0, 50, 20), MakeControl("编辑框甲", Kind::EditBox, 60, 0, 100, 50),
                   MakeControl("按钮甲", Kind::Button, 170, 0, 75, 25),
                   MakeControl("图片框甲", Kind::PictureBox, 0, 60, 20, 20)};
  return form;
}

class FileDrops : public ToolkitTest {
 protected:
  QString Put(const QString& name, const QByteArray& content) {
    const QString path = QDir(folder_.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    return path;
  }

  // The log once the handler has run, or as it is after a second.
  static std::vector<std::string> LogOnceDropped() {
    (void)QTest::qWaitFor([] { return !Log().empty(); }, 1000);
    return Log();
  }

  QTemporaryDir folder_;
};

using Entries = std::vector<std::string>;

// The drop is answered first; the handler runs from the event loop after it.
TEST_F(FileDrops, AFileDroppedAnywhereOnTheWindowGoesToItsHandler) {
  const QString path = Put(QStringLiteral("a.txt"), "content of a");
  const std::string name = FromQt(path);
  Load(DropForm("Drops"));
  for (const char* control : {"", "标签甲", "编辑框甲", "按钮甲", "图片框甲"}) {
    SCOPED_TRACE(control);
    Log().clear();
    const DropOutcome outcome = DropOn(WidgetOf(Control{"Drops", control}), *FilesData({path}));
    EXPECT_TRUE(outcome.dropped);
    EXPECT_EQ(outcome.action, Qt::CopyAction);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(LogOnceDropped(), Entries{"dropped " + name + ": content of a"});
  }
  // The edit box did not take the file's address as text.
  EXPECT_EQ(GetProp(Control{"Drops", "编辑框甲"}, Prop::Text).Text(), "");
}

TEST_F(FileDrops, OfSeveralTheFirstLocalFileCounts) {
  const QString first = Put(QStringLiteral("first.txt"), "1");
  const QString second = Put(QStringLiteral("second.txt"), "2");
  Load(DropForm("Drops"));
  auto data = FilesData({first, second});
  data->setUrls(QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1/remote.txt"))} + data->urls());
  EXPECT_TRUE(DropOn(WidgetOf(WindowOf("Drops")), *data).dropped);
  EXPECT_EQ(LogOnceDropped(), Entries{"dropped " + FromQt(first) + ": 1"});
}

// Local text shows 한국 and 😀 as '?'; the name handed out still opens the
// file dropped, not a file whose name is that text.
TEST_F(FileDrops, ANameLocalTextCannotHoldStandsForTheFileDropped) {
  const QString dropped = Put(QString::fromUtf8("한국 😀.txt"), "the dropped file");
  const QString lookAlike = Put(ToQt(FromQt(QString::fromUtf8("한국 😀.txt"))), "look-alike");
  ASSERT_NE(dropped, lookAlike);
  Load(DropForm("Drops"));
  EXPECT_TRUE(DropOn(WidgetOf(WindowOf("Drops")), *FilesData({dropped})).dropped);
  EXPECT_EQ(LogOnceDropped(), Entries{"dropped " + FromQt(dropped) + ": the dropped file"});
}

// A move would have the dragging program delete its file.
TEST_F(FileDrops, AFileIsCopiedOrLinkedNeverMoved) {
  const QString path = Put(QStringLiteral("a.txt"), "a");
  Load(DropForm("Drops"));
  const struct {
    Qt::DropActions offered;
    Qt::DropAction taken;
  } cases[] = {
      {Qt::CopyAction | Qt::MoveAction, Qt::CopyAction},
      {Qt::LinkAction | Qt::MoveAction, Qt::LinkAction},
      {Qt::MoveAction, Qt::IgnoreAction},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.offered));
    Log().clear();
    const DropOutcome outcome = DropOn(WidgetOf(WindowOf("Drops")), *FilesData({path}), c.offered);
    EXPECT_EQ(outcome.action, c.taken);
    EXPECT_EQ(LogOnceDropped().size(), c.taken == Qt::IgnoreAction ? 0u : 1u);
  }
}

TEST_F(FileDrops, PlainTextIsInsertedIntoAnEditBoxAndTakenNowhereElse) {
  Load(DropForm("Drops"));
  const Control edit{"Drops", "编辑框甲"};
  SetProp(edit, Prop::Text, "ab");
  EXPECT_TRUE(DropOn(WidgetOf(edit), *TextData(QString::fromUtf8("插入"))).dropped);
  EXPECT_NE(GetProp(edit, Prop::Text).Text().find(Local("插入")), std::string::npos);
  EXPECT_FALSE(DropOn(WidgetOf(WindowOf("Drops")), *TextData(QStringLiteral("text"))).entered);
  EXPECT_FALSE(DropOn(WidgetOf(Control{"Drops", "按钮甲"}), *TextData(QStringLiteral("text"))).entered);
  EXPECT_TRUE(LogOnceDropped().empty());
}

// Its edit boxes are left to themselves (Qt's inserts the address as text).
TEST_F(FileDrops, AWindowWithoutADropHandlerTakesNoFiles) {
  const QString path = Put(QStringLiteral("a.txt"), "a");
  Load(DropForm("Plain", nullptr));
  for (const char* control : {"", "标签甲", "按钮甲"}) {
    SCOPED_TRACE(control);
    EXPECT_FALSE(DropOn(WidgetOf(Control{"Plain", control}), *FilesData({path})).entered);
  }
  EXPECT_TRUE(LogOnceDropped().empty());
}

}  // namespace
}  // namespace kestara::test
