/*
 * Drives the scheme search window headlessly for the window tests. SetUp stores two schemes, loads
 * 60 draws, opens and starts a plan tab, then opens the search from that tab's button. Helpers
 * fill the condition boxes, click start and poll the busy flag, and read back the grid rows and
 * the seeds held in globals.
 */
#include "SchemeSearchFixture.h"

#include <chrono>
#include <thread>

#include "ProgramHarness.h"

namespace w = scheme_search_window;

void SchemeSearchFixture::SetUp() {
  // Listed when the window opens: a scheme that runs, and one whose second row leads past
  // its last row.
  storeScheme("稳进", "第1局★1★1★2\r\n第2局★3★1★3\r\n第3局★9★1★1\r\n");
  storeScheme("越界", "第1局★1★1★2\r\n第2局★3★1★5\r\n");
  startWith(historyText(kDraws));
  nextPeriod = kDraws + 1;
  open("千百个直"_gbk);
  startPlan();
  // The served tab's index, kept for later checks on its plan and seeds.
  tab = tabs().currentTab();
  window = openSearch();
  ASSERT_TRUE(window.exists());
}

ui::Control SchemeSearchFixture::openSearch() {
  ui::headless::click(current().searchFilterButton);
  return ui::findWindow("Vorlix-方案搜索"_gbk);
}

void SchemeSearchFixture::fillConditions(int periods) {
  ui::headless::type(w::periodsEdit(), toText(periods));
  ui::headless::type(w::cycleEdit(), "3");
  ui::headless::type(w::profitEdit(), "-100000");
  ui::headless::type(w::unitCostEdit(), "2");
  ui::headless::type(w::unitPrizeEdit(), "19.5");
}

void SchemeSearchFixture::search() {
  ASSERT_TRUE(ui::headless::click(w::startButton()));
  waitForSearch();
}

void SchemeSearchFixture::waitForSearch() {
  // Polls the busy flag once a millisecond, up to 60000 times, then fails the test if the search
  // is still running.
  for (int i = 0; i < 60000 && globals().schemeSearchBusy.load() != 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(globals().schemeSearchBusy.load(), 0) << "the search did not end";
}

void SchemeSearchFixture::storeScheme(const std::string& name, const std::string& rows) {
  // Appends "name|" to the names list, then writes the scheme's own file; both texts are converted
  // from UTF-8.
  const std::string list = folder.get("gjbtfaq/gjbtfamc.txt");
  folder.put("gjbtfaq/gjbtfamc.txt", list + fromUtf8(name + "|").str());
  folder.put("gjbtfaq/" + name + ".txt", fromUtf8(rows).str());
}

std::vector<Text> SchemeSearchFixture::messages() {
  std::vector<Text> texts;
  for (const auto& m : ui::headless::takeMessages()) texts.push_back(m.text);
  return texts;
}

std::vector<std::vector<Text>> SchemeSearchFixture::resultRows() {
  const ui::Control grid = w::resultGrid();
  std::vector<std::vector<Text>> rows;
  // Row 0 is the header, so reading starts at row 1.
  for (int r = 1; r < grid.rowCount(); ++r) {
    std::vector<Text> row;
    for (int c = 0; c <= 5; ++c) row.push_back(grid.cellValue(r, c));
    rows.push_back(row);
  }
  return rows;
}

std::vector<int> SchemeSearchFixture::resultSeeds() {
  std::vector<int> seeds;
  for (const Text& seed : globals().searchResultSeeds) seeds.push_back(toInteger(seed));
  return seeds;
}
