/*
 * Answers which properties a window or each control kind carries, and converts written Values into
 * the ints the native calls take. Out-of-range numbers are clamped, or refused with nullopt so the
 * caller changes nothing.
 */
#include "toolkit/property_rules.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace kestara {

bool ShowsText(Kind kind) {
  return kind == Kind::Label || kind == Kind::EditBox || kind == Kind::Button || kind == Kind::ComboBox ||
         kind == Kind::HyperlinkBox;
}

bool ControlHas(Kind kind, Prop property) {
  // File dialogs and timers have nothing on screen, so they lack geometry, visibility and the
  // enabled state.
  const bool visual = kind != Kind::FileDialog && kind != Kind::Timer;
  switch (property) {
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height:
    case Prop::Visible:
    case Prop::Disabled: return visual;
    case Prop::Text:
    case Prop::Font:
    case Prop::TextColor: return ShowsText(kind);
    case Prop::TimerPeriod: return kind == Kind::Timer;
    case Prop::DialogType:
    case Prop::FileName: return kind == Kind::FileDialog;
    case Prop::LinkTarget: return kind == Kind::HyperlinkBox;
    case Prop::BackgroundPicture:
    case Prop::HorizontalAlignment:
    case Prop::WordWrap: return kind == Kind::Label;
    case Prop::CurrentSelection: return kind == Kind::ComboBox;
    // No control has AlwaysOnTop; only the window does.
    case Prop::AlwaysOnTop: return false;
  }
  return false;
}

bool WindowHas(Prop property) {
  switch (property) {
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height:
    case Prop::Visible:
    case Prop::Disabled:
    case Prop::Text:
    case Prop::BackgroundPicture:
    case Prop::AlwaysOnTop: return true;
    default: return false;
  }
}

// The value is clamped in 64 bits before the cast. Example: 3000000000 becomes INT_MAX and
// -3000000000 becomes INT_MIN.
int IntOf(const Value& value) { return static_cast<int>(std::clamp<std::int64_t>(value.Number(), INT_MIN, INT_MAX)); }

int SizeOf(const Value& value) { return std::max(IntOf(value), 0); }

int PeriodOf(const Value& value) { return std::max(IntOf(value), 0); }

int DialogTypeOf(const Value& value) { return value.Number() == 1 ? 1 : 0; }

std::optional<int> AlignmentOf(const Value& value) {
  // Example: 3 or -1 gives nullopt, so the current alignment stays as it is.
  if (value.Number() < 0 || value.Number() > 2) return std::nullopt;
  return static_cast<int>(value.Number());
}

std::optional<int> SelectionOf(const Value& value, std::size_t items) {
  // Example: with 4 items, -1 through 3 are taken and 4 is refused; with no items, only -1 passes.
  if (value.Number() < -1 || value.Number() >= static_cast<std::int64_t>(items)) return std::nullopt;
  return static_cast<int>(value.Number());
}

}  // namespace kestara
