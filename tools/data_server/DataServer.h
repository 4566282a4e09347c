#pragma once
// The sample data server: the five start-up files, each lottery's history and
// latest-draw files, banner pictures and an announcement, all GBK with CR LF,
// on 127.0.0.1. Runs in the background of whoever owns it (its program or a test).
//
// Paths: /hftpdz.txt /qvxmc3.txt /qvxlssj3.txt /qvxzxsj3.txt /ggxx.txt,
// /draws/K/history.txt and /draws/K/latest.txt for lottery K (from 1),
// /banner/1.png /banner/2.jpg /banner/3.png, and /control/next-draw[?lottery=K]
// which adds a draw at once and answers with the new latest lines.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/Text.h"
#include "tools/data_server/Hostility.h"
#include "tools/data_server/SampleDraws.h"

namespace httplib {
class Server;
struct Response;
}

struct DataServerOptions {
  int port = 18345;        // 0 picks a free port
  int intervalMs = 45000;  // a new draw for every lottery this often; 0 never
  int historyLength = 1200;
  int lotteries = 5;
  std::uint64_t seed = 1;
  // When set, this folder is served as-is instead of generated files; files are read
  // at each request, so a test may write them after learning the port.
  std::string serveDir;
  Hostility hostility = Hostility::None;
  // Called with each request's path as it arrives, before it is answered, on the server's threads.
  std::function<void(const std::string& path)> onRequest;
};

class DataServer {
 public:
  explicit DataServer(DataServerOptions options);
  ~DataServer();
  DataServer(const DataServer&) = delete;
  DataServer& operator=(const DataServer&) = delete;

  // Binds and starts serving in the background; false when the port is taken.
  bool start();
  void stop();
  int port() const { return port_; }
  // "http://127.0.0.1:PORT", the address every listed URL starts with.
  std::string baseUrl() const;

  SampleDraws& draws() { return draws_; }
  // Takes effect from the next request on; a stalled answer goes silent for good when the
  // mode changes (or the server stops).
  void setHostility(Hostility mode);
  // Requests that have arrived for a path, answered or not (tests wait on it).
  int requests(const std::string& path);

 private:
  enum class FileKind { BannerList, Names, DrawUrls, Announcement, History, Latest, Banner };
  void installRoutes();
  void tick();
  // Answers a file as the hostility of the moment spoils it.
  void answer(httplib::Response& res, FileKind kind, Bytes body, const char* type);
  void stallAfterHalf(httplib::Response& res, Bytes body, const char* type);
  const Bytes& banner(int index);
  // Writes body to a file of the temporary folder (removed when the server stops); its file:// URL.
  std::string localCopy(const std::string& name, const Bytes& body);

  DataServerOptions options_;
  SampleDraws draws_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread listener_;
  std::atomic<bool> listenerEnded_{false};
  std::thread ticker_;
  std::mutex tickMutex_;
  std::condition_variable tickWake_;
  bool stopping_ = false;
  std::atomic<Hostility> hostility_{Hostility::None};
  std::mutex requestsMutex_;
  std::map<std::string, int> requests_;
  std::set<std::string> localCopies_;
  std::once_flag bannersDrawn_;
  Bytes banners_[3];
};
