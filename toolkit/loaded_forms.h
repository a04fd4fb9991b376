// The loaded windows, in the order they were loaded, by form name: the
// registry in which each toolkit keeps its own records of a form (each
// record carries the FormDef it was loaded from, as `def`).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kestara {

template <class Form>
class LoadedForms {
 public:
  Form* Find(const std::string& name) const {
    return FindIf([&name](const Form& form) { return form.def.name == name; });
  }

  template <class Match>
  Form* FindIf(Match match) const {
    const auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& form) { return match(*form); });
    return it == forms_.end() ? nullptr : it->get();
  }

  // The one loaded last among those that match.
  template <class Match>
  Form* FindLastIf(Match match) const {
    const auto it = std::find_if(forms_.rbegin(), forms_.rend(), [&](const auto& form) { return match(*form); });
    return it == forms_.rend() ? nullptr : it->get();
  }

  // A form loaded under the name of a loaded one takes its place.
  Form& Add(std::unique_ptr<Form> form) {
    (void)Remove(form->def.name);
    forms_.push_back(std::move(form));
    return *forms_.back();
  }

  std::unique_ptr<Form> Remove(const std::string& name) {
    const auto it =
        std::find_if(forms_.begin(), forms_.end(), [&name](const auto& form) { return form->def.name == name; });
    if (it == forms_.end()) return nullptr;
    std::unique_ptr<Form> form = std::move(*it);
    forms_.erase(it);
    return form;
  }

  bool Any() const { return !forms_.empty(); }

 private:
  std::vector<std::unique_ptr<Form>> forms_;
};

}  // namespace kestara
