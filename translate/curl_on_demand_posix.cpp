// libcurl, loaded when the first request is made instead of at start.
// Linked at start, libcurl and what it needs (TLS, Kerberos, LDAP, SSH and
// more, some thirty libraries) cost every start of the program time and
// memory, though many starts never translate. These definitions of the
// libcurl calls the client makes stand in for the library's at link time
// and forward to the library, opened by name on first use. When it cannot
// be opened, every call fails and a request ends as "no connection".
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

constexpr char kLibrary[] = "libcurl.so.4";

void* Library() {
  static void* const handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

// The library's own definition of `name`, or null.
template <typename Function>
Function Real(Function, const char* name) {
  void* library = Library();
  return library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

#define KESTARA_REAL(name) static const auto real = Real(&::name, #name)

}  // namespace

// The signatures are libcurl's, with an enum before the "...", and the
// library reads its own arguments the same way; clang warns of it.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// The names in parentheses keep function-like macros of the header away.
extern "C" {

CURLcode(curl_global_init)(long flags) {
  KESTARA_REAL(curl_global_init);
  return real != nullptr ? real(flags) : CURLE_FAILED_INIT;
}

CURL*(curl_easy_init)(void) {
  KESTARA_REAL(curl_easy_init);
  return real != nullptr ? real() : nullptr;
}

void(curl_easy_cleanup)(CURL* handle) {
  KESTARA_REAL(curl_easy_cleanup);
  if (real != nullptr) real(handle);
}

// The value's type follows from the option's number, as in the library.
CURLcode(curl_easy_setopt)(CURL* handle, CURLoption option, ...) {
  KESTARA_REAL(curl_easy_setopt);
  if (real == nullptr) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, option);
  CURLcode code;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    code = real(handle, option, va_arg(args, long));
  } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
    code = real(handle, option, va_arg(args, curl_off_t));
  } else if (option >= CURLOPTTYPE_FUNCTIONPOINT && option < CURLOPTTYPE_OFF_T) {
    code = real(handle, option, va_arg(args, void (*)()));
  } else {  // objects, strings, lists, callback data, blobs
    code = real(handle, option, va_arg(args, void*));
  }
  va_end(args);
  return code;
}

// Every kind of information is written through a pointer.
CURLcode(curl_easy_getinfo)(CURL* handle, CURLINFO info, ...) {
  KESTARA_REAL(curl_easy_getinfo);
  if (real == nullptr) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, info);
  const CURLcode code = real(handle, info, va_arg(args, void*));
  va_end(args);
  return code;
}

struct curl_slist*(curl_slist_append)(struct curl_slist* list, const char* text) {
  KESTARA_REAL(curl_slist_append);
  return real != nullptr ? real(list, text) : nullptr;
}

void(curl_slist_free_all)(struct curl_slist* list) {
  KESTARA_REAL(curl_slist_free_all);
  if (real != nullptr) real(list);
}

CURLM*(curl_multi_init)(void) {
  KESTARA_REAL(curl_multi_init);
  return real != nullptr ? real() : nullptr;
}

CURLMcode(curl_multi_cleanup)(CURLM* multi) {
  KESTARA_REAL(curl_multi_cleanup);
  return real != nullptr ? real(multi) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_add_handle)(CURLM* multi, CURL* handle) {
  KESTARA_REAL(curl_multi_add_handle);
  return real != nullptr ? real(multi, handle) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_remove_handle)(CURLM* multi, CURL* handle) {
  KESTARA_REAL(curl_multi_remove_handle);
  return real != nullptr ? real(multi, handle) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_perform)(CURLM* multi, int* running) {
  KESTARA_REAL(curl_multi_perform);
  return real != nullptr ? real(multi, running) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_poll)(CURLM* multi, struct curl_waitfd extra[], unsigned int extraCount, int timeoutMs,
                           int* ready) {
  KESTARA_REAL(curl_multi_poll);
  return real != nullptr ? real(multi, extra, extraCount, timeoutMs, ready) : CURLM_INTERNAL_ERROR;
}

CURLMsg*(curl_multi_info_read)(CURLM* multi, int* queued) {
  KESTARA_REAL(curl_multi_info_read);
  return real != nullptr ? real(multi, queued) : nullptr;
}

}  // extern "C"
