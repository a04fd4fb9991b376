/*
 * Supplies the service address from one function-local string, which tests overwrite to point the
 * exchange at their own server.
 */
#include "tests/app/service_url_for_tests.h"

#include "translate/service_url.h"

namespace kestara {
namespace {
std::string& TestUrl() {
  static std::string url = "http://127.0.0.1:9/translate";
  return url;
}
}  // namespace

std::string ServiceUrl() { return TestUrl(); }

void test::SetServiceUrlForTests(const std::string& url) { TestUrl() = url; }

}  // namespace kestara
