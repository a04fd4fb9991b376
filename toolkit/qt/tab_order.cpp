#include "toolkit/qt/tab_order.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace kestara {

void OrderTabChain(const FormRecord& form, const FormDef& def) {
  struct Stop {
    const ControlDef* def;
    QWidget* widget;
  };
  std::vector<Stop> stops;
  for (const ControlDef& controlDef : def.controls) {
    const ControlRecord* record = nullptr;
    for (const auto& control : form.controls) {
      if (control->name == controlDef.name) record = control.get();
    }
    if (record == nullptr || record->widget == nullptr) continue;
    if ((record->widget->focusPolicy() & Qt::TabFocus) == 0) continue;
    stops.push_back({&controlDef, record->widget.data()});
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    return std::tie(a.def->titleGlyph, a.def->top, a.def->left) < std::tie(b.def->titleGlyph, b.def->top, b.def->left);
  });
  if (stops.size() < 2) return;
  // Qt 6.4 leaves the chain as it was when the widget that is to go first
  // is the last one in it: a stand-in at the end keeps every stop away
  // from there while the chain is being laid.
  QWidget end(stops.front().widget->window());
  end.setFocusPolicy(Qt::TabFocus);
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}

}  // namespace kestara
