// libcurl, opened at the first exchange instead of with the program. Linked
// in, it would load with its two dozen libraries (TLS, LDAP, Kerberos, ...)
// and run their initialisers before the window could appear, for an
// exchange that may never come.
#pragma once

#include <curl/curl.h>

namespace kestara {

// The libcurl functions the transport calls, typed from curl's own header.
struct CurlLibrary {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_fdset) multi_fdset = nullptr;
  decltype(&::curl_multi_timeout) multi_timeout = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// Opens the shared library of that file name and finds every function of
// the table; nullptr when the library or any function is missing. An
// opened library stays loaded: libcurl's TLS back ends are not made to be
// unloaded.
const CurlLibrary* OpenCurlLibrary(const char* fileName);

// The system's libcurl, opened at the first call; nullptr when it cannot be.
const CurlLibrary* Curl();

}  // namespace kestara
