/*
 * Sets the test process's environment and caps its address space through POSIX calls; the cap's
 * base is read from procfs.
 */
#include "tests/support/test_process.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace kestara::test {

void SetEnv(const char* name, const char* value) { setenv(name, value, 1); }

void UnsetEnv(const char* name) { unsetenv(name); }

bool CapAddressSpace(size_t extra) {
  rlimit cap{};
  if (getrlimit(RLIMIT_AS, &cap) != 0) return false;
  std::ifstream status("/proc/self/statm");
  size_t pages = 0;
  status >> pages;
  // The first statm field is the count of mapped pages; 5000 pages of 4096 bytes plus extra gives
  // 20480000 + extra. If the file cannot be read, pages stays 0.
  cap.rlim_cur = pages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) + extra;
  return setrlimit(RLIMIT_AS, &cap) == 0;
}

}  // namespace kestara::test
