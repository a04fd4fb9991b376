/*
 * Backs the toolkit's property, pump and fatal-error functions with one process-wide
 * RecordingToolkit. GetProp reads its value map. Both SetProp overloads go through RecordWrite,
 * which appends to the write log and then stores the value. PumpEvents places its count and hook
 * between the two serving notes. The instance outlives each test and keeps its values, writes,
 * hooks and serving clock, so Reset must run between tests.
 */
#include "tests/support/recording_toolkit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kestara {
namespace test {

RecordingToolkit& RecordingToolkit::Instance() {
  static RecordingToolkit toolkit;
  return toolkit;
}

void RecordingToolkit::Reset() {
  values_.clear();
  writes_.clear();
  servedAt_ = Clock::now();
  longestUnserved_ = {};
  pumps = 0;
  onPump = nullptr;
  onFatal = nullptr;
}

void RecordingToolkit::Set(const Control& control, Prop property, Value value) {
  values_[{control.form, control.name}][property] = std::move(value);
}

Value RecordingToolkit::Get(const Control& control, Prop property) const {
  auto c = values_.find({control.form, control.name});
  // An unknown control and an unset property both read as a default Value.
  if (c == values_.end()) return Value();
  auto p = c->second.find(property);
  return p == c->second.end() ? Value() : p->second;
}

// The gap since the last serving stretch ended is folded into the maximum, so a thread held in one
// handler shows up at its next pump or wait.
void RecordingToolkit::NoteServingStarts() { longestUnserved_ = std::max(longestUnserved_, Clock::now() - servedAt_); }

void RecordingToolkit::NoteServingEnds() { servedAt_ = Clock::now(); }

RecordingToolkit::Clock::duration RecordingToolkit::LongestUnserved() const {
  // Also counts the stretch still open, so time since the last pump or wait is not missed.
  return std::max(longestUnserved_, Clock::now() - servedAt_);
}

void RecordingToolkit::RecordWrite(const Control& control, Prop property, const Value& value) {
  writes_.push_back(PropWrite{control, property, value});
  Set(control, property, value);
}

}  // namespace test

Value GetProp(const Control& control, Prop property, int) {
  return test::RecordingToolkit::Instance().Get(control, property);
}

void SetProp(const Control& control, Prop property, const Value& value) {
  test::RecordingToolkit::Instance().RecordWrite(control, property, value);
}

void SetProp(const Control& control, Prop property, int, const Value& value) {
  test::RecordingToolkit::Instance().RecordWrite(control, property, value);
}

void PumpEvents() {
  auto& toolkit = test::RecordingToolkit::Instance();
  toolkit.NoteServingStarts();
  ++toolkit.pumps;
  if (toolkit.onPump) toolkit.onPump();
  toolkit.NoteServingEnds();
}

void ReportFatalError(int code) {
  auto& toolkit = test::RecordingToolkit::Instance();
  std::string extra = toolkit.onFatal ? toolkit.onFatal() : std::string();
  std::fprintf(stderr, "fatal error %d%s\n", code, extra.c_str());
  std::fflush(stderr);
  std::_Exit(-1);
}

}  // namespace kestara
