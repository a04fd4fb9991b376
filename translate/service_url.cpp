/*
 * Holds a test override in a function-local static string; while it stays empty, ServiceUrl
 * returns the build constant.
 */
#include "translate/service_url.h"

#include <utility>

#include "build_config.h"

namespace kestara {
namespace {
std::string& TestingUrl() {
  static std::string url;
  return url;
}
}  // namespace

std::string ServiceUrl() { return TestingUrl().empty() ? std::string(kServiceUrl) : TestingUrl(); }

void SetServiceUrlForTesting(std::string url) { TestingUrl() = std::move(url); }

}  // namespace kestara
