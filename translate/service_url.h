#pragma once

#include <string>

namespace kestara {

// The service's translate page: the build constant SERVICE_URL, unless a
// test has pointed the exchange elsewhere.
std::string ServiceUrl();

// Test hook: points the exchange at another page (a loopback server); an
// empty URL goes back to the build constant. The program never calls it.
void SetServiceUrlForTesting(std::string url);

}  // namespace kestara
