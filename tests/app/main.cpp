// Each test runs in a process of its own, in a fresh working directory (the
// first-run marker is written there), with the real toolkit on the offscreen
// platform unless the caller chose another (listing needs no display).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "toolkit/toolkit.h"
#include "translate/service_url.h"

namespace {

// A death test's child runs this program again; it works in its parent's
// directory, found here.
constexpr char kDirectoryVariable[] = "KESTARA_APP_TEST_DIR";

// Removes the working directory when the tests end. Child processes leave
// by _Exit: only the parent, which outlives them, removes it.
class WorkingDirectory : public ::testing::Environment {
 public:
  explicit WorkingDirectory(std::string path) : path_(std::move(path)) {}
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (const char* inherited = getenv(kDirectoryVariable)) {
    if (chdir(inherited) != 0) return 2;
  } else {
    std::string dir = "/tmp/kestara-app-test.XXXXXX";
    if (mkdtemp(dir.data()) == nullptr || chdir(dir.c_str()) != 0) return 2;
    setenv(kDirectoryVariable, dir.c_str(), 1);
    ::testing::AddGlobalTestEnvironment(new WorkingDirectory(dir));
  }
  // Nothing listens on the discard port: a test that forgets its server
  // sees a refused connection, never the build's real service.
  kestara::SetServiceUrlForTesting("http://127.0.0.1:9/translate");
  kestara::StartToolkit();
  kestara::ExitProgram(RUN_ALL_TESTS());
}
