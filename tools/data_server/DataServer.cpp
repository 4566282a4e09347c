#include "tools/data_server/DataServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "tools/data_server/Banners.h"

namespace {

const char* const kTextType = "text/plain; charset=GBK";

// Lines joined by CR LF, none after the last, as the start-up files are read.
Bytes joinLines(const std::vector<std::string>& lines) {
  // The lines {"a", "b"} give "a\r\nb", and no lines give an empty body.
  Bytes out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

}  // namespace

// draws_ is built from options_, since options has already been moved from.
DataServer::DataServer(DataServerOptions options)
    : options_(std::move(options)),
      draws_(SampleSettings{options_.seed, options_.lotteries, options_.historyLength}),
      server_(std::make_unique<httplib::Server>()),
      hostility_(options_.hostility) {}

// stop checks joinable before each join, so it also runs for a server that never started.
DataServer::~DataServer() { stop(); }

std::string DataServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

bool DataServer::start() {
  // Counting and the callback happen before any route runs; returning Unhandled lets routing go
  // on.
  server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
    {
      std::lock_guard hold(requestsMutex_);
      ++requests_[req.path];
    }
    if (options_.onRequest) options_.onRequest(req.path);
    return httplib::Server::HandlerResponse::Unhandled;
  });
  if (!options_.serveDir.empty()) {
    // In directory mode no routes are installed and, by the check at the end, no ticker runs.
    if (!server_->set_mount_point("/", options_.serveDir)) return false;
  } else {
    installRoutes();
  }
  // Port 0 asks for any free port and a given port is bound as asked; a port of 0 or less, or a
  // failed bind, fails start.
  port_ = options_.port == 0 ? server_->bind_to_any_port("127.0.0.1") : options_.port;
  if (port_ <= 0 || (options_.port != 0 && !server_->bind_to_port("127.0.0.1", port_))) return false;
  listener_ = std::thread([this] {
    server_->listen_after_bind();
    // Set when listening ends, so the wait below also ends if listening fails at once.
    listenerEnded_ = true;
  });
  // stop() only reaches a server that has started listening, so wait for that.
  while (!server_->is_running() && !listenerEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (options_.serveDir.empty() && options_.intervalMs > 0) ticker_ = std::thread([this] { tick(); });
  return true;
}

void DataServer::stop() {
  {
    std::lock_guard hold(tickMutex_);
    // stopping_ changes under tickMutex_ so that the predicates of the ticker and of stalled
    // replies cannot miss it.
    stopping_ = true;
  }
  tickWake_.notify_all();
  if (ticker_.joinable()) ticker_.join();
  // Stalled answers end first, or the server would wait for them.
  server_->stop();
  if (listener_.joinable()) listener_.join();
  std::lock_guard hold(requestsMutex_);
  for (const std::string& path : localCopies_) std::filesystem::remove(path);
  localCopies_.clear();
}

std::string DataServer::localCopy(const std::string& name, const Bytes& body) {
  // The file name carries the port, so port 8080 and banner.png give a name ending in
  // 8080-banner.png in the temp directory.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vorlix-hostile-" + std::to_string(port_) + "-" + name)).string();
  // The temporary stream closes at the end of the statement, so the file is complete before its
  // URL is handed out.
  std::ofstream(path, std::ios::binary) << body;
  std::lock_guard hold(requestsMutex_);
  localCopies_.insert(path);
  return "file://" + path;
}

void DataServer::setHostility(Hostility mode) {
  {
    std::lock_guard hold(tickMutex_);
    hostility_ = mode;
  }
  // Wakes stalled replies, which wait for the mode to leave Stall.
  tickWake_.notify_all();
}

int DataServer::requests(const std::string& path) {
  std::lock_guard hold(requestsMutex_);
  // operator[] adds a zero count for an unseen path, so it returns 0.
  return requests_[path];
}

void DataServer::tick() {
  std::unique_lock hold(tickMutex_);
  // wait_for returns true only once stopping_ holds, and each timeout of intervalMs advances one
  // draw.
  while (!tickWake_.wait_for(hold, std::chrono::milliseconds(options_.intervalMs), [this] { return stopping_; })) {
    draws_.nextDraw();
  }
}

void DataServer::installRoutes() {
  using httplib::Request;
  using httplib::Response;
  server_->Get("/hftpdz.txt", [this](const Request&, Response& res) {
    std::vector<std::string> urls;
    // The mode is read per request, so setHostility changes the next list served.
    if (hostility_ == Hostility::BadPictures) {
      for (int i = 1; i <= kBadPictureCount; ++i) urls.push_back(baseUrl() + "/banner/bad/" + std::to_string(i));
    } else {
      for (int i = 1; i <= kBannerCount; ++i) urls.push_back(baseUrl() + "/" + bannerPath(i));
    }
    answer(res, FileKind::BannerList, joinLines(urls), kTextType);
  });
  server_->Get("/qvxmc3.txt", [this](const Request&, Response& res) {
    Bytes names;
    for (int k = 1; k <= draws_.lotteryCount(); ++k) {
      if (k > 1) names += ",";
      names += lotteryName(k).bytes();
    }
    answer(res, FileKind::Names, names, kTextType);
  });
  auto drawUrls = [this](const char* file) {
    std::vector<std::string> urls;
    for (int k = 1; k <= draws_.lotteryCount(); ++k) {
      urls.push_back(baseUrl() + "/draws/" + std::to_string(k) + "/" + file);
    }
    return joinLines(urls);
  };
  server_->Get("/qvxlssj3.txt", [this, drawUrls](const Request&, Response& res) {
    answer(res, FileKind::DrawUrls, drawUrls("history.txt"), kTextType);
  });
  server_->Get("/qvxzxsj3.txt", [this, drawUrls](const Request&, Response& res) {
    answer(res, FileKind::DrawUrls, drawUrls("latest.txt"), kTextType);
  });
  server_->Get("/ggxx.txt", [this](const Request&, Response& res) {
    answer(res, FileKind::Announcement,
           std::string(
               "欢迎使用Vorlix智能系统！本服务器提供的开奖号码均为模拟数据，仅供演示与测试，每隔一段时间开出新的一期。"_gbk
                   .bytes()),
           kTextType);
  });
  server_->Get(R"(/draws/(\d+)/(history|latest)\.txt)", [this](const Request& req, Response& res) {
    // An out-of-range lottery is answered with 404 directly, not through answer, so no mode alters
    // it.
    const int lottery = std::atoi(req.matches[1].str().c_str());
    if (lottery < 1 || lottery > draws_.lotteryCount()) {
      res.status = 404;
      res.set_content("no such lottery", kTextType);
      return;
    }
    if (req.matches[2] == "history") {
      answer(res, FileKind::History, draws_.historyFile(lottery), kTextType);
    } else {
      answer(res, FileKind::Latest, draws_.latestFile(lottery), kTextType);
    }
  });
  server_->Get(R"(/banner/(\d)\.(png|jpg))", [this](const Request& req, Response& res) {
    const int index = req.matches[1].str()[0] - '0';
    // The path check rejects the wrong extension: /banner/2.png differs from /banner/2.jpg and
    // gets 404.
    if (index < 1 || index > kBannerCount || req.path != "/" + bannerPath(index)) {
      res.status = 404;
      return;
    }
    answer(res, FileKind::Banner, banner(index), index == 2 ? "image/jpeg" : "image/png");
  });
  server_->Get(R"(/banner/bad/(\d))", [this](const Request& req, Response& res) {
    // Bad pictures are made from banner 1 and bypass answer, so modes do not alter them.
    res.set_content(badPicture(req.matches[1].str()[0] - '0', banner(1)), "image/png");
  });
  server_->Get("/control/next-draw", [this](const Request& req, Response& res) {
    // A missing lottery parameter passes 0; the reply lists each lottery's latest file after the
    // advance.
    const int lottery = req.has_param("lottery") ? std::atoi(req.get_param_value("lottery").c_str()) : 0;
    draws_.nextDraw(lottery);
    std::vector<std::string> lines;
    for (int k = 1; k <= draws_.lotteryCount(); ++k) lines.push_back(draws_.latestFile(k));
    res.set_content(joinLines(lines), kTextType);
  });
}

const Bytes& DataServer::banner(int index) {
  // Drawn on first demand: most runs of the tests never ask for them.
  std::call_once(bannersDrawn_, [this] {
    for (int i = 1; i <= kBannerCount; ++i) banners_[i - 1] = drawBanner(i, options_.seed);
  });
  return banners_[index - 1];
}

void DataServer::stallAfterHalf(httplib::Response& res, Bytes body, const char* type) {
  const std::size_t size = body.size();
  res.set_content_provider(
      size, type, [this, body = std::move(body)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        // The first call writes half the body, rounded down, so 50 of 101 bytes; a body of 0 or 1
        // bytes writes nothing before waiting.
        if (offset == 0 && body.size() > 1) {
          sink.write(body.data(), body.size() / 2);
          return true;
        }
        std::unique_lock hold(tickMutex_);
        // The wait ends when stop or setHostility notifies; stop does so before server_->stop(),
        // which is how stalled replies end first.
        tickWake_.wait(hold, [this] { return stopping_ || hostility_ != Hostility::Stall; });
        return false;  // the rest never comes: the connection closes short
      });
}

void DataServer::answer(httplib::Response& res, FileKind kind, Bytes body, const char* type) {
  const bool drawFile = kind == FileKind::History || kind == FileKind::Latest;
  const bool urlList = kind == FileKind::BannerList || kind == FileKind::DrawUrls;
  // Crafted draw lines use lottery 1's separator.
  const Text& separator = drawSeparator(1);
  switch (hostility_.load()) {
    case Hostility::None:
    case Hostility::BadPictures:
      break;
    case Hostility::Stall:
      // Only draw files stall; other kinds get their body unchanged.
      if (drawFile) return stallAfterHalf(res, std::move(body), type);
      break;
    case Hostility::NotFound:
    case Hostility::ServerError: {
      const bool notFound = hostility_ == Hostility::NotFound;
      res.status = notFound ? 404 : 500;
      res.set_content(notFound ? "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>"
                               : "<html><head><title>500 Internal Server Error</title></head><body>oops</body></html>",
                      "text/html");
      return;
    }
    case Hostility::Huge:
      if (drawFile || kind == FileKind::Banner) {
        // A body of one byte replaces an empty one, so the modulo below never divides by zero.
        if (body.empty()) body = "x";
        res.set_content_provider(kHugeBodyBytes, type,
                                 [body = std::move(body)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                   // The body repeats up to kHugeBodyBytes in chunks of at most 64
                                   // KiB; with body "abc" and offset 4, from is 1 and n is at most
                                   // 2.
                                   const std::size_t from = offset % body.size();
                                   const std::size_t n = std::min({body.size() - from, kHugeBodyBytes - offset,
                                                                   std::size_t{64 * 1024}});
                                   return sink.write(body.data() + from, n);
                                 });
        return;
      }
      break;
    case Hostility::LongLines: {
      // One line of kLongLineBytes sevens, placed by kind below.
      const std::string line(kLongLineBytes, '7');
      if (kind == FileKind::Names) body = line + "," + body;
      if (kind == FileKind::Announcement) body += line;
      if (kind == FileKind::BannerList) body = "http://127.0.0.1/" + line + "\r\n" + body;
      // A period of 1 MB, then numbers of 1 MB; the latest draw's numbers grow by 1 MB.
      if (kind == FileKind::History) {
        body = line + std::string(separator.bytes()) + "12345\r\nP1" + std::string(separator.bytes()) + line + "\r\n" + body;
      }
      if (kind == FileKind::Latest) body += line;
      break;
    }
    case Hostility::NotGbk:
      if (kind == FileKind::Names) body = notGbk("") + "," + body + "," + notGbk("x");
      if (kind == FileKind::Announcement) body = notGbk(body);
      if (kind == FileKind::History) {
        // The first line holds a draw; in the second a lone lead byte swallows the separator's first byte.
        const std::string sep(separator.bytes());
        body = std::string("\x80\xffP1") + sep + "\xff\xfe" "12345\x81\r\n" + notGbk("P2") + sep + "9\r\n" + body;
      }
      if (kind == FileKind::Latest) body += notGbk("");
      break;
    case Hostility::OtherSchemes:
      if (urlList) {
        // The first line names a local copy of what the program wants, so following it would show.
        const bool banners = kind == FileKind::BannerList;
        // A draw URL list is told apart by whether it names history.txt.
        const bool history = body.find("history.txt") != std::string::npos;
        const std::string port = std::to_string(port_);
        // The other lines point at the server's port under ftp, gopher and dict, and at a file
        // URL.
        body = joinLines({localCopy(banners ? "banner.png" : history ? "history.txt" : "latest.txt",
                                    banners ? banner(1) : history ? draws_.historyFile(1) : draws_.latestFile(1)),
                          "ftp://127.0.0.1:" + port + "/draws/1/history.txt", "gopher://127.0.0.1:" + port + "/",
                          "dict://127.0.0.1:" + port + "/", "file:///etc/passwd"});
      }
      break;
    case Hostility::NoUrls:
      // Banner lists become empty; draw URL lists start with an empty line, then a URL on port 1.
      if (kind == FileKind::BannerList) body.clear();
      if (kind == FileKind::DrawUrls) body = "\r\nhttp://127.0.0.1:1/draws.txt";
      break;
  }
  // Every mode that breaks out of the switch sends the body, altered or not.
  res.set_content(body, type);
}
