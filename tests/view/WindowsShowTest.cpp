// Every window opens under the Qt view and shows: its screenshot has the window's size
// and more than one colour. A new window is one line in kWindows.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "betting/BetCalculatorWindow.h"
#include "betting/BetSchemeWindow.h"
#include "betting/SchemeSearchWindow.h"
#include "combined_plan/CombinedPlanWindow.h"
#include "direct_plan/DirectPlanWindow.h"
#include "filters/FourDigitFilterEngine.h"
#include "filters/FourDigitFilterWindow.h"
#include "filters/ThreeDigitFilterWindow.h"
#include "filters/TwoDigitFilterWindow.h"
#include "plan/PlanTabButtons.h"
#include "plan/PlanTabPages.h"
#include "platform/Pictures.h"
#include "splice/NumberList.h"
#include "splice/SpliceEngine.h"
#include "splice/SpliceWindow.h"
#include "tests/scheme_search/StraightSearch.h"
#include "tests/ui/Fixtures.h"
#include "tests/view/ViewHost.h"
#include "trend/TrendTableBuilder.h"
#include "trend/TrendWindow.h"
#include "ui/Ui.h"

namespace {

// One screenshot to take: the layout to load, the PNG base name, whether the picture must hold
// exactly one colour, and an optional step run after loading and before the shot.
struct ShownWindow {
  const char* file;  // screenshot name
  const ui::WindowLayout& (*layout)();
  bool plain = false;  // nothing on it but its background
  void (*prepare)(ui::Control window) = nullptr;  // brings the window into a state worth seeing
};

// MainWindow with a 千百个直 tab whose plan was started from two draws.
void showStartedPlanTab(ui::Control window) {
  // Globals are allocated before globals() is read; the draws below make the latest draw equal to
  // the last history entry.
  allocateGlobals();
  Globals& g = globals();
  // A fresh lock, since the other preparers take g.uiLock through LockHold and need it to exist.
  g.uiLock = std::make_unique<Lock>();
  g.historyNumbers = {"90465", "38271"};
  g.historyPeriods = {"P0058", "P0059"};
  g.latestNumbers = "38271";
  g.latestPeriod = "P0059";
  const ui::Control tabs = ui::controlByName(window, "高级选择夹1");
  openPlay(tabs, "千百个直"_gbk, "3-8-d");
  showCurrentPlanTab(tabs);
  startTabPlan(1);
}

// SpliceWindow with three filled slots, their result and a pending verification row.
void showFilledSplice(ui::Control window) {
  struct Filled {
    int tag;
    int item;
    const char* numbers;
  };
  // For each slot, tag is its combo box, tag + 10 its edit box and tag + 20 its count caption;
  // item is the combo index, which is decoded to a position.
  const Filled slots[] = {
      {1, 18, "012 123 234 345 456 567 678 789 890 901 "}, {2, 7, "01 12 23 34 45 56 "}, {3, 3, "2 3 4 "}};
  std::vector<SpliceCondition> conditions;
  for (const Filled& f : slots) {
    const Text numbers = Text::fromBytes(std::string(f.numbers));
    const PositionChoice position = decodePositionItem(f.item)->choice;
    ui::findByTag(window, f.tag).setSelectedIndex(f.item);
    ui::findByTag(window, f.tag + 10).setText(numbers);
    ui::findByTag(window, f.tag + 20).setCaption(toText(countNumbers(numbers, position.stars)) + "注"_gbk);
    conditions.push_back({numbers, position, false, true});
  }
  // The result shown is the real intersection of the three conditions, so its count and numbers
  // agree with the slots.
  const SpliceResult result = spliceIntersect(conditions, {3, 1}, 0, 1, false);
  ui::controlByName(window, "组合框13").setSelectedIndex(18);
  ui::controlByName(window, "组合框12").setSelectedIndex(1);
  ui::controlByName(window, "超级编辑框13").setText(result.numbers);
  ui::controlByName(window, "超级按钮43").setCaption("拼接/交集 "_gbk + toText(result.count) + "注"_gbk);
  ui::Control grid = ui::controlByName(window, "高级表格1");
  const char* headers[] = {"序号", "计划期数", "计划玩法", "号码注数", "计划结果"};
  // Row 0 holds the headers; row 1 is one plan row whose count cell repeats the result's count.
  for (int c = 0; c < 5; ++c) grid.setCellText(0, c, fromUtf8(headers[c]));
  grid.setColumnWidths({45, 85, 70, 55, 85});
  grid.insertRow(1, "1");
  grid.setCellText(1, 1, "060-062期"_gbk);
  grid.setCellText(1, 2, "前三"_gbk);
  grid.setCellText(1, 3, " "_gbk + toText(result.count) + "注"_gbk);
  grid.setCellText(1, 4, "等开···"_gbk);
}

// The calculator with the 固定利率 table of the default amounts.
void showRateTable(ui::Control) {
  allocateGlobals();
  // withoutHandlers strips the created handler from the layout, so it is called by hand before the
  // mode is set and the table computed.
  onBetCalculatorWindowCreated();
  globals().betCalculatorMode = 2;
  calculateMultipleBets();
}

// The scheme editor with three names and the rows of the first, as loading shows them.
void showSchemeRows(ui::Control window) {
  ui::Control names = ui::controlByName(window, "高级倍投高级表格1");
  names.setRowHeight(26);
  names.setCellText(0, 0, "方案名称"_gbk);
  // Inserting at rowCount() appends, so the names follow the header in row 0.
  for (const Text& name : {"稳健一"_gbk, "翻倍二"_gbk, "三局回头"_gbk}) names.insertRow(names.rowCount(), name);
  names.setAlignment(0, 0, names.rowCount() - 1, 0, 2);
  ui::Control rows = ui::controlByName(window, "高级倍投高级表格2");
  rows.setRowHeight(26);
  const char* cells[4][4] = {{"局数", "倍数", "中后", "挂后"},
                             {"第1局", "1", "第1局", "第2局"},
                             {"第2局", "2", "第1局", "第3局"},
                             {"第3局", "4", "第1局", "第1局"}};
  // Four rows: the header and three rounds, all filled from cells.
  rows.setRowCount(4);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) rows.setCellText(r, c, fromUtf8(cells[r][c]));
  }
  rows.setAlignment(0, 0, 3, 3, 2);
}

// The four-digit filter with its copied cells, a few of them selected, and a result.
void showFourDigitFilter(ui::Control window) {
  allocateGlobals();
  List<Text>& conditions = globals().fourDigitConditions;
  // Each condition sits one slot past its enum value in the list.
  conditions[static_cast<int>(FourDigitCondition::KillThousands) + 1] = "09";
  conditions[static_cast<int>(FourDigitCondition::BankerDigits1) + 1] = "5";
  conditions[static_cast<int>(FourDigitCondition::BankerCounts1) + 1] = "1";
  conditions[static_cast<int>(FourDigitCondition::KillBigSmall) + 1] = "大大大大,小小小小,"_gbk;
  conditions[static_cast<int>(FourDigitCondition::KillRoads) + 1] = "0000,1212,";
  ui::controlByName(window, "高级选择夹1").hideTab(5);
  // The rows are built from the conditions set above, so they come after them.
  buildFilterRows(window, fourDigitFilterPanel());
  ui::controlByName(window, "超级编辑框1").setText("0123 4567 ");
}

// CombinedPlanWindow started on 09182 and brought through three draws: rows hit, missed and
// pending, the history grids with their coloured blocks.
void showCombinedPlanAfterDraws(ui::Control) {
  allocateGlobals();
  Globals& g = globals();
  g.uiLock = std::make_unique<Lock>();
  // Seven earlier draws, the last of them the latest, set before the window's creation code is run
  // by hand.
  g.historyNumbers = {"00000", "01010", "02020", "03030", "04040", "05050", "09182"};
  g.historyPeriods = {"P0117", "P0118", "P0119", "P0120", "P0121", "P0122", "P0123"};
  g.latestNumbers = "09182";
  g.latestPeriod = "P0123";
  onCombinedPlanWindowCreated();
  int period = 124;
  // Three new draws arrive as periods P0124, P0125 and P0126; each is appended and the plans
  // updated while the UI lock is held, and the lock is released at the end of each pass.
  for (const Text& numbers : {Text("18200"), Text("88888"), Text("08800")}) {
    LockHold hold(*g.uiLock);
    g.latestNumbers = numbers;
    g.latestPeriod = Text("P0") + toText(period++);
    g.historyNumbers.append(g.latestNumbers);
    g.historyPeriods.append(g.latestPeriod);
    updateCombinedPlans();
  }
}

// A filter window with its copied cells built and some of them selected.
void showTwoDigitFilterCells(ui::Control window) {
  allocateGlobals();
  buildFilterRows(window, twoDigitFilterPanel());
  selectRowAll(window, twoDigitFilterPanel(), 6);  // 杀和值
}

void showThreeDigitFilterCells(ui::Control window) {
  allocateGlobals();
  buildFilterRows(window, threeDigitFilterPanel());
  selectRowAll(window, threeDigitFilterPanel(), 12);  // 杀和值
}

// TrendWindow with its three tables built from thirty draws.
void showBuiltTrendTables(ui::Control window) {
  allocateGlobals();
  Globals& g = globals();
  g.uiLock = std::make_unique<Lock>();
  // Thirty draws: the period strings end in 001 to 030, and the numbers are (i * 7919) % 100000
  // padded to five digits, so i = 13 gives 102947 % 100000 = 2947, shown as 02947.
  for (int i = 1; i <= 30; ++i) {
    char period[16];
    char numbers[8];
    std::snprintf(period, sizeof period, "20261214%03d", i);
    std::snprintf(numbers, sizeof numbers, "%05d", (i * 7919) % 100000);
    g.historyPeriods.append(Text::fromBytes(std::string(period)));
    g.historyNumbers.append(Text::fromBytes(std::string(numbers)));
  }
  g.latestNumbers = g.historyNumbers.last();
  g.latestPeriod = g.historyPeriods.last();
  TrendOpening opening = 0;
  {
    LockHold hold(*g.uiLock);
    opening = beginTrendOpening();
  }
  for (TrendGrid grid : kTrendGrids) {
    ui::Control control = ui::controlByName(window, trendGridSpec(grid).gridName);
    headTrendGrid(grid, control);
    buildTrendTable(grid, control, opening);
  }
}

// The scheme search with the kept seeds of a search over a short made-up history.
void showSchemeSearchResults(ui::Control window) {
  const ui::Control grid = ui::controlByName(window, "高级表格1");
  headSchemeResultGrid(grid);
  List<Text> history;
  // Eighty five-digit draws: 10000 plus a value below 90000 stays in 10000..99999, and i = 1 gives
  // 47337.
  for (int i = 0; i < 80; ++i) history.append(toText(10000 + (i * 37337) % 90000));
  const SearchCondition c = straightSearch(60, 3, 8, -1e9);
  std::atomic<int> counter{0};
  // Each kept trial becomes one result row, in the order searchSchemes returns them.
  for (const SchemeTrial& t : searchSchemes(c, playDigitHistory(history, 3, 8), takeSearchSeeds(counter))) {
    appendSchemeResultRow(grid, t);
  }
}

// The main layout appears twice, once as designed and once with a started plan tab, under
// different file names.
const ShownWindow kWindows[] = {
    {"fixture-every-kind", fixture::everyKindWindow},
    {"splash", splashWindowLayout, true},
    {"main", mainWindowLayout},
    {"direct-plan", directPlanWindowLayout},
    {"combined-plan", combinedPlanWindowLayout, false, showCombinedPlanAfterDraws},
    {"four-digit-filter", fourDigitFilterWindowLayout, false, showFourDigitFilter},
    {"main-plan-tab", mainWindowLayout, false, showStartedPlanTab},
    {"splice", spliceWindowLayout, false, showFilledSplice},
    {"bet-calculator", betCalculatorWindowLayout, false, showRateTable},
    {"bet-schemes", betSchemeWindowLayout, false, showSchemeRows},
    {"two-digit-filter", twoDigitFilterWindowLayout, false, showTwoDigitFilterCells},
    {"three-digit-filter", threeDigitFilterWindowLayout, false, showThreeDigitFilterCells},
    {"trend", trendWindowLayout, false, showBuiltTrendTables},
    {"scheme-search", schemeSearchWindowLayout, false, showSchemeSearchResults},
};

// The designed window alone: its handlers need the program's data, which a look does not.
ui::WindowLayout withoutHandlers(const ui::WindowLayout& layout) {
  // The copy keeps the controls and sizes but clears the window's handlers and every control's
  // handlers.
  ui::WindowLayout copy = layout;
  copy.on = {};
  for (ui::ControlSpec& c : copy.controls) c.on = {};
  return copy;
}

struct Shot {
  std::string path;
  int width = 0, height = 0;
  bool plain = false;
  bool saved = false;
};

// Packs the red, green and blue of each pixel into one value, ignoring alpha, and stops at two
// distinct colours, so the size is 0, 1 or 2; a red pixel 255, 0, 0 gives 0xff.
std::set<std::uint32_t> coloursOf(const Picture& p) {
  std::set<std::uint32_t> colours;
  // The test i + 3 < size skips a trailing partial pixel.
  for (std::size_t i = 0; i + 3 < p.rgba.size() && colours.size() < 2; i += 4) {
    colours.insert(p.rgba[i] | p.rgba[i + 1] << 8 | p.rgba[i + 2] << 16);
  }
  return colours;
}

TEST(WindowsShow, EveryWindowShowsAtItsSize) {
  const std::filesystem::path dir = VX_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  std::vector<Shot> shots;
  // All window work runs inside the view host; shots are only collected there and are checked
  // after run returns.
  viewHost().run([&] {
    for (const ShownWindow& w : kWindows) {
      const ui::WindowLayout layout = withoutHandlers(w.layout());
      ui::loadStartupWindow(layout);
      ui::Control window = ui::findWindow(layout.title);
      if (w.prepare) w.prepare(window);
      // The expected size is the layout's, not the window's, so a preparer that resized the window
      // would fail the check.
      Shot shot{(dir / (std::string(w.file) + ".png")).string(), layout.width, layout.height, w.plain};
      shot.saved = ui::model::viewHost()->screenshot(window.ref(), shot.path);
      shots.push_back(shot);
      // Destroying the window and waiting for idle lets the next window load without the previous
      // one.
      window.destroy();
      ui::model::waitUntilIdle();
    }
    return 0;
  });
  // Stop early if any window failed to produce a shot.
  ASSERT_EQ(shots.size(), std::size(kWindows));
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.path);
    ASSERT_TRUE(shot.saved);
    std::ifstream in(shot.path, std::ios::binary);
    // The whole file is read and then decoded with the program's own PNG reader.
    const Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<Picture> picture = decodePng(png);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, shot.width);
    EXPECT_EQ(picture->height, shot.height);
    // Plain windows must have exactly one colour and the others at least two, which coloursOf
    // reports as 2.
    EXPECT_EQ(coloursOf(*picture).size(), shot.plain ? 1u : 2u) << "blank or not";
  }
}

}  // namespace
