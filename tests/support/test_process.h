// The test process's own environment and memory limit, over the
// platform's calls (one file per platform).
#pragma once

#include <cstddef>

namespace kestara::test {

void SetEnv(const char* name, const char* value);
void UnsetEnv(const char* name);

// Caps the process's address space at what it maps now plus `extra` bytes;
// false where the platform has no such cap.
bool CapAddressSpace(size_t extra);

}  // namespace kestara::test
