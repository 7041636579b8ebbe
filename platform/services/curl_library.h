// libcurl, loaded the first time a transfer needs it rather than when the program starts: it
// and the libraries it pulls in take longer to load than all the rest of a start-up, and most
// runs fetch nothing. Only the HTTP worker's thread uses it.
#pragma once

#include <curl/curl.h>

namespace hexfit {

struct CurlLibrary {
  CURLcode (*global_init)(long flags);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
  const char* (*easy_strerror)(CURLcode code);
  void (*easy_cleanup)(CURL* easy);
  CURLM* (*multi_init)();
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_perform)(CURLM* multi, int* running);
  CURLMcode (*multi_poll)(CURLM* multi, struct curl_waitfd extra[], unsigned int count,
                          int timeoutMs, int* ready);
  CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
  const char* (*multi_strerror)(CURLMcode code);
  CURLMcode (*multi_cleanup)(CURLM* multi);
};

// The library, loaded once; nullptr (with an error line, once) when it cannot be.
const CurlLibrary* Curl();

}  // namespace hexfit
