/*
 * Opens libcurl at run time and fills a table with the addresses of the functions it needs. The
 * first call of Curl runs Load, and the outcome, table or null, stands for the rest of the
 * process, so a failed load is not tried again. Resolve notes each name it cannot find, which lets
 * one error line list them all.
 */
#include "platform/services/curl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/services/log.h"

namespace hexfit {
namespace {

// The library this program was built against (its soname).
constexpr const char* kLibrary = "libcurl.so.4";

// F is deduced from the table's field, so the cast follows the type declared in the header.
template <typename F>
bool Resolve(void* library, const char* name, F& out, std::string& missing) {
  out = reinterpret_cast<F>(dlsym(library, name));
  if (!out) missing += std::string(missing.empty() ? "" : ", ") + name;
  return out != nullptr;
}

const CurlLibrary* Load() {
  // RTLD_NOW makes unresolved functions fail here instead of in the middle of a transfer.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror clears its message when read, so it is called once and the result kept.
    const char* why = dlerror();
    LogError(std::string("HTTP: cannot load ") + kLibrary + ": " + (why ? why : "unknown"));
    return nullptr;
  }
  // Static, because the returned pointer must outlive this call.
  static CurlLibrary curl;
  std::string missing;
  Resolve(library, "curl_global_init", curl.global_init, missing);
  Resolve(library, "curl_easy_init", curl.easy_init, missing);
  Resolve(library, "curl_easy_setopt", curl.easy_setopt, missing);
  Resolve(library, "curl_easy_getinfo", curl.easy_getinfo, missing);
  Resolve(library, "curl_easy_strerror", curl.easy_strerror, missing);
  Resolve(library, "curl_easy_cleanup", curl.easy_cleanup, missing);
  Resolve(library, "curl_multi_init", curl.multi_init, missing);
  Resolve(library, "curl_multi_add_handle", curl.multi_add_handle, missing);
  Resolve(library, "curl_multi_remove_handle", curl.multi_remove_handle, missing);
  Resolve(library, "curl_multi_perform", curl.multi_perform, missing);
  Resolve(library, "curl_multi_poll", curl.multi_poll, missing);
  Resolve(library, "curl_multi_info_read", curl.multi_info_read, missing);
  Resolve(library, "curl_multi_strerror", curl.multi_strerror, missing);
  Resolve(library, "curl_multi_cleanup", curl.multi_cleanup, missing);
  if (!missing.empty()) {
    // Kept loaded: the handle is needed no more, and unloading a library that may have started
    // threads of its own is not safe.
    LogError(std::string("HTTP: ") + kLibrary + " lacks " + missing);
    return nullptr;
  }
  return &curl;
}

}  // namespace

const CurlLibrary* Curl() {
  static const CurlLibrary* curl = Load();
  return curl;
}

}  // namespace hexfit
