#pragma once
// An HTTP server for tests that serves exact bytes per path on 127.0.0.1, on a free port.
// A path can be held: its requests wait until the test lets them go.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Text.h"

namespace httplib {
class Server;
}

class FileServer {
 public:
  FileServer();
  ~FileServer();
  FileServer(const FileServer&) = delete;
  FileServer& operator=(const FileServer&) = delete;

  // "http://127.0.0.1:PORT"
  std::string base() const;
  std::string url(const std::string& path) const { return base() + path; }
  // path starts with "/"; a path never put answers 404 with an empty body.
  void put(const std::string& path, const Bytes& body);
  void put(const std::string& path, const Text& body) { put(path, Bytes(body.bytes())); }
  template <std::size_t N>
  void put(const std::string& path, const char (&ascii)[N]) {
    put(path, Bytes(ascii, N - 1));
  }
  int requests(const std::string& path);

  // Requests for path wait (after being counted) until release().
  void hold(const std::string& path);
  void release();
  // Waits until `count` requests for path have arrived.
  void waitForRequests(const std::string& path, int count);

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Bytes> files_;
  std::map<std::string, int> requests_;
  std::string heldPath_;
};
