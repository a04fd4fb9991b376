// libcurl is opened at the first exchange; a system without it, or with a
// library of that name that is not libcurl, gets no table (and so failed
// exchanges), never a half-filled one.
#include "translate/curl_library.h"

#include <gtest/gtest.h>

namespace kestara::test {
namespace {

TEST(CurlLibrary, OpensTheSystemLibraryWithEveryFunction) {
  const CurlLibrary* curl = Curl();
  ASSERT_NE(curl, nullptr);
  EXPECT_EQ(curl, Curl());  // opened once
  EXPECT_NE(curl->easy_setopt, nullptr);
  EXPECT_NE(curl->slist_free_all, nullptr);
  CURL* easy = curl->easy_init();
  ASSERT_NE(easy, nullptr);
  EXPECT_EQ(curl->easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1/"), CURLE_OK);
  curl->easy_cleanup(easy);
}

TEST(CurlLibrary, NoTableForAMissingOrForeignLibrary) {
  EXPECT_EQ(OpenCurlLibrary("libkestara-no-such-library.so.4"), nullptr);
  EXPECT_EQ(OpenCurlLibrary("libc.so.6"), nullptr);  // loads, but has no curl_* functions
}

}  // namespace
}  // namespace kestara::test
