#include "platform/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// How often a transfer looks at its stop flag and its stall clock when nothing happens.
constexpr int kWakeEveryMs = 20;

thread_local const std::atomic<bool>* threadStopFlag = nullptr;

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Download {
  Bytes body;
  std::size_t limit = 0;
  bool overLimit = false;
  Clock::time_point lastArrival = Clock::now();
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* userData) {
  auto* download = static_cast<Download*>(userData);
  const std::size_t n = size * count;
  download->lastArrival = Clock::now();
  if (n > download->limit - download->body.size()) {
    download->overLimit = true;
    return 0;  // a short write makes libcurl abort the transfer
  }
  download->body.append(data, n);
  return n;
}

// Header bytes are progress too: a server that answers slowly but surely is not stalled.
std::size_t noteHeader(char*, std::size_t size, std::size_t count, void* userData) {
  static_cast<Download*>(userData)->lastArrival = Clock::now();
  return size * count;
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct MultiTransfer {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  MultiTransfer(CURLM* m, CURL* e) : multi(m), easy(e) { curl_multi_add_handle(multi, easy); }
  ~MultiTransfer() {
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
  }
  MultiTransfer(const MultiTransfer&) = delete;
  MultiTransfer& operator=(const MultiTransfer&) = delete;
};

bool stopRequested() { return threadStopFlag != nullptr && threadStopFlag->load(); }

// Runs the transfer to its end; false when it failed, stalled or was abandoned.
bool runTransfer(CURL* curl, Download& download, long stallTimeoutMs) {
  CURLM* multi = curl_multi_init();
  if (multi == nullptr) return false;
  MultiTransfer transfer(multi, curl);
  const auto stallLimit = std::chrono::milliseconds(stallTimeoutMs);
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) return false;
    if (running == 0) break;
    if (stopRequested()) return false;
    if (Clock::now() - download.lastArrival > stallLimit) return false;
    if (curl_multi_poll(multi, nullptr, 0, kWakeEveryMs, nullptr) != CURLM_OK) return false;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == curl) return message->data.result == CURLE_OK;
  }
  return false;
}

}  // namespace

void abandonDownloadsOnStop(const std::atomic<bool>* stop) { threadStopFlag = stop; }

Bytes httpGet(const Text& url, const HttpOptions& options) {
  const std::string address = url.str();
  // A zero byte would silently cut the address short in libcurl's C string.
  if (address.empty() || address.find('\0') != std::string::npos) return {};
  if (stopRequested()) return {};

  initialiseCurlOnce();
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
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
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, noteHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &download);

  download.lastArrival = Clock::now();
  if (!runTransfer(curl, download, options.stallTimeoutMs) || download.overLimit) return {};
  return std::move(download.body);
}
