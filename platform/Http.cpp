#include "platform/Http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Download {
  Bytes body;
  std::size_t limit = 0;
  bool overLimit = false;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* userData) {
  auto* download = static_cast<Download*>(userData);
  const std::size_t n = size * count;
  if (n > download->limit - download->body.size()) {
    download->overLimit = true;
    return 0;  // a short write makes libcurl abort the transfer
  }
  download->body.append(data, n);
  return n;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

Bytes httpGet(const Text& url, const HttpOptions& options) {
  const std::string address = url.str();
  // A zero byte would silently cut the address short in libcurl's C string.
  if (address.empty() || address.find('\0') != std::string::npos) return {};

  initialiseCurlOnce();
  std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
  if (!handle) return {};
  CURL* curl = handle.get();

  Download download;
  download.limit = options.maxBodyBytes;

  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  // Addresses come from downloaded lists, so nothing may reach file:// or other schemes.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Several threads download at once; signals would reach the wrong one.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);

  if (curl_easy_perform(curl) != CURLE_OK || download.overLimit) return {};
  return std::move(download.body);
}
