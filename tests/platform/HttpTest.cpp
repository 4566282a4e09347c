/*
 * Runs httpGet against a cpp-httplib server bound to a free loopback port, with one route for each
 * case: plain and 404 bodies, redirects, size caps, slow, stalling and held answers. Every failure
 * is expected to come back as an empty body, never as an error. The server starts once for the
 * suite on its own thread and is stopped after the held route has been released. A per-thread stop
 * flag set with abandonDownloadsOnStop is checked while a request is in flight.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Http.h"

namespace {

class HttpTest : public ::testing::Test {
 protected:
  // Runs once per suite, so every test shares one server and one port.
  static void SetUpTestSuite() {
    server_ = new httplib::Server;
    server_->Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello body", "text/plain");
    });
    server_->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    server_->Get("/to-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server_->Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    // Redirects to itself forever, so httpGet has to give up and return nothing.
    server_->Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server_->Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    // No length announced up front, so only the running count can stop it.
    server_->Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // Five pieces of 1000 bytes make 5000 bytes with no Content-Length, so the cap can only act
      // on the count of bytes received.
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string piece(1000, 'y');
        for (int i = 0; i < 5; ++i) sink.write(piece.data(), piece.size());
        sink.done();
        return true;
      });
    });
    // Arrives over about a second in small pieces: slow, but never stalled for long.
    server_->Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        for (int i = 0; i < 10; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          sink.write("0123456789", 10);
        }
        sink.done();
        return true;
      });
    });
    // Half the body, then a pause far longer than the stall limit, then the rest.
    server_->Get("/stalls", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        sink.write("first half", 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        sink.write("other half", 10);
        sink.done();
        return true;
      });
    });
    // Holds its answer until the test lets it go (or five seconds pass).
    server_->Get("/held", [](const httplib::Request&, httplib::Response& res) {
      // wait_for releases the mutex while waiting, so releaseHeld can take it and wake this
      // handler.
      std::unique_lock<std::mutex> hold(heldMutex_);
      heldRelease_.wait_for(hold, std::chrono::seconds(5), [] { return heldReleased_; });
      res.set_content("late body", "text/plain");
    });
    // The port is chosen by the system; cpp-httplib returns it, or a negative number on failure.
    port_ = server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    // listen_after_bind blocks until stop(), so it runs on its own thread.
    thread_ = new std::thread([] { server_->listen_after_bind(); });
    // stop() before the loop has started would be lost, and the join would never return.
    while (!server_->is_running()) std::this_thread::yield();
  }

  static void TearDownTestSuite() {
    // Releasing first lets a held handler return at once, so stop and join need not wait up to
    // five seconds.
    releaseHeld();
    server_->stop();
    thread_->join();
    delete thread_;
    delete server_;
  }

  static Text url(const std::string& path) {
    return Text::fromBytes("http://127.0.0.1:" + std::to_string(port_) + path);
  }

  // Short limits make the failing cases end in well under a second.
  static HttpOptions quick() {
    HttpOptions options;
    options.connectTimeoutMs = 300;
    options.stallTimeoutMs = 300;
    return options;
  }

  static bool heldReleasedNow() {
    std::lock_guard<std::mutex> hold(heldMutex_);
    return heldReleased_;
  }

  static void releaseHeld() {
    std::lock_guard<std::mutex> hold(heldMutex_);
    heldReleased_ = true;
    heldRelease_.notify_all();
  }

  static inline std::mutex heldMutex_;
  static inline std::condition_variable heldRelease_;
  static inline bool heldReleased_ = false;
  static inline httplib::Server* server_ = nullptr;
  static inline std::thread* thread_ = nullptr;
  static inline int port_ = 0;
};

TEST_F(HttpTest, BodiesComeBackWhateverTheStatus) {
  EXPECT_EQ(httpGet(url("/ok")), "hello body");
  // The body of a 404 comes back just as a 200's does.
  EXPECT_EQ(httpGet(url("/missing")), "not here");
}

TEST_F(HttpTest, FollowsRedirectsToHttpOnly) {
  EXPECT_EQ(httpGet(url("/to-ok")), "hello body");
  // A redirect to a file: address is not followed and gives empty text.
  EXPECT_EQ(httpGet(url("/to-file")), "");
  EXPECT_EQ(httpGet(url("/loop")), "");
}

TEST_F(HttpTest, OtherSchemesAndEmptyOrBrokenAddressesGiveNothing) {
  for (const Text& address : {Text("file:///etc/hostname"), Text(""), Text("ftp://127.0.0.1/x"),
                              Text::fromBytes(std::string("http://127.0.0.1/\0/ok", 21))}) {
    EXPECT_EQ(httpGet(address), "") << address;
  }
}

TEST_F(HttpTest, BodyOverTheCapGivesNothing) {
  // A 5000-byte body fails under a 4999 cap and passes at exactly 5000, for both the announced and
  // the chunked length.
  for (const char* path : {"/big", "/big-chunked"}) {
    HttpOptions options;
    options.maxBodyBytes = 4999;
    EXPECT_EQ(httpGet(url(path), options), "") << path;
    options.maxBodyBytes = 5000;
    EXPECT_EQ(httpGet(url(path), options).size(), 5000u) << path;
  }
}

TEST_F(HttpTest, ServerThatNeverAnswersFailsWithinTheTimeOut) {
  // Listening but never accepting: the connection is made, no answer ever comes.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  // Port 0 lets bind pick a free port, which getsockname then reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The kernel completes connections to a listening socket, so the connect succeeds while no
  // request is ever read and only the stall limit ends the wait.
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const Text silent = Text::fromBytes("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");

  EXPECT_EQ(httpGet(silent, quick()), "");
  ::close(listener);
}

TEST_F(HttpTest, SlowDownloadThatKeepsArrivingCompletesWhateverItsLength) {
  HttpOptions options;
  // Gaps of 100 ms stay under the 400 ms stall limit, although the whole body takes about a
  // second.
  options.stallTimeoutMs = 400;  // far less than the whole transfer takes
  EXPECT_EQ(httpGet(url("/trickle"), options).size(), 100u);
}

TEST_F(HttpTest, DownloadThatStallsMidBodyGivesNothing) {
  HttpOptions options;
  // The 1500 ms pause mid-body passes the 300 ms limit, so even the half already received is
  // dropped.
  options.stallTimeoutMs = 300;
  EXPECT_EQ(httpGet(url("/stalls"), options), "");
}

TEST_F(HttpTest, StopFlagAbandonsTheDownloadInProgress) {
  std::atomic<bool> stop{false};
  std::atomic<bool> answered{false};
  Bytes body = "untouched";
  std::thread downloader([&] {
    // The flag is registered for this thread only, and is cleared before the thread ends.
    abandonDownloadsOnStop(&stop);
    body = httpGet(url("/held"));
    // Records whether the server had been released by the time httpGet returned; false means the
    // get came back on the stop flag.
    answered = heldReleasedNow();
    abandonDownloadsOnStop(nullptr);
  });
  // Gives the request time to reach the held handler before the flag is set.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  stop = true;
  downloader.join();
  // Back with nothing while the server still held its answer.
  EXPECT_EQ(body, "");
  EXPECT_FALSE(answered.load());

  // A thread whose stop flag is already set downloads nothing at all.
  std::thread stopped([&] {
    abandonDownloadsOnStop(&stop);
    body = httpGet(url("/ok"));
    abandonDownloadsOnStop(nullptr);
  });
  stopped.join();
  EXPECT_EQ(body, "");
  EXPECT_EQ(httpGet(url("/ok")), "hello body");  // other threads are not affected
}

TEST_F(HttpTest, UnreachableServerGivesNothing) {
  // Bound but not listening: the connection is refused.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const Text closed = Text::fromBytes("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
  EXPECT_EQ(httpGet(closed, quick()), "");
  ::close(probe);
}

}  // namespace
