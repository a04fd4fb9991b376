#include "tests/support/test_process.h"

#include <cstdlib>

namespace kestara::test {

// The C runtime's copy and the process's block both change.
void SetEnv(const char* name, const char* value) { _putenv_s(name, value); }

void UnsetEnv(const char* name) { _putenv_s(name, ""); }

bool CapAddressSpace(size_t) { return false; }

}  // namespace kestara::test
