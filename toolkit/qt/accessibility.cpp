#include "toolkit/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

#include "toolkit/qt/edit_box.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/label.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/picture_button.h"
#include "toolkit/qt/qt_text.h"

namespace kestara {
namespace {

// Kept on the widgets themselves, so that nothing outlives them.
constexpr char kTitleControl[] = "kestaraTitleControl";
constexpr char kDescriptionControl[] = "kestaraDescriptionControl";
constexpr char kAnnounced[] = "kestaraAnnounced";
constexpr char kInert[] = "kestaraInert";
constexpr char kAnnouncer[] = "kestaraAnnouncer";

bool IsChinese(QChar c) { return c.unicode() >= 0x2E80; }

// Captions carry line breaks and padding for the eye, and spaces between
// Chinese characters ("保 存"); a reader wants words ("保存").
QString Spoken(const QString& shown) {
  const QString simple = shown.simplified();
  QString spoken;
  for (qsizetype i = 0; i < simple.size(); ++i) {
    const bool between = i > 0 && i + 1 < simple.size() && IsChinese(simple[i - 1]) && IsChinese(simple[i + 1]);
    if (simple[i] == QLatin1Char(' ') && between) continue;
    spoken += simple[i];
  }
  return spoken;
}
QString Spoken(const std::string& localText) { return Spoken(ToQt(localText)); }

bool Announced(const QWidget* widget) { return widget->property(kAnnounced).toBool(); }
bool Inert(const QWidget* widget) { return widget->property(kInert).toBool(); }
// A control of a form, described by DescribeControl.
bool OfForm(const QObject* object) { return object->property(kAnnounced).isValid(); }

// What a reader hears of a window that is read out: a notification.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QLatin1String(kAnnouncer));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
  }
  QString text;
};

class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const Announcer*>(widget())->text;
    return QAccessibleWidget::text(kind);
  }
};

// The first line of a text that has words, as a reader should hear it.
QString FirstLine(const QString& text) {
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString spoken = Spoken(line);
    if (!spoken.isEmpty()) return spoken;
  }
  return QString();
}

Label* NamedLabel(const QWidget* window, const char* property) {
  const QString name = window->property(property).toString();
  return name.isEmpty() ? nullptr : window->findChild<Label*>(name, Qt::FindDirectChildrenOnly);
}

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  // A window with a text to read out is an alert: readers speak it whole,
  // the text from its label; a description would repeat it.
  QAccessible::Role role() const override {
    return NamedLabel(widget(), kDescriptionControl) != nullptr ? QAccessible::AlertMessage : QAccessible::Window;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) {
      if (const Label* title = NamedLabel(widget(), kTitleControl)) {
        const QString spoken = Spoken(title->Text());
        if (!spoken.isEmpty()) return spoken;
      }
      if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
      return widget()->windowTitle();
    }
    return QAccessibleWidget::text(kind);
  }
};

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  // Readers speak a notification the moment it shows.
  QAccessible::Role role() const override {
    return Announced(widget()) ? QAccessible::Notification : QAccessible::StaticText;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      const QString shown = ToQt(static_cast<const Label*>(widget())->Text());
      // The text a window reads out keeps its lines.
      const QWidget* window = widget()->parentWidget();
      if (window != nullptr && NamedLabel(window, kDescriptionControl) == widget()) {
        return QString(shown).replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed();
      }
      return Spoken(shown);
    }
    return QAccessibleWidget::text(kind);
  }
};

// The form's buttons, named by their captions as words.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return Spoken(static_cast<const QPushButton*>(widget())->text());
    }
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // The handler may pump events for seconds: it runs after the reader's
    // call has been answered.
    QPointer<QPushButton> button(static_cast<QPushButton*>(widget()));
    QMetaObject::invokeMethod(
        button,
        [button] {
          if (button && button->isEnabled()) button->click();
        },
        Qt::QueuedConnection);
  }
};

class PictureBoxAccessible : public QAccessibleWidget {
 public:
  explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Animation) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // An announced animation shows that work is under way.
    state.busy = Announced(widget()) && widget()->isVisible();
    return state;
  }
};

class PictureButtonAccessible : public QAccessibleWidget {
 public:
  explicit PictureButtonAccessible(PictureButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  // A glyph that does nothing when pressed is offered as unavailable.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Inert(widget())) state.disabled = true;
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled() && !Inert(widget())) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // The click's handler may pump events for seconds or end the program:
    // it runs after the reader's call has been answered.
    QPointer<PictureButton> button(static_cast<PictureButton*>(widget()));
    QMetaObject::invokeMethod(
        button,
        [button] {
          if (button) button->Press();
        },
        Qt::QueuedConnection);
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
  if (auto* label = dynamic_cast<Label*>(object)) return new LabelAccessible(label);
  if (auto* box = dynamic_cast<PictureBox*>(object)) return new PictureBoxAccessible(box);
  if (auto* button = dynamic_cast<PictureButton*>(object)) return new PictureButtonAccessible(button);
  if (auto* announcer = dynamic_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
  if (auto* button = dynamic_cast<QPushButton*>(object); button != nullptr && OfForm(button)) {
    return new ButtonAccessible(button);
  }
  return nullptr;
}

void Notify(QWidget* widget, QAccessible::Event event) {
  QAccessibleEvent change(widget, event);
  QAccessible::updateAccessibility(&change);
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void DescribeWindow(FormWindow* window, const FormDef& def) {
  window->setProperty(kTitleControl, NameToQt(def.titleControl));
  window->setProperty(kDescriptionControl, NameToQt(def.descriptionControl));
  if (!def.accessibleName.empty()) window->setAccessibleName(ToQt(def.accessibleName));
}

void DescribeControl(QWidget* widget, const ControlDef& def) {
  widget->setProperty(kAnnounced, def.announced);
  widget->setProperty(kInert, def.kind == Kind::PictureButton && def.onClick == nullptr);
  // Qt makes a button's reader object as the button takes its caption,
  // before it is described: the next one is ours.
  if (def.kind == Kind::Button) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && dynamic_cast<ButtonAccessible*>(made) == nullptr) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
  }
  if (!def.accessibleName.empty()) widget->setAccessibleName(ToQt(def.accessibleName));
  if (!def.accessibleDescription.empty()) widget->setAccessibleDescription(ToQt(def.accessibleDescription));
}

void AnnounceTextChange(QWidget* label) {
  if (!QAccessible::isActive()) return;
  Notify(label, QAccessible::NameChanged);
  QWidget* window = label->parentWidget();
  if (window == nullptr) return;
  if (NamedLabel(window, kTitleControl) == label) Notify(window, QAccessible::NameChanged);
}

void AnnounceWrittenText(QWidget* box, const QString& text) {
  if (!Announced(box) || !QAccessible::isActive()) return;
  const QString line = FirstLine(text);
  QWidget* window = box->window();
  if (line.isEmpty() || window == nullptr) return;
  auto* announcer = window->findChild<Announcer*>(QLatin1String(kAnnouncer), Qt::FindDirectChildrenOnly);
  if (announcer == nullptr) announcer = new Announcer(window);
  // Showing again is what makes readers speak it again.
  announcer->hide();
  announcer->text = line;
  Notify(announcer, QAccessible::NameChanged);
  announcer->show();
}

}  // namespace kestara
