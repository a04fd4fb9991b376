/*
 * Loads libcurl at run time with dlopen and fills a CurlLibrary table with function addresses
 * found by dlsym. OpenCurlLibrary succeeds only when all fifteen entries are found. Curl opens the
 * system library once and caches the table, or nullptr, in a function-local static. Every later
 * caller gets that same pointer.
 */
#include "translate/curl_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace kestara {
namespace {

// Function is deduced from the member, so each address is cast to exactly the type CurlLibrary
// declares.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

const CurlLibrary* OpenCurlLibrary(const char* fileName) {
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than at the
  // first call. RTLD_LOCAL keeps libcurl's symbols out of the global scope.
  void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  auto curl = std::make_unique<CurlLibrary>();
  // Every function is looked up; one missing makes the table unusable.
  const bool found[] = {
      Find(library, "curl_global_init", curl->global_init),
      Find(library, "curl_easy_init", curl->easy_init),
      Find(library, "curl_easy_setopt", curl->easy_setopt),
      Find(library, "curl_easy_getinfo", curl->easy_getinfo),
      Find(library, "curl_easy_cleanup", curl->easy_cleanup),
      Find(library, "curl_multi_init", curl->multi_init),
      Find(library, "curl_multi_add_handle", curl->multi_add_handle),
      Find(library, "curl_multi_remove_handle", curl->multi_remove_handle),
      Find(library, "curl_multi_perform", curl->multi_perform),
      Find(library, "curl_multi_fdset", curl->multi_fdset),
      Find(library, "curl_multi_timeout", curl->multi_timeout),
      Find(library, "curl_multi_info_read", curl->multi_info_read),
      Find(library, "curl_multi_cleanup", curl->multi_cleanup),
      Find(library, "curl_slist_append", curl->slist_append),
      Find(library, "curl_slist_free_all", curl->slist_free_all),
  };
  const bool complete = std::all_of(std::begin(found), std::end(found), [](bool f) { return f; });
  if (!complete) {
    // The partly filled table is freed by the unique_ptr when the function returns.
    dlclose(library);
    return nullptr;
  }
  // Ownership passes to the caller. The handle is not kept anywhere, so nothing closes the library
  // later.
  return curl.release();  // lives as long as the library
}

const CurlLibrary* Curl() {
  // The soname of the libcurl ABI the header describes.
  static const CurlLibrary* const curl = OpenCurlLibrary("libcurl.so.4");
  // A failed open is cached too and never retried during the run.
  return curl;
}

}  // namespace kestara
