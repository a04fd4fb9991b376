#include "toolkit/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>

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

// Labels carry line breaks and padding for the eye; a reader wants words.
QString Spoken(const std::string& localText) { return ToQt(localText).simplified(); }

bool Announced(const QWidget* widget) { return widget->property(kAnnounced).toBool(); }

Label* NamedLabel(const QWidget* window, const char* property) {
  const QString name = window->property(property).toString();
  return name.isEmpty() ? nullptr : window->findChild<Label*>(name, Qt::FindDirectChildrenOnly);
}

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  // A window with a text to read out is an alert: readers speak it whole.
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
    if (kind == QAccessible::Description) {
      if (const Label* description = NamedLabel(widget(), kDescriptionControl)) {
        return ToQt(description->Text()).replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed();
      }
    }
    return QAccessibleWidget::text(kind);
  }
};

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return Announced(widget()) ? QAccessible::AlertMessage : QAccessible::StaticText;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return Spoken(static_cast<const Label*>(widget())->Text());
    }
    return QAccessibleWidget::text(kind);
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
  if (!def.accessibleName.empty()) widget->setAccessibleName(ToQt(def.accessibleName));
  if (!def.accessibleDescription.empty()) widget->setAccessibleDescription(ToQt(def.accessibleDescription));
}

void AnnounceTextChange(QWidget* label) {
  if (!QAccessible::isActive()) return;
  Notify(label, QAccessible::NameChanged);
  QWidget* window = label->parentWidget();
  if (window == nullptr) return;
  if (NamedLabel(window, kTitleControl) == label) Notify(window, QAccessible::NameChanged);
  if (NamedLabel(window, kDescriptionControl) == label) Notify(window, QAccessible::DescriptionChanged);
}

}  // namespace kestara
