/*
 * Starts a DataServer on port 0 and checks, over HTTP with an httplib client, what it serves: the
 * comma list of five GBK names, the start-up files of CR LF lines whose URLs point back at the
 * same server, the three banner pictures, and per-lottery history and latest draw files. It also
 * checks the next-draw control, seeding, serving files straight from a folder, and the report of
 * each request path. startServer must run before get, which reads server_'s port and base URL.
 * intervalMs 0 means draws advance only through /control/next-draw.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>

#include "platform/Pictures.h"
#include "tools/data_server/DataServer.h"

namespace {

// Returns the pieces between separators, so a trailing separator gives an empty last piece:
// split("a\r\nb\r\n", "\r\n") is {"a", "b", ""}. The history checks pop or count that empty piece.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size()) {
    pieces.push_back(text.substr(from, at - from));
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

// Every line break is CR LF and none ends the text, as the start-up files must be.
void expectCrLfLines(const std::string& body) {
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\n') {
      EXPECT_TRUE(i > 0 && body[i - 1] == '\r') << "bare LF at " << i;
    }
    if (body[i] == '\r') {
      EXPECT_TRUE(i + 1 < body.size() && body[i + 1] == '\n') << "bare CR at " << i;
    }
  }
  EXPECT_FALSE(body.ends_with("\r\n"));
}

class DataServerTest : public ::testing::Test {
 protected:
  static DataServerOptions quiet() {
    DataServerOptions options;
    // Port 0 lets the server take a free port, which startServer checks is then positive.
    options.port = 0;
    options.intervalMs = 0;  // draws only on demand: nothing here waits for time
    return options;
  }

  void startServer(DataServerOptions options = quiet()) {
    server_ = std::make_unique<DataServer>(std::move(options));
    ASSERT_TRUE(server_->start());
    ASSERT_GT(server_->port(), 0);
  }

  // The body of a path or full URL of our server; fails the test on any other status.
  std::string get(const std::string& pathOrUrl, int status = 200) {
    std::string path = pathOrUrl;
    if (path.starts_with("http://")) {
      EXPECT_TRUE(path.starts_with(server_->baseUrl() + "/")) << path;
      path = path.substr(server_->baseUrl().size());
    }
    httplib::Client client("127.0.0.1", server_->port());
    // The banners are drawn on first request, which takes seconds in a sanitizer build.
    client.set_read_timeout(120, 0);
    const auto result = client.Get(path);
    // With no answer the body is empty, so any comparison the caller makes also fails after this
    // report.
    if (!result) {
      ADD_FAILURE() << "no answer for " << path;
      return {};
    }
    EXPECT_EQ(result->status, status) << path;
    return result->body;
  }

  std::unique_ptr<DataServer> server_;
};

TEST_F(DataServerTest, StartupFilesAreGbkCrLfAndListUrlsOfTheServerItself) {
  startServer();
  const std::string base = server_->baseUrl();

  const std::string names = get("/qvxmc3.txt");
  expectCrLfLines(names);
  const auto lotteries = split(names, ",");
  ASSERT_EQ(lotteries.size(), 5u);
  EXPECT_EQ(Text::fromBytes(lotteries[0]), "澜州时时彩"_gbk);
  for (const auto& name : lotteries) {
    // Each name must survive a GBK to UTF-8 to GBK round trip byte for byte.
    EXPECT_EQ(fromUtf8(toUtf8(Text::fromBytes(name))), Text::fromBytes(name)) << "not GBK: " << name;
    EXPECT_EQ(name.size(), 10u) << "five Chinese characters of two GBK bytes each";
  }

  for (const auto& [file, kind] : {std::pair{"/qvxlssj3.txt", "history"}, std::pair{"/qvxzxsj3.txt", "latest"}}) {
    const std::string body = get(file);
    expectCrLfLines(body);
    const auto urls = split(body, "\r\n");
    ASSERT_EQ(urls.size(), 5u) << file;
    for (int k = 1; k <= 5; ++k) {
      // Lottery k's URLs are numbered from 1 to 5 in file order, and each must answer with a
      // non-empty body.
      EXPECT_EQ(urls[k - 1], base + "/draws/" + std::to_string(k) + "/" + kind + ".txt");
      EXPECT_FALSE(get(urls[k - 1]).empty());
    }
  }

  const std::string notice = get("/ggxx.txt");
  expectCrLfLines(notice);
  EXPECT_NE(toUtf8(Text::fromBytes(notice)).find("Vorlix智能系统"), std::string::npos);
  // The decoded text must hold the phrase, but the raw bytes must not hold the UTF-8 encoding of
  // 智.
  EXPECT_EQ(notice.find("智"), std::string::npos) << "the announcement must be GBK, not UTF-8";
}

TEST_F(DataServerTest, BannersAreDistinct829x120PicturesOfPngAndJpeg) {
  startServer();
  const std::string list = get("/hftpdz.txt");
  expectCrLfLines(list);
  const auto urls = split(list, "\r\n");
  ASSERT_EQ(urls.size(), 3u);
  std::set<std::string> bodies;
  std::set<PictureFormat> formats;
  for (const auto& url : urls) {
    const std::string bytes = get(url);
    const auto picture = decodePicture(bytes);
    ASSERT_TRUE(picture.has_value()) << url;
    EXPECT_EQ(picture->width, 829);
    EXPECT_EQ(picture->height, 120);
    bodies.insert(bytes);
    formats.insert(detectPictureFormat(bytes));
  }
  EXPECT_EQ(bodies.size(), 3u);
  // Three distinct bodies, with the set of formats exactly PNG and JPEG, so at least one banner is
  // in each format.
  EXPECT_EQ(formats, (std::set{PictureFormat::Png, PictureFormat::Jpeg}));
}

TEST_F(DataServerTest, HistoryLinesArePeriodSeparatorDigitsOldestFirstAndEndWithTheLatestDraw) {
  startServer();
  for (int lottery : {1, 3}) {
    SCOPED_TRACE("lottery " + std::to_string(lottery));
    const std::string separator(drawSeparator(lottery).bytes());
    const std::string history = get("/draws/" + std::to_string(lottery) + "/history.txt");
    ASSERT_TRUE(history.ends_with("\r\n"));
    auto lines = split(history, "\r\n");
    // History ends in CR LF, so the last piece is empty and is dropped before counting 1200 lines.
    lines.pop_back();  // after the final CR LF
    ASSERT_EQ(lines.size(), 1200u);
    // Starting 1199 periods back makes the last line the period kFirstLatestDraw.
    const long long first = kFirstLatestDraw - 1199;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto pieces = split(lines[i], separator);
      ASSERT_EQ(pieces.size(), 2u) << lines[i];
      ASSERT_EQ(pieces[0], periodId(first + static_cast<long long>(i)));
      ASSERT_TRUE(std::regex_match(pieces[1], std::regex("[0-9]{5}"))) << lines[i];
    }
    EXPECT_EQ(lines.front().substr(0, 11), "20261204061");  // ten days of 120 draws back
    // latest.txt is the last history line without its CR LF.
    EXPECT_EQ(get("/draws/" + std::to_string(lottery) + "/latest.txt"), lines.back());
  }
  // Separators differ per lottery: lottery 3's GBK separator is in its own history, lottery 3
  // lacks lottery 2's Latin separator, and lottery 2 lacks lottery 3's.
  EXPECT_NE(get("/draws/3/history.txt").find(std::string("Kestrun软件"_gbk.bytes())), std::string::npos);
  EXPECT_EQ(get("/draws/3/history.txt").find("Tavrino"), std::string::npos);
  EXPECT_EQ(get("/draws/2/history.txt").find("Kestrun"), std::string::npos);
  get("/draws/6/latest.txt", 404);
}

TEST_F(DataServerTest, NextDrawControlAddsTheFollowingPeriodToLatestAndHistory) {
  startServer();
  const std::string before = get("/draws/2/latest.txt");
  EXPECT_EQ(before.substr(0, 11), periodId(kFirstLatestDraw));

  // The answer has one line per lottery in lottery order, so answer[1] is lottery 2's new latest
  // line.
  const auto answer = split(get("/control/next-draw"), "\r\n");
  ASSERT_EQ(answer.size(), 5u);
  const std::string after = get("/draws/2/latest.txt");
  EXPECT_EQ(answer[1], after);
  EXPECT_EQ(after.substr(0, 11), periodId(kFirstLatestDraw + 1));
  EXPECT_TRUE(std::regex_match(after, std::regex("[0-9]{11}Tavrino[0-9]{5}"))) << after;
  const std::string history = get("/draws/2/history.txt");
  // 1200 lines, plus one new draw, plus the empty piece after the final CR LF, make 1202.
  EXPECT_EQ(split(history, "\r\n").size(), 1202u);
  EXPECT_TRUE(history.ends_with(before + "\r\n" + after + "\r\n"));

  // One lottery alone.
  const std::string lottery1 = get("/draws/1/latest.txt");
  get("/control/next-draw?lottery=3");
  // The earlier call advanced every lottery by one; the lottery=3 call moves only lottery 3, to
  // kFirstLatestDraw + 2.
  EXPECT_EQ(get("/draws/1/latest.txt"), lottery1);
  EXPECT_EQ(get("/draws/3/latest.txt").substr(0, 11), periodId(kFirstLatestDraw + 2));
}

TEST_F(DataServerTest, SameSeedGivesTheSameDrawsAndOptionsShapeTheData) {
  DataServerOptions options = quiet();
  options.seed = 42;
  options.historyLength = 10;
  options.lotteries = 3;
  startServer(options);
  const std::string history = get("/draws/1/history.txt");
  // historyLength 10 gives ten lines plus the empty trailing piece.
  EXPECT_EQ(split(history, "\r\n").size(), 11u);
  EXPECT_EQ(split(get("/qvxmc3.txt"), ",").size(), 3u);
  server_->stop();

  startServer(options);
  // The same seed on a fresh server gives byte-identical history; seed 43 gives a different one.
  EXPECT_EQ(get("/draws/1/history.txt"), history);
  server_->stop();

  options.seed = 43;
  startServer(options);
  EXPECT_NE(get("/draws/1/history.txt"), history);
}

TEST_F(DataServerTest, ServeDirServesFilesByteForByteAndNothingElse) {
  const auto dir = std::filesystem::temp_directory_path() / ("vorlix-serve-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  DataServerOptions options = quiet();
  options.serveDir = dir.string();
  startServer(options);
  // Written after the start: the folder is read at each request.
  constexpr char raw[] = "20261214001Tavrino12345\r\n\r\nbad line\x00tail\r\n";
  // sizeof raw - 1 drops only the closing NUL, so the string keeps the embedded \x00 and the text
  // after it.
  const std::string exact(raw, sizeof raw - 1);
  std::ofstream(dir / "qvxlssj3.txt", std::ios::binary) << exact;
  EXPECT_EQ(get("/qvxlssj3.txt"), exact);
  get("/qvxmc3.txt", 404);
  get("/control/next-draw", 404);
  // The server is stopped before its folder is removed.
  server_->stop();
  std::filesystem::remove_all(dir);
}

TEST_F(DataServerTest, EveryRequestIsReportedWithItsPathAnsweredOrNot) {
  std::mutex mutex;
  std::vector<std::string> reported;
  DataServerOptions options = quiet();
  // Appends under the mutex, and the list is read only after stop, including paths answered with
  // 404.
  options.onRequest = [&](const std::string& path) {
    std::lock_guard hold(mutex);
    reported.push_back(path);
  };
  startServer(options);
  get("/ggxx.txt");
  get("/draws/9/latest.txt", 404);
  get("/no/such/path", 404);
  server_->stop();
  EXPECT_EQ(reported, (std::vector<std::string>{"/ggxx.txt", "/draws/9/latest.txt", "/no/such/path"}));
}

}  // namespace
