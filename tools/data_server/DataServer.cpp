#include "tools/data_server/DataServer.h"

#include <httplib.h>

#include <chrono>

#include "tools/data_server/Banners.h"

namespace {

const char* const kTextType = "text/plain; charset=GBK";

// Lines joined by CR LF, none after the last, as the start-up files are read.
Bytes joinLines(const std::vector<std::string>& lines) {
  Bytes out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

}  // namespace

DataServer::DataServer(DataServerOptions options)
    : options_(std::move(options)),
      draws_(SampleSettings{options_.seed, options_.lotteries, options_.historyLength}),
      server_(std::make_unique<httplib::Server>()) {}

DataServer::~DataServer() { stop(); }

std::string DataServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

bool DataServer::start() {
  if (!options_.serveDir.empty()) {
    if (!server_->set_mount_point("/", options_.serveDir)) return false;
  } else {
    installRoutes();
  }
  port_ = options_.port == 0 ? server_->bind_to_any_port("127.0.0.1") : options_.port;
  if (port_ <= 0 || (options_.port != 0 && !server_->bind_to_port("127.0.0.1", port_))) return false;
  listener_ = std::thread([this] {
    server_->listen_after_bind();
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
    stopping_ = true;
  }
  tickWake_.notify_all();
  if (ticker_.joinable()) ticker_.join();
  server_->stop();
  if (listener_.joinable()) listener_.join();
}

void DataServer::tick() {
  std::unique_lock hold(tickMutex_);
  while (!tickWake_.wait_for(hold, std::chrono::milliseconds(options_.intervalMs), [this] { return stopping_; })) {
    draws_.nextDraw();
  }
}

void DataServer::installRoutes() {
  using httplib::Request;
  using httplib::Response;
  server_->Get("/hftpdz.txt", [this](const Request&, Response& res) {
    std::vector<std::string> urls;
    for (int i = 1; i <= kBannerCount; ++i) urls.push_back(baseUrl() + "/" + bannerPath(i));
    res.set_content(joinLines(urls), kTextType);
  });
  server_->Get("/qvxmc3.txt", [this](const Request&, Response& res) {
    Bytes names;
    for (int k = 1; k <= draws_.lotteryCount(); ++k) {
      if (k > 1) names += ",";
      names += lotteryName(k).bytes();
    }
    res.set_content(names, kTextType);
  });
  auto drawUrls = [this](const char* file) {
    std::vector<std::string> urls;
    for (int k = 1; k <= draws_.lotteryCount(); ++k) {
      urls.push_back(baseUrl() + "/draws/" + std::to_string(k) + "/" + file);
    }
    return joinLines(urls);
  };
  server_->Get("/qvxlssj3.txt", [drawUrls](const Request&, Response& res) {
    res.set_content(drawUrls("history.txt"), kTextType);
  });
  server_->Get("/qvxzxsj3.txt", [drawUrls](const Request&, Response& res) {
    res.set_content(drawUrls("latest.txt"), kTextType);
  });
  server_->Get("/ggxx.txt", [](const Request&, Response& res) {
    res.set_content(std::string(
                        "欢迎使用Vorlix智能系统！本服务器提供的开奖号码均为模拟数据，仅供演示与测试，每隔一段时间开出新的一期。"_gbk
                            .bytes()),
                    kTextType);
  });
  server_->Get(R"(/draws/(\d+)/(history|latest)\.txt)", [this](const Request& req, Response& res) {
    const int lottery = std::atoi(req.matches[1].str().c_str());
    if (lottery < 1 || lottery > draws_.lotteryCount()) {
      res.status = 404;
      res.set_content("no such lottery", kTextType);
      return;
    }
    res.set_content(req.matches[2] == "history" ? draws_.historyFile(lottery) : draws_.latestFile(lottery), kTextType);
  });
  server_->Get(R"(/banner/(\d)\.(png|jpg))", [this](const Request& req, Response& res) {
    const int index = req.matches[1].str()[0] - '0';
    if (index < 1 || index > kBannerCount || req.path != "/" + bannerPath(index)) {
      res.status = 404;
      return;
    }
    // Drawn on first demand: most runs of the tests never ask for them.
    std::call_once(bannersDrawn_, [this] {
      for (int i = 1; i <= kBannerCount; ++i) banners_[i - 1] = drawBanner(i, options_.seed);
    });
    res.set_content(banners_[index - 1], index == 2 ? "image/jpeg" : "image/png");
  });
  server_->Get("/control/next-draw", [this](const Request& req, Response& res) {
    const int lottery = req.has_param("lottery") ? std::atoi(req.get_param_value("lottery").c_str()) : 0;
    draws_.nextDraw(lottery);
    std::vector<std::string> lines;
    for (int k = 1; k <= draws_.lotteryCount(); ++k) lines.push_back(draws_.latestFile(k));
    res.set_content(joinLines(lines), kTextType);
  });
}
