// Shared by the conformance tests: a log of what handlers did, bounded
// waits that keep the windows served, and a fixture that closes what a
// test loaded. Only toolkit.h and the driver: the same code runs against
// every toolkit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/conformance/driver.h"
#include "tests/support/form_builders.h"
#include "toolkit/form_def.h"
#include "toolkit/toolkit.h"

namespace kestara::test {

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

inline int Count(const std::string& entry) { return static_cast<int>(std::count(Log().begin(), Log().end(), entry)); }

// Serves the windows until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    PumpEvents();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

inline void Serve(int milliseconds) { (void)WaitFor([] { return false; }, milliseconds); }

class Conformance : public ::testing::Test {
 protected:
  void SetUp() override { Log().clear(); }

  void TearDown() override {
    for (const std::string& name : loaded_) DestroyForm(name);
    EXPECT_TRUE(WaitFor([this] {
      return std::none_of(loaded_.begin(), loaded_.end(), [](const std::string& name) { return IsFormLoaded(name); });
    }));
  }

  void Load(const FormDef& def, bool modal = false) {
    loaded_.push_back(def.name);
    LoadForm(def, modal);
  }

  // Loaded, shown and given the keyboard.
  void LoadForward(const FormDef& def, bool modal = false) {
    Load(def, modal);
    BringForward(def.name);
  }

 private:
  std::vector<std::string> loaded_;
};

}  // namespace kestara::test
