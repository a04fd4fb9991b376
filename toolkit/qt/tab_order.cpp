#include "toolkit/qt/tab_order.h"

#include <vector>

#include "toolkit/tab_chain.h"

namespace kestara {

void OrderTabChain(const FormRecord& form, const FormDef& def) {
  std::vector<QWidget*> stops;
  for (const ControlDef* controlDef : TabChain(def)) {
    for (const auto& control : form.controls) {
      if (control->name == controlDef->name && control->widget != nullptr) stops.push_back(control->widget.data());
    }
  }
  if (stops.size() < 2) return;
  // Qt 6.4 leaves the chain as it was when the widget that is to go first
  // is the last one in it: a stand-in at the end keeps every stop away
  // from there while the chain is being laid.
  QWidget end(stops.front()->window());
  end.setFocusPolicy(Qt::TabFocus);
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace kestara
