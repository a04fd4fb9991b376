// The fatal stop of the Win32 toolkit: its box, then the end with -1.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/toolkit_win32/dialog_driver.h"
#include "toolkit/toolkit.h"

namespace kestara {
namespace {

int g_exitHandlerRuns = 0;
void CountExit() {
  ++g_exitHandlerRuns;
  std::fprintf(stderr, "exit handler %d\n", g_exitHandlerRuns);
}

void ReportAndAnswer() {
  SetExitHandler(CountExit);
  test::DialogDriver driver(L"kestara-translator", [](HWND box) { test::DialogDriver::Click(box, IDOK); });
  ReportFatalError(7);
}

TEST(Win32FatalErrorDeathTest, BoxThenExitHandlerThenMinusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReportAndAnswer(), ::testing::ExitedWithCode(-1), "Run-time error 7\\s*exit handler 1");
}

}  // namespace
}  // namespace kestara
