/*
 * Test helpers that act on the real windows. They record links the program opens instead of
 * launching them, read a window's opacity, write the first-run marker, load the main window and
 * wait for its fade-in, and answer file dialogs. File dialogs are answered by a timer that checks
 * the active modal widget every 10 ms. The link recorder is created on first use and never freed,
 * and MarkNotFirstRun creates it, so every window loaded through LoadMainWindowAndWait opens links
 * into it.
 */
#include "tests/app/app_fixture.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <fstream>

#include "toolkit/qt/qt_text.h"

namespace kestara::test {
namespace {

// Q_OBJECT and the slot are what let setUrlHandler find "Open" by name through the meta-object,
// which is why the .moc file is included at the end.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<std::string> links;
 public slots:
  void Open(const QUrl& url) { links.push_back(url.toString().toStdString()); }
};

LinkCatcher& Catcher() {
  // The lambda runs once; the catcher is never deleted, so the URL handlers always point at a
  // living receiver.
  static LinkCatcher* catcher = [] {
    auto* c = new LinkCatcher;
    for (const char* scheme : {"http", "https", "file", "mailto"}) {
      QDesktopServices::setUrlHandler(scheme, c, "Open");
    }
    return c;
  }();
  return *catcher;
}

}  // namespace

void Later(int delayMs, std::function<void()> action) { QTimer::singleShot(delayMs, qApp, std::move(action)); }

std::vector<std::string> OpenedLinks() { return Catcher().links; }

int OpacityOf(const std::string& form) {
  QWidget* widget = WidgetOf(WindowOf(form));
  if (widget == nullptr) return -1;
  // Opacity 0.0–1.0 is scaled and rounded, e.g. 0.5 × 255 = 127.5 gives 128; −1 means no widget.
  return qRound(widget->windowOpacity() * 255.0);
}

void MarkNotFirstRun() {
  Catcher();
  std::ofstream("pendrix.ini") << "present";
}

void LoadMainWindowAndWait() {
  MarkNotFirstRun();
  LoadForm(MainWindowForm(), false);
  // Waits up to 5000 ms for the window's opacity to reach 255.
  ASSERT_TRUE(QTest::qWaitFor([] { return OpacityOf(kMainWindow) == 255; }, 5000));
}

void AnswerNextFileDialog(const std::string& localPath, bool confirmOverwrite) {
  ChooseInNextFileDialog(ToQt(localPath), confirmOverwrite);
}

// The state lives in shared_ptrs captured by value, so it outlives this call and stays shared
// between ticks. An overwrite question is answered Yes or No; after a No the still-open dialog is
// rejected on a later tick. The timer deletes itself once the dialog has been answered and no
// modal is left, or after 1000 ticks.
void ChooseInNextFileDialog(const QString& path, bool confirmOverwrite, std::function<void()> whenAccepted) {
  auto* poll = new QTimer(qApp);
  auto dialogDone = std::make_shared<bool>(false);
  auto rounds = std::make_shared<int>(0);
  auto refused = std::make_shared<bool>(false);
  QObject::connect(poll, &QTimer::timeout, [=] {
    if (++*rounds > 1000) {  // about ten seconds: give up rather than hang
      poll->deleteLater();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->button(confirmOverwrite ? QMessageBox::Yes : QMessageBox::No)->click();
      *refused = !confirmOverwrite;
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      if (*dialogDone) poll->deleteLater();
      return;
    }
    if (*dialogDone) {
      // A refused overwrite leaves the dialog open: the user then cancels it.
      if (*refused) dialog->reject();
      return;
    }
    *dialogDone = true;
    if (path.isEmpty()) {
      dialog->reject();
      return;
    }
    if (whenAccepted) {
      QObject::connect(dialog, &QDialog::finished, dialog, [whenAccepted](int result) {
        if (result == QDialog::Accepted) whenAccepted();
      });
    }
    // Typed as a user would: the dialog's model may not list a file that
    // was created a moment ago.
    dialog->selectFile(path);
    if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(path);
    // Queued, so the accept runs from the event loop after this tick returns, not inside the timer
    // callback.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  poll->start(10);
}

}  // namespace kestara::test

#include "app_fixture.moc"
