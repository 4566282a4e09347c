/*
 * Runs an httplib server on a background thread that answers every GET from an in-memory path map,
 * counting each request under one mutex. A single condition variable serves two kinds of waiter:
 * handlers blocked on a held path, and tests waiting for request counts.
 */
#include "FileServer.h"

#include <httplib.h>

FileServer::FileServer() : server_(std::make_unique<httplib::Server>()) {
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock<std::mutex> lock(mutex_);
    requests_[request.path] += 1;
    // Wakes waitForRequests callers so they can check the new count.
    changed_.notify_all();
    // A request for the held path waits here with the lock released until heldPath_ changes and a
    // notify arrives, as release() sends.
    changed_.wait(lock, [&] { return heldPath_ != request.path; });
    auto found = files_.find(request.path);
    if (found == files_.end()) {
      response.status = 404;
      return;
    }
    response.set_content(found->second, "text/plain");
  });
  // The OS picks the port. Listening runs on the thread, and the constructor spins until the
  // server is running so no request can arrive first.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

FileServer::~FileServer() {
  // Releasing first lets any held handler finish, so stop() and join() do not wait on it.
  release();
  server_->stop();
  thread_.join();
}

std::string FileServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FileServer::put(const std::string& path, const Bytes& body) {
  std::lock_guard<std::mutex> lock(mutex_);
  files_[path] = body;
}

int FileServer::requests(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  // operator[] adds a zero entry for a path never requested.
  return requests_[path];
}

void FileServer::hold(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  heldPath_ = path;
}

void FileServer::release() {
  std::lock_guard<std::mutex> lock(mutex_);
  heldPath_.clear();
  changed_.notify_all();
}

void FileServer::waitForRequests(const std::string& path, int count) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return requests_[path] >= count; });
}
