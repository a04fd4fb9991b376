/*
 * Turns a form definition's controls into Qt widgets, timers and file-dialog settings on the
 * form's window. BuildControls walks def.controls in order, fills a ControlRecord for each and
 * appends it to form.controls. Timers and file dialogs get no widget; every other kind gets one
 * from MakeWidget. Click and timer callbacks capture only the form handle and the control name, so
 * each event looks the record up afresh.
 */
#include "toolkit/qt/control_factory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/colours.h"
#include "toolkit/qt/edit_box.h"
#include "toolkit/qt/events.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/label.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/picture_button.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/tab_chain.h"

namespace kestara {
namespace {

QPushButton* MakeButton(const ControlDef& def, QWidget* parent, std::function<void()> click) {
  auto* button = new QPushButton(ToQt(def.text), parent);
  SetRequestedFont(button, FontFromDef(def.font));
  // Only the button the definition marks is default; auto-default is off, so focus does not move
  // the default to another button.
  button->setDefault(def.defaultButton);
  button->setAutoDefault(false);
  // With the button as the context object, the connection ends when the button is deleted.
  QObject::connect(button, &QPushButton::clicked, button, [click = std::move(click)] { click(); });
  return button;
}

QComboBox* MakeComboBox(const ControlDef& def, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  SetRequestedFont(combo, FontFromDef(def.font));
  for (const std::string& item : def.items) combo->addItem(ToQt(item));
  // A selection outside the items shows no item; for example, selection 5 with 3 items gives -1.
  combo->setCurrentIndex(def.selection >= 0 && def.selection < combo->count() ? def.selection : -1);
  QPalette colours = combo->palette();
  colours.setColor(QPalette::Text, ColourFromValue(def.textColour));
  colours.setColor(QPalette::ButtonText, ColourFromValue(def.textColour));
  // Text colours are always set, but the base is replaced only when the definition gives a colour
  // other than kDefaultColour.
  if (def.backColour != kDefaultColour) colours.setColor(QPalette::Base, ColourFromValue(def.backColour));
  combo->setPalette(colours);
  return combo;
}

QLabel* MakeHyperlinkBox(const ControlDef& def, QWidget* parent) {
  auto* link = new QLabel(ToQt(def.text), parent);
  // Plain text, so the link's text is never read as rich text.
  link->setTextFormat(Qt::PlainText);
  SetRequestedFont(link, FontFromDef(def.font));
  return link;
}

// Null for file dialogs and timers, which BuildControls handles itself; the trailing return also
// covers a kind value outside the enumeration.
QWidget* MakeWidget(const ControlDef& def, QWidget* parent, std::function<void()> click) {
  switch (def.kind) {
    case Kind::Label: {
      auto* label = new Label(def, parent);
      label->clicked = std::move(click);
      return label;
    }
    case Kind::EditBox: return new EditBox(def, parent);
    case Kind::Button: return MakeButton(def, parent, std::move(click));
    case Kind::ComboBox: return MakeComboBox(def, parent);
    case Kind::PictureBox: {
      auto* box = new PictureBox(def, parent);
      box->clicked = std::move(click);
      return box;
    }
    case Kind::HyperlinkBox: return MakeHyperlinkBox(def, parent);
    case Kind::PictureButton: {
      auto* button = new PictureButton(def, parent);
      button->clicked = std::move(click);
      return button;
    }
    case Kind::FileDialog:
    case Kind::Timer: return nullptr;
  }
  return nullptr;
}

void TrackMouse(QWidget* widget) {
  widget->setMouseTracking(true);
  // Scroll areas, such as the edit box, receive mouse moves on their viewport, so tracking is
  // turned on there as well.
  if (auto* scrolled = dynamic_cast<QAbstractScrollArea*>(widget)) scrolled->viewport()->setMouseTracking(true);
}

// The Tab chain's stops take the focus from Tab; edit boxes, buttons and
// combo boxes also from a click, picture buttons never (a click keeps the
// focus where it was).
Qt::FocusPolicy FocusFor(const ControlDef& def) {
  // For example, an edit box in the Tab chain gets StrongFocus, a label in the chain TabFocus, an
  // edit box outside the chain ClickFocus, and a picture button outside it NoFocus.
  const bool byClick = def.kind == Kind::EditBox || def.kind == Kind::Button || def.kind == Kind::ComboBox;
  if (TakesTab(def)) return byClick ? Qt::StrongFocus : Qt::TabFocus;
  return byClick ? Qt::ClickFocus : Qt::NoFocus;
}

}  // namespace

void BuildControls(FormRecord& form, const FormDef& def) {
  FormWindow* window = form.window.data();
  const Handle formHandle = form.handle;
  for (const ControlDef& controlDef : def.controls) {
    auto record = std::make_unique<ControlRecord>();
    record->name = controlDef.name;
    record->kind = controlDef.kind;
    record->textColour = controlDef.textColour;
    record->onClick = controlDef.onClick;
    record->onTimer = controlDef.onTimer;
    record->linkTarget = controlDef.linkTarget;
    // Copied by value, because the timer and click lambdas keep it after controlDef's loop step
    // ends.
    const std::string name = controlDef.name;

    if (controlDef.kind == Kind::Timer) {
      auto* timer = new QTimer(window);
      timer->setTimerType(Qt::PreciseTimer);
      QObject::connect(timer, &QTimer::timeout, timer, [formHandle, name] { RaiseTimer(formHandle, name); });
      record->timer = timer;  // stopped until a handler gives it a period
    } else if (controlDef.kind == Kind::FileDialog) {
      record->dialog.type = controlDef.dialogType;
      record->dialog.title = controlDef.dialogTitle;
      record->dialog.filter = controlDef.dialogFilter;
      record->dialog.flags = controlDef.dialogFlags;
    } else {
      // The lambda holds no pointer to the record, so a click after the form instance is gone
      // reaches nothing.
      QWidget* widget = MakeWidget(controlDef, window, [formHandle, name] { RaiseClick(formHandle, name); });
      widget->setObjectName(NameToQt(name));
      widget->setGeometry(controlDef.left, controlDef.top, controlDef.width, controlDef.height);
      widget->setFocusPolicy(FocusFor(controlDef));
      DescribeControl(widget, controlDef);
      if (controlDef.handCursor) widget->setCursor(Qt::PointingHandCursor);
      TrackMouse(widget);
      widget->lower();  // each later control lies below the earlier ones
      // Visibility is applied after the stacking, so a hidden control still keeps its place in the
      // order.
      widget->setVisible(controlDef.visible);
      record->widget = widget;
      // The widget gets a handle only after its record is filled.
      record->handle = RegisterHandle(widget);
    }
    form.controls.push_back(std::move(record));
  }
}

}  // namespace kestara
