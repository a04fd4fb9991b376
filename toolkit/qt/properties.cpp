// Properties of windows and controls by name, over Qt's widgets; which
// kind has which property, and how values are taken, is
// toolkit/property_rules.h.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "toolkit/qt/colours.h"
#include "toolkit/qt/edit_box.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/form_registry.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/label.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/raise_window.h"
#include "toolkit/property_rules.h"

namespace kestara {
namespace {

// Wraps a string as a text Value; used for captions and for picture bytes alike.
Value Text(std::string text) { return Value(std::move(text)); }

// A form shown through Visible is also raised and activated (unless it takes no focus); hiding
// does neither.
void ShowAndActivate(QWidget* window) {
  window->show();
  RaiseWindow(window);
  ActivateWindow(window);
}

Value WindowProp(FormWindow& window, Prop property) {
  switch (property) {
    case Prop::Left: return window.pos().x();
    case Prop::Top: return window.pos().y();
    // Position comes from pos() and size from frameGeometry(), while setting size goes through
    // resize(), which takes the size without any frame.
    case Prop::Width: return window.frameGeometry().width();
    case Prop::Height: return window.frameGeometry().height();
    case Prop::Visible: return window.isVisible();
    case Prop::Disabled: return !window.isEnabled();
    case Prop::Text: return Text(FromQt(window.windowTitle()));
    case Prop::BackgroundPicture: return Text(window.Background());
    case Prop::AlwaysOnTop: return window.AlwaysOnTop();
    // A property the window lacks reads as an empty Value.
    default: return Value();
  }
}

void SetWindowProp(FormWindow& window, Prop property, const Value& value) {
  switch (property) {
    // Each of Left, Top, Width and Height changes one coordinate and keeps the other from the
    // current geometry.
    case Prop::Left: window.move(IntOf(value), window.pos().y()); break;
    case Prop::Top: window.move(window.pos().x(), IntOf(value)); break;
    case Prop::Width: window.resize(SizeOf(value), window.height()); break;
    case Prop::Height: window.resize(window.width(), SizeOf(value)); break;
    case Prop::Visible:
      if (value.Flag()) {
        ShowAndActivate(&window);
      } else {
        window.hide();
      }
      break;
    case Prop::Disabled: window.setEnabled(!value.Flag()); break;
    case Prop::Text: window.setWindowTitle(ToQt(value.Text())); break;
    case Prop::BackgroundPicture: window.SetBackground(value.Text()); break;
    case Prop::AlwaysOnTop: window.SetAlwaysOnTop(value.Flag()); break;
    default: break;
  }
}

std::string WidgetText(const ControlRecord& control, QWidget* widget) {
  switch (control.kind) {
    case Kind::Label: return static_cast<Label*>(widget)->Text();
    case Kind::EditBox: return static_cast<EditBox*>(widget)->LocalText();
    case Kind::Button: return FromQt(static_cast<QPushButton*>(widget)->text());
    case Kind::ComboBox: return FromQt(static_cast<QComboBox*>(widget)->currentText());
    case Kind::HyperlinkBox: return FromQt(static_cast<QLabel*>(widget)->text());
    default: return std::string();
  }
}

void SetWidgetText(const ControlRecord& control, QWidget* widget, const std::string& text) {
  switch (control.kind) {
    case Kind::Label: static_cast<Label*>(widget)->SetText(text); break;
    case Kind::EditBox: static_cast<EditBox*>(widget)->SetLocalText(text); break;
    case Kind::Button: static_cast<QPushButton*>(widget)->setText(ToQt(text)); break;
    case Kind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(widget);
      // Only one of the combo's own items can be chosen this way: an exact match selects it, and
      // text matching no item leaves the selection as it was.
      const int index = combo->findText(ToQt(text), Qt::MatchExactly);
      if (index >= 0) combo->setCurrentIndex(index);
      break;
    }
    case Kind::HyperlinkBox: static_cast<QLabel*>(widget)->setText(ToQt(text)); break;
    default: break;
  }
}

void SetTextColour(ControlRecord& control, QWidget* widget, std::uint32_t colour) {
  // Stored on the record first, because TextColor is read back from the record, not from the
  // widget.
  control.textColour = colour;
  switch (control.kind) {
    case Kind::Label: static_cast<Label*>(widget)->SetTextColour(colour); break;
    case Kind::EditBox: {
      auto* edit = static_cast<EditBox*>(widget);
      edit->SetColours(colour, edit->BackColour());
      break;
    }
    // Other kinds take the colour through their palette; the button, window and text roles all get
    // it, so it shows whichever role the widget draws its text with.
    default: {
      QPalette colours = widget->palette();
      colours.setColor(QPalette::ButtonText, ColourFromValue(colour));
      colours.setColor(QPalette::WindowText, ColourFromValue(colour));
      colours.setColor(QPalette::Text, ColourFromValue(colour));
      widget->setPalette(colours);
      break;
    }
  }
}

// member picks the part of the Font property; any other member reads as empty and sets nothing.
Value FontProp(QWidget* widget, int member) {
  if (member == kFontSize) return FontSizeInPoints(RequestedFont(widget));
  if (member == kFontName) return Text(FontFace(RequestedFont(widget)));
  return Value();
}

void SetFontProp(QWidget* widget, int member, const Value& value) {
  if (member == kFontSize) {
    // Each change starts from the requested font, so a size change keeps an earlier face change
    // and the reverse.
    SetRequestedFont(widget, WithSizeInPoints(RequestedFont(widget), IntOf(value)));
  } else if (member == kFontName) {
    SetRequestedFont(widget, WithFace(RequestedFont(widget), value.Text()));
  } else {
    return;
  }
  // Repaints only when a member actually changed.
  widget->update();
}

// Values held on the record rather than on a widget: timer period, dialog settings and link
// target.
Value NonVisualProp(const ControlRecord& control, Prop property) {
  switch (property) {
    case Prop::TimerPeriod: return control.period;
    case Prop::DialogType: return control.dialog.type;
    case Prop::FileName: return Text(control.dialog.fileName);
    case Prop::LinkTarget: return Text(control.linkTarget);
    default: return Value();
  }
}

Value ControlProp(const ControlRecord& control, Prop property, int member) {
  // A property the kind lacks reads as empty before any widget is looked at; the static casts
  // below rely on ControlHas admitting each property only for kinds with the matching widget
  // class.
  if (!ControlHas(control.kind, property)) return Value();
  QWidget* widget = control.widget.data();
  // A control with no live widget answers only from the record.
  if (widget == nullptr) return NonVisualProp(control, property);
  switch (property) {
    case Prop::Left: return widget->x();
    case Prop::Top: return widget->y();
    case Prop::Width: return widget->width();
    case Prop::Height: return widget->height();
    // isHidden, not isVisible: a control on a hidden form still reads as visible unless it was
    // hidden itself.
    case Prop::Visible: return !widget->isHidden();
    // A disabled container between the control and its form counts; the form's own disabled state
    // does not.
    case Prop::Disabled: return !widget->isEnabledTo(widget->window());
    case Prop::Text: return Text(WidgetText(control, widget));
    case Prop::Font: return FontProp(widget, member);
    case Prop::TextColor: return Value(static_cast<std::int64_t>(control.textColour));
    case Prop::BackgroundPicture: return Text(static_cast<Label*>(widget)->Picture());
    case Prop::CurrentSelection: return static_cast<QComboBox*>(widget)->currentIndex();
    case Prop::HorizontalAlignment: return static_cast<Label*>(widget)->Alignment();
    case Prop::WordWrap: return static_cast<Label*>(widget)->WordWrap();
    default: return NonVisualProp(control, property);
  }
}

void SetNonVisualProp(ControlRecord& control, Prop property, const Value& value) {
  switch (property) {
    case Prop::TimerPeriod: {
      // Only a control with a timer takes a period; for others, setting it does nothing.
      if (!control.timer) return;
      const int period = PeriodOf(value);
      // Example: with 500 running, setting 500 again changes nothing. Setting 0 stops the timer,
      // and any other value restarts it with the new interval.
      if (period == control.period) return;  // the running count goes on
      control.period = period;
      if (period == 0) {
        control.timer->stop();
      } else {
        control.timer->start(period);
      }
      break;
    }
    case Prop::DialogType: control.dialog.type = DialogTypeOf(value); break;
    case Prop::FileName: control.dialog.fileName = value.Text(); break;
    case Prop::LinkTarget: control.linkTarget = value.Text(); break;
    default: break;
  }
}

void SetControlProp(ControlRecord& control, Prop property, int member, const Value& value) {
  if (!ControlHas(control.kind, property)) return;
  QWidget* widget = control.widget.data();
  if (widget == nullptr) {
    SetNonVisualProp(control, property, value);
    return;
  }
  switch (property) {
    case Prop::Left: widget->move(IntOf(value), widget->y()); break;
    case Prop::Top: widget->move(widget->x(), IntOf(value)); break;
    case Prop::Width: widget->resize(SizeOf(value), widget->height()); break;
    case Prop::Height: widget->resize(widget->width(), SizeOf(value)); break;
    case Prop::Visible: widget->setVisible(value.Flag()); break;
    case Prop::Disabled: widget->setEnabled(!value.Flag()); break;
    case Prop::Text: SetWidgetText(control, widget, value.Text()); break;
    case Prop::Font: SetFontProp(widget, member, value); break;
    case Prop::TextColor: SetTextColour(control, widget, static_cast<std::uint32_t>(value.Number())); break;
    case Prop::BackgroundPicture: static_cast<Label*>(widget)->SetPicture(value.Text()); break;
    case Prop::CurrentSelection: {
      auto* combo = static_cast<QComboBox*>(widget);
      // SelectionOf is given the item count; when it yields nothing, the selection stays as it
      // was.
      if (const auto index = SelectionOf(value, static_cast<std::size_t>(combo->count()))) combo->setCurrentIndex(*index);
      break;
    }
    case Prop::HorizontalAlignment:
      // An alignment that AlignmentOf rejects leaves the label unchanged.
      if (const auto alignment = AlignmentOf(value)) static_cast<Label*>(widget)->SetAlignment(*alignment);
      break;
    case Prop::WordWrap: static_cast<Label*>(widget)->SetWordWrap(value.Flag()); break;
    default: SetNonVisualProp(control, property, value); break;
  }
}

}  // namespace

// An empty control name means the form itself; an unknown form or control reads as an empty Value,
// as does a form without a window.
Value GetProp(const Control& control, Prop property, int member) {
  FormRecord* form = FindForm(control.form);
  if (form == nullptr) return Value();
  if (control.name.empty()) return form->window ? WindowProp(*form->window, property) : Value();
  ControlRecord* record = form->FindControl(control.name);
  return record == nullptr ? Value() : ControlProp(*record, property, member);
}

// Property without parts: member 0.
void SetProp(const Control& control, Prop property, const Value& value) { SetProp(control, property, 0, value); }

void SetProp(const Control& control, Prop property, int member, const Value& value) {
  FormRecord* form = FindForm(control.form);
  if (form == nullptr) return;
  if (control.name.empty()) {
    if (form->window) SetWindowProp(*form->window, property, value);
    return;
  }
  // Setting a property on an unknown form or control does nothing.
  if (ControlRecord* record = form->FindControl(control.name)) SetControlProp(*record, property, member, value);
}

}  // namespace kestara
