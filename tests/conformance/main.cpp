// The conformance tests run against whichever toolkit the build links.
#include <gtest/gtest.h>

#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Exit tests re-run this program for the one case: the child gets its
  // own fresh toolkit instead of a forked copy of ours.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Listing the tests needs no window system.
  if (!GTEST_FLAG_GET(list_tests)) kestara::StartToolkit();
  // Ends the way the program does: the toolkit's exit, not static teardown.
  kestara::ExitProgram(RUN_ALL_TESTS());
}
