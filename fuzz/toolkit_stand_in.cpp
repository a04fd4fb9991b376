/*
 * Provides the toolkit calls against a process-wide state, with no real windows. Property values
 * are kept per (form, control name) and per property, and PumpEvents only counts calls.
 * ResetStandIn clears both the values and the count. GetProp reads what SetProp or SetStandInProp
 * stored and returns a default Value for anything unset.
 */
#include "fuzz/toolkit_stand_in.h"

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kestara {
namespace {

using Key = std::pair<std::string, std::string>;

struct StandIn {
  std::map<Key, std::map<Prop, Value>> values;
  int pumps = 0;
};

StandIn& State() {
  static StandIn state;
  return state;
}

}  // namespace

namespace fuzzing {

void ResetStandIn() { State() = StandIn(); }

void SetStandInProp(const Control& control, Prop property, const Value& value) {
  State().values[{control.form, control.name}][property] = value;
}

int PumpCount() { return State().pumps; }

}  // namespace fuzzing

// The index argument is ignored, so indexed and plain reads and writes all share one value per
// property.
Value GetProp(const Control& control, Prop property, int) {
  const auto& values = State().values;
  auto c = values.find({control.form, control.name});
  if (c == values.end()) return Value();
  auto p = c->second.find(property);
  return p == c->second.end() ? Value() : p->second;
}

void SetProp(const Control& control, Prop property, const Value& value) {
  fuzzing::SetStandInProp(control, property, value);
}

// Like the overload above, this drops the index and overwrites the single stored value.
void SetProp(const Control& control, Prop property, int, const Value& value) {
  fuzzing::SetStandInProp(control, property, value);
}

void PumpEvents() { ++State().pumps; }

// Maps each waitable's read and write flags to poll events. A negative limit waits without end.
// The result is true only when at least one handle is ready; timeout or error gives false.
bool WaitServingWindows(std::span<const Waitable> waitables, int limitMs) {
  std::vector<pollfd> fds;
  for (const Waitable& w : waitables) {
    const short events = static_cast<short>((w.read ? POLLIN : 0) | (w.write ? POLLOUT : 0));
    fds.push_back(pollfd{static_cast<int>(w.handle), events, 0});
  }
  return poll(fds.data(), fds.size(), limitMs < 0 ? -1 : limitMs) > 0;
}

// Unreachable from the targets; if it is reached, that is a finding.
void ReportFatalError(int code) {
  std::fprintf(stderr, "fatal error %d\n", code);
  std::abort();
}

}  // namespace kestara
