// The script driver's `grid` while new draws arrive: the worker inserts each draw at row 1
// and then writes its numbers, so a grid read row by row, or one that catches the new row
// before its numbers, prints a state the program was never in.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "ProgramHarness.h"
#include "ui/Model.h"
#include "ui/ScriptDriver.h"

namespace {

constexpr int kGridReads = 40;
constexpr int kHistoryDraws = 100;

// Output that drains slowly, as through a pipe whose reader lags: every line takes a while.
class SlowLines final : public std::streambuf {
 public:
  std::string text;

 protected:
  int overflow(int ch) override {
    if (ch == traits_type::eof()) return 0;
    text.push_back(static_cast<char>(ch));
    if (ch == '\n') std::this_thread::sleep_for(std::chrono::microseconds(50));
    return ch;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) overflow(static_cast<unsigned char>(s[i]));
    return n;
  }
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string printedRow(const ui::Control& grid, int row) {
  return toUtf8(grid.cellValue(row, 0)) + "\t" + toUtf8(grid.cellValue(row, 1));
}

TEST(DriveGridTest, EveryGridPrintedWhileDrawsArriveIsOneWholeState) {
  ProgramHarness h;
  h.serveDefaultStartupFiles();
  h.server().put(ProgramHarness::historyPath(1), historyText(kHistoryDraws));
  h.server().put(ProgramHarness::latestPath(1), "P0100Tavrino00000");
  h.start();
  h.switchTo(0);

  // A new draw's row lingers before its numbers are written, so a reader that does not wait
  // for the whole draw sees it half made.
  const ui::Control grid = h.control("高级表格1");
  const std::string header = printedRow(grid, 0);
  std::atomic<bool> widening{true};
  ui::model::setChangeListener([&] {
    ui::model::takeChanges();
    if (widening && grid.cellValue(1, 1).empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });

  SlowLines printed;
  std::atomic<bool> scriptDone{false};
  int status = -1;
  std::ostringstream err;
  std::thread script([&] {
    std::string reads;
    for (int i = 0; i < kGridReads; ++i) reads += "grid Vorlix智能系统 高级表格1\n";
    std::istringstream in(reads);
    std::ostream out(&printed);
    status = ui::script::run(in, out, err);
    scriptDone = true;
  });
  int draws = 0;
  // Past the deadline the draws stop, so that reads starved of the lock fail the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!scriptDone) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the script's reads did not end within two minutes";
      break;
    }
    ++draws;
    char latest[32];
    std::snprintf(latest, sizeof latest, "P%04dTavrino%05d", kHistoryDraws + draws, draws * 7919 % 100000);
    h.server().put(ProgramHarness::latestPath(1), Text::fromBytes(std::string(latest)));
    h.nextPoll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // a few draws to each read
  }
  script.join();
  widening = false;
  ui::model::setChangeListener(nullptr);
  ASSERT_EQ(status, 0) << err.str();

  // Rows are only ever added on top: every state the grid was in is the header and then
  // the bottom rows of the final grid.
  std::vector<std::string> final;
  for (int row = 1; row < grid.rowCount(); ++row) final.push_back(printedRow(grid, row));
  ASSERT_EQ(final.size(), static_cast<std::size_t>(kHistoryDraws + draws));

  std::vector<std::vector<std::string>> grids;
  for (const std::string& line : lines(printed.text)) {
    if (line == header) {
      grids.emplace_back();
    } else {
      ASSERT_FALSE(grids.empty()) << "a row before the first header: " << line;
      grids.back().push_back(line);
    }
  }
  ASSERT_EQ(grids.size(), static_cast<std::size_t>(kGridReads));
  std::vector<std::size_t> sizes;
  for (std::size_t i = 0; i < grids.size(); ++i) {
    const std::vector<std::string>& rows = grids[i];
    ASSERT_LE(rows.size(), final.size()) << "grid " << i;
    const std::size_t top = final.size() - rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      ASSERT_EQ(rows[r], final[top + r]) << "grid " << i << " of " << rows.size() << " rows, row " << r + 1
                                         << ": no state the grid was in";
    }
    if (sizes.empty() || sizes.back() != rows.size()) sizes.push_back(rows.size());
  }
  // The draws met the reads, not passed beside them.
  EXPECT_GE(sizes.size(), 3u) << draws << " draws";
}

}  // namespace
