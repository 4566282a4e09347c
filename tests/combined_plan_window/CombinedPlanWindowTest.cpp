#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ProgramHarness.h"
#include "app/Globals.h"
#include "combined_plan/CombinedPlanWindow.h"
#include "ui/Headless.h"
#include "ui/Model.h"

namespace {

namespace cp = combined_plan_window;
using ui::headless::click;
using ui::headless::type;

enum Group { kPosition = 1, kOddEven, kKill, kNine };

const int kBlockColour = rgbColor(196, 255, 255);
const int kPageBack = rgbColor(238, 243, 251);

Text gbk(const std::string& utf8) { return fromUtf8(utf8); }

std::vector<Text> gbkTexts(std::initializer_list<std::string> utf8) {
  std::vector<Text> out;
  for (const std::string& s : utf8) out.push_back(gbk(s));
  return out;
}

std::vector<Text> takeMessageTexts() {
  std::vector<Text> out;
  for (const auto& m : ui::headless::takeMessages()) out.push_back(m.text);
  return out;
}

std::vector<Text> linesOf(const Text& history) {
  const List<Text> lines = splitText(history, "\r\n");
  return lines.items();
}

// Newest first the differences are 9, 8, 7, 6, 5, 4, 3, 2, 1, 0: every digit order is full.
const std::vector<std::string> kFullHistory = {"00000", "01010", "02020", "03030", "04040", "05050", "09182"};

class CombinedPlanWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.serveDefaultStartupFiles();
    useHistory(kFullHistory, 123);
    h.start();
  }

  // Lottery 1's history: the draws, oldest first, the newest with period lastPeriod; its
  // latest-draw file repeats the newest, so no draw is new until the test makes one.
  void useHistory(std::vector<std::string> draws, int lastPeriod) {
    TextBuilder file;
    Text latest;
    for (std::size_t i = 0; i < draws.size(); ++i) {
      latest = periodText(lastPeriod - static_cast<int>(draws.size() - 1 - i)) + "Tavrino" + Text::fromBytes(draws[i]);
      file.append(latest).append("\r\n");
    }
    h.server().put(ProgramHarness::historyPath(1), file.take());
    h.server().put(ProgramHarness::latestPath(1), latest);
    lastPeriod_ = lastPeriod;
  }

  static Text periodText(int period) {
    char text[16];
    std::snprintf(text, sizeof text, "P%04d", period);
    return Text::fromBytes(std::string(text));
  }

  ui::Control open() {
    openCombinedPlanWindow();
    ui::headless::pump();
    return combinedPlanWindow();
  }

  // A new draw with the next period; returns once the worker has handled it.
  void draw(const std::string& numbers) {
    h.server().put(ProgramHarness::latestPath(1), periodText(++lastPeriod_) + "Tavrino" + Text::fromBytes(numbers));
    h.nextPoll();
    ASSERT_EQ(globals().latestNumbers, Text::fromBytes(numbers));
  }

  static std::vector<Text> row(Group group, int r) {
    std::vector<Text> cells;
    ui::Control grid = cp::planGrid(group);
    for (int c = 0; c < grid.columnCount(); ++c) cells.push_back(grid.cellValue(r, c));
    return cells;
  }

  static std::vector<Text> historyGridLines(Group group) {
    std::vector<Text> lines;
    ui::Control grid = cp::historyGrid(group);
    for (int r = 0; r < grid.rowCount(); ++r) lines.push_back(grid.cellValue(r, 0));
    return lines;
  }

  static std::vector<int> colouredHistoryRows(Group group) {
    std::vector<int> rows;
    ui::Control grid = cp::historyGrid(group);
    for (int r = 0; r < grid.rowCount(); ++r) {
      if (grid.cellColor(r, 0) == kBlockColour) rows.push_back(r);
    }
    return rows;
  }

  static const List<Text>& histories(Group group) {
    Globals& g = globals();
    switch (group) {
      case kPosition: return g.positionGroupHistory;
      case kOddEven: return g.oddEvenGroupHistory;
      case kKill: return g.killGroupHistory;
      default: return g.nineDigitGroupHistory;
    }
  }
  static std::vector<Text> historyOf(Group group, int r) { return linesOf(histories(group)[r + 1]); }

  ProgramHarness h;
  int lastPeriod_ = 0;
};

TEST_F(CombinedPlanWindowTest, LayoutPlacesEveryControl) {
  struct Place {
    const char* name;
    const char* parent;  // "" for the window
    int left, top, width, height;
    const char* caption;  // labels and buttons, the edit boxes' text; "" where none
  };
  const Place places[] = {
      {"标签1", "", 0, 0, 989, 40, ""},
      {"标签2", "", 0, 0, 3, 563, ""},
      {"标签4", "", 986, 0, 3, 563, ""},
      {"标签3", "", 0, 560, 989, 3, ""},
      {"图片框8", "", 2, 2, 36, 36, ""},
      {"图片框10", "", 40, 5, 150, 30, ""},
      {"超级按钮1", "", 907, 6, 30, 30, ""},
      {"超级按钮2", "", 951, 6, 30, 30, ""},
      {"外形框2", "", 6, 43, 978, 515, ""},
      {"高级表格2", "外形框2", 4, 4, 235, 150, ""},
      {"高级表格9", "外形框2", 4, 156, 235, 353, ""},
      {"标签12", "外形框2", 9, 480, 75, 26, "计划期数"},
      {"编辑框2", "外形框2", 91, 480, 52, 26, "2"},
      {"按钮2", "外形框2", 168, 480, 70, 26, "开始计划"},
      {"高级表格3", "外形框2", 243, 4, 239, 150, ""},
      {"高级表格10", "外形框2", 243, 156, 239, 353, ""},
      {"标签13", "外形框2", 249, 480, 75, 26, "计划期数"},
      {"编辑框3", "外形框2", 331, 480, 52, 26, "3"},
      {"按钮3", "外形框2", 408, 480, 70, 26, "开始计划"},
      {"高级表格4", "外形框2", 486, 4, 250, 150, ""},
      {"高级表格11", "外形框2", 486, 156, 250, 353, ""},
      {"标签14", "外形框2", 498, 480, 75, 26, "计划期数"},
      {"编辑框4", "外形框2", 580, 480, 52, 26, "1"},
      {"按钮4", "外形框2", 657, 480, 70, 26, "开始计划"},
      {"高级表格5", "外形框2", 739, 4, 235, 150, ""},
      {"高级表格12", "外形框2", 739, 156, 235, 353, ""},
      {"标签15", "外形框2", 739, 480, 75, 26, "计划期数"},
      {"编辑框5", "外形框2", 821, 480, 52, 26, "3"},
      {"按钮5", "外形框2", 898, 480, 70, 26, "开始计划"},
  };
  ui::Control w = open();  // before any lottery: the grids stay as laid out
  takeMessageTexts();
  EXPECT_EQ(w.caption(), gbk("Vorlix-综合计划"));
  EXPECT_EQ(w.width(), 989);
  EXPECT_EQ(w.height(), 563);
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    ui::Control c = ui::controlByName(w, p.name);
    ASSERT_TRUE(c.exists());
    EXPECT_EQ(c.parent(), *p.parent ? ui::controlByName(w, p.parent) : w);
    EXPECT_EQ((std::array<int, 4>{c.left(), c.top(), c.width(), c.height()}),
              (std::array<int, 4>{p.left, p.top, p.width, p.height}));
    if (*p.caption) {
      EXPECT_EQ(c.kind() == ui::Kind::EditBox ? c.text() : c.caption(), gbk(p.caption));
    }
  }
  struct GridShape {
    const char* name;
    int rows, columns, fixedColumns, rowHeight;
    std::vector<int> widths;
  };
  const GridShape grids[] = {
      {"高级表格2", 6, 3, 0, 24, {60, 60, 60}},  {"高级表格3", 6, 4, 0, 24, {50, 50, 50, 50}},
      {"高级表格4", 5, 3, 0, 24, {60, 60, 60}},  {"高级表格5", 3, 3, 0, 24, {60, 60, 60}},
      {"高级表格9", 1, 1, 1, 28, {210}},         {"高级表格10", 1, 1, 1, 28, {215}},
      {"高级表格11", 1, 1, 1, 28, {225}},        {"高级表格12", 1, 1, 1, 28, {210}},
  };
  for (const GridShape& g : grids) {
    SCOPED_TRACE(g.name);
    ui::Control grid = ui::controlByName(w, g.name);
    EXPECT_EQ(grid.rowCount(), g.rows);
    EXPECT_EQ(grid.columnCount(), g.columns);
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_EQ(grid.fixedColumns(), g.fixedColumns);
    EXPECT_EQ(grid.rowHeight(), g.rowHeight);
    for (int c = 0; c < g.columns; ++c) EXPECT_EQ(grid.columnWidth(c), g.widths[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(grid.cellBackColor(), kPageBack);
  }
}

TEST_F(CombinedPlanWindowTest, OpeningStartsEveryGroupFromTheNewestDraw) {
  h.switchTo(0);  // newest draw 09182, period P0123
  open();
  EXPECT_EQ(takeMessageTexts(), std::vector<Text>{});
  EXPECT_EQ(globals().combinedPlanOpen.load(), 1);
  struct Expected {
    Group group;
    std::vector<int> widths;
    std::vector<std::vector<std::string>> rows;
  };
  const Expected groups[] = {
      {kPosition,
       {75, 40, 90},
       {{"124-125期", "个", "1234567"},
        {"124-125期", "十", "0156789"},
        {"124-125期", "百", "2345678"},
        {"124-125期", "千", "0456789"},
        {"124-125期", "万", "3456789"},
        {"124-125期", "五星", "0"}}},
      {kOddEven,
       {75, 40, 50, 50},
       {{"124-126期", "个", "单", "小"},
        {"124-126期", "十", "单", "大"},
        {"124-126期", "百", "双", "小"},
        {"124-126期", "千", "双", "大"},
        {"124-126期", "万", "单", "大"},
        {"124-126期", "五星", "09", ""}}},
      {kKill,
       {75, 40, 110},
       {{"124-124期", "前三", "万杀5,千杀4,百杀6"},
        {"124-124期", "中三", "千杀4,百杀6,十杀3"},
        {"124-124期", "后三", "百杀6,十杀3,个杀7"},
        {"124-124期", "前二", "万杀5,千杀4"},
        {"124-124期", "后二", "十杀3,个杀7"}}},
      {kNine,
       {75, 40, 90},
       {{"124-126期", "前三", "012345679"}, {"124-126期", "中三", "012345689"}, {"124-126期", "后三", "012345789"}}},
  };
  for (const Expected& e : groups) {
    SCOPED_TRACE(testing::Message() << "group " << e.group);
    ui::Control grid = cp::planGrid(e.group);
    ASSERT_EQ(grid.rowCount(), static_cast<int>(e.rows.size()));
    for (int r = 0; r < grid.rowCount(); ++r) {
      std::vector<Text> expected;
      for (const std::string& cell : e.rows[static_cast<std::size_t>(r)]) expected.push_back(gbk(cell));
      EXPECT_EQ(row(e.group, r), expected) << r;
      for (int c = 0; c < grid.columnCount(); ++c) EXPECT_EQ(grid.cellAlignment(r, c), 2) << r << "," << c;
    }
    for (int c = 0; c < grid.columnCount(); ++c) EXPECT_EQ(grid.columnWidth(c), e.widths[static_cast<std::size_t>(c)]);
    const auto state = ui::model::snapshotControl(grid.ref());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->grid.cellBackColor, kPageBack);
    EXPECT_EQ(state->grid.fixedBackColor, kPageBack);
    EXPECT_EQ(state->grid.gridBackColor, kPageBack);
    const std::vector<ui::model::CellRange> merges =
        e.group == kOddEven ? std::vector<ui::model::CellRange>{{5, 2, 5, 3}} : std::vector<ui::model::CellRange>{};
    EXPECT_EQ(state->grid.merges, merges);
    EXPECT_EQ(historyGridLines(e.group), std::vector<Text>{Text()});
    EXPECT_EQ(globals().planGroupActive[e.group], 1);
  }
  EXPECT_EQ(globals().positionGroupPlans[5], Text("1234567"));
  EXPECT_EQ(globals().oddEvenGroupPlans[1], gbk("单,大,"));
}

// The range's numbers are the periods after the newest, cut to three digits, unpadded.
TEST_F(CombinedPlanWindowTest, RangeWrapsAfter999) {
  useHistory(kFullHistory, 999);
  h.switchTo(0);
  open();
  EXPECT_EQ(cp::planGrid(kPosition).cellValue(0, 0), gbk("000-001期"));
  EXPECT_EQ(cp::planGrid(kKill).cellValue(0, 0), gbk("000-000期"));
}

class NoDrawDataTest : public CombinedPlanWindowTest {
 protected:
  void SetUp() override {
    CombinedPlanWindowTest::SetUp();
    watch.install();
  }

  MessageLockWatch watch;
};

TEST_F(NoDrawDataTest, EachGroupSaysSoWithoutHoldingTheLockAndStaysIdle) {
  open();  // before any lottery is loaded
  EXPECT_EQ(takeMessageTexts(), std::vector<Text>(4, gbk("没有号码数据，请先获取号码数据后再开始计划")));
  EXPECT_EQ(watch.lockFree, std::vector<bool>(4, true));
  EXPECT_EQ(globals().combinedPlanOpen.load(), 1);

  h.switchTo(0);
  draw("12345");
  for (Group g : {kPosition, kOddEven, kKill, kNine}) {
    SCOPED_TRACE(testing::Message() << "group " << g);
    EXPECT_EQ(globals().planGroupActive[g], 0);
    EXPECT_EQ(row(g, 0)[0], Text());
    EXPECT_EQ(historyGridLines(g), std::vector<Text>{Text()});
    EXPECT_EQ(histories(g)[1], Text());
  }
}

// Plan length 1: every row ends on every draw. 12345 shows no kill digit of 01234's plans;
// then 万 shows its kill digit 6.
TEST_F(CombinedPlanWindowTest, KillGroupHitsAndMisses) {
  std::vector<std::string> draws = kFullHistory;
  draws.push_back("01234");
  useHistory(draws, 123);
  h.switchTo(0);
  open();
  draw("12345");
  EXPECT_EQ(historyOf(kKill, 0), gbkTexts({"124-124期 前三 万杀5,千杀6,百杀7 中", "125-125期 前三 万杀6,千杀7,百杀8 等开"}));
  EXPECT_EQ(row(kKill, 4), gbkTexts({"125-125期", "后二", "十杀9,个杀0"}));
  EXPECT_EQ(historyGridLines(kKill).size(), 10u);
  EXPECT_EQ(colouredHistoryRows(kKill), (std::vector<int>{2, 3, 6, 7}));

  draw("62345");
  const std::vector<Text> expected = gbkTexts({
      "124-124期 前三 万杀5,千杀6,百杀7 中",
      "125-125期 前三 万杀6,千杀7,百杀8 挂",
      "126-126期 前三 万杀1,千杀7,百杀8 等开",
      "124-124期 中三 千杀6,百杀7,十杀8 中",
      "125-125期 中三 千杀7,百杀8,十杀9 中",
      "126-126期 中三 千杀7,百杀8,十杀9 等开",
      "124-124期 后三 百杀7,十杀8,个杀9 中",
      "125-125期 后三 百杀8,十杀9,个杀0 中",
      "126-126期 后三 百杀8,十杀9,个杀0 等开",
      "124-124期 前二 万杀5,千杀6 中",
      "125-125期 前二 万杀6,千杀7 挂",
      "126-126期 前二 万杀1,千杀7 等开",
      "124-124期 后二 十杀8,个杀9 中",
      "125-125期 后二 十杀9,个杀0 中",
      "126-126期 后二 十杀9,个杀0 等开",
  });
  EXPECT_EQ(historyGridLines(kKill), expected);
  EXPECT_EQ(colouredHistoryRows(kKill), (std::vector<int>{3, 4, 5, 9, 10, 11}));
  const auto state = ui::model::snapshotControl(cp::historyGrid(kKill).ref());
  EXPECT_EQ(state->grid.gridBackColor, kPageBack);
  EXPECT_EQ(state->grid.fixedBackColor, kPageBack);
}

// Plan length 3. 前三 (every digit but 8) misses 18200, 88888 and 08800 and expires on the
// third; 中三 and 后三 hit every draw and show each draw's plan in turn.
TEST_F(CombinedPlanWindowTest, NineDigitGroupThroughThreeDraws) {
  h.switchTo(0);
  open();
  draw("18200");
  EXPECT_EQ(historyOf(kNine, 0), gbkTexts({"124-126期 前三 012345679 等开"}));
  EXPECT_EQ(row(kNine, 0), gbkTexts({"124-126期", "前三", "012345679"}));
  EXPECT_EQ(globals().nineDigitGroupCounters[1], 1);
  EXPECT_EQ(historyOf(kNine, 1), gbkTexts({"124-126期 中三 012345689 中", "125-127期 中三 012345689 等开"}));
  EXPECT_EQ(globals().nineDigitGroupCounters[2], 0);

  draw("88888");
  draw("08800");
  EXPECT_EQ(historyGridLines(kNine), gbkTexts({
                                         "124-126期 前三 012345679 挂",
                                         "127-129期 前三 012345689 等开",
                                         "124-126期 中三 012345689 中",
                                         "125-127期 中三 012345689 中",
                                         "126-128期 中三 012345678 中",
                                         "127-129期 中三 012345689 等开",
                                         "124-126期 后三 012345789 中",
                                         "125-127期 后三 023456789 中",
                                         "126-128期 后三 012345678 中",
                                         "127-129期 后三 012345689 等开",
                                     }));
  EXPECT_EQ(colouredHistoryRows(kNine), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(row(kNine, 0), gbkTexts({"127-129期", "前三", "012345689"}));
}

// Plan length 2. 个 plans 1234567 first: 9 misses, 0 misses and ends it; the plan then made
// from the newest draw is hit by its own first digit. The five-star plan 0 is hit at once.
TEST_F(CombinedPlanWindowTest, PositionGroupHitMissAndExpiry) {
  h.switchTo(0);
  open();
  draw("00009");
  EXPECT_EQ(historyOf(kPosition, 0), gbkTexts({"124-125期 个 1234567 等开"}));
  EXPECT_EQ(historyOf(kPosition, 5)[0], gbk("124-125期 五星 0 中"));
  draw("00000");
  const Text renewed = globals().positionGroupPlans[5];
  EXPECT_EQ(historyOf(kPosition, 0), (std::vector<Text>{gbk("124-125期 个 1234567 挂"), gbk("126-127期 个 ") + renewed + " 等开"_gbk}));
  draw("0000" + std::string(1, renewed.bytes()[0]));
  const std::vector<Text> lines = historyOf(kPosition, 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], gbk("126-127期 个 ") + renewed + " 中"_gbk);
  EXPECT_EQ(lines[2], gbk("127-128期 个 ") + globals().positionGroupPlans[5] + " 等开"_gbk);
  // 十 is scored by its own digit only: 0 was drawn at 十 every time and 0156789 holds it.
  EXPECT_EQ(historyOf(kPosition, 1)[0], gbk("124-125期 十 0156789 中"));
}

// Plan length 3. 个 shows 单 小: 8 (双 大) misses three times and ends it; one class is enough
// for a hit. The five-star line keeps its empty fourth cell.
TEST_F(CombinedPlanWindowTest, OddEvenGroupHitMissAndExpiry) {
  h.switchTo(0);
  open();
  draw("11118");
  draw("11118");
  EXPECT_EQ(historyOf(kOddEven, 0), gbkTexts({"124-126期 个 单 小 等开"}));
  EXPECT_EQ(historyOf(kOddEven, 4)[0], gbk("124-126期 万 单 大 中"));  // 1 is 单
  EXPECT_EQ(historyOf(kOddEven, 5), gbkTexts({"124-126期 五星 09  等开"}));
  draw("11118");
  const std::vector<Text> lines = historyOf(kOddEven, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], gbk("124-126期 个 单 小 挂"));
  EXPECT_EQ(row(kOddEven, 0)[0], gbk("127-129期"));
  // Every position plan keeps its two pieces.
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(splitText(globals().oddEvenGroupPlans[p], ",").count(), 2) << p;
}

// What the user leaves in a top-grid cell is what the next draw scores and records; a kill
// plan cut short kills only by the parts it has.
TEST_F(CombinedPlanWindowTest, EditedCellsAreScoredAsTheyRead) {
  std::vector<std::string> draws = kFullHistory;
  draws.push_back("01234");
  useHistory(draws, 123);
  h.switchTo(0);
  open();
  ui::Control kill = cp::planGrid(kKill);
  ASSERT_TRUE(ui::headless::editCell(kill, 0, 2, gbk("万杀6")));
  ASSERT_TRUE(ui::headless::editCell(kill, 1, 2, gbk("千杀9")));
  ASSERT_TRUE(ui::headless::editCell(kill, 3, 2, Text()));
  ASSERT_TRUE(ui::headless::editCell(kill, 4, 1, gbk("改")));
  ASSERT_TRUE(ui::headless::editCell(cp::planGrid(kPosition), 0, 2, "5"));
  draw("62345");
  EXPECT_EQ(historyOf(kKill, 0)[0], gbk("124-124期 前三 万杀6 挂"));
  EXPECT_EQ(historyOf(kKill, 1)[0], gbk("124-124期 中三 千杀9 中"));
  EXPECT_EQ(historyOf(kKill, 3)[0], gbk("124-124期 前二  中"));
  EXPECT_EQ(historyOf(kKill, 4)[0], gbk("124-124期 改 十杀8,个杀9 中"));
  EXPECT_EQ(historyOf(kPosition, 0)[0], gbk("124-125期 个 5 中"));
  EXPECT_EQ(ui::headless::programExitCode(), std::nullopt);
}

// A draw text with a non-digit or a missing position ends nothing: each row compares the
// characters it scores as they stand, and a kill row cannot be killed at a position the text
// lacks. Plan length 1, so every row's first line is its result.
TEST_F(CombinedPlanWindowTest, DamagedDrawIsScoredByEachRowsOwnComparison) {
  h.switchTo(0);
  open();
  for (int g = 1; g <= 4; ++g) type(cp::periodsEdit(g), "1");
  ASSERT_TRUE(ui::headless::editCell(cp::planGrid(kKill), 0, 2, gbk("万杀7,千杀7,百杀9")));
  ASSERT_TRUE(ui::headless::editCell(cp::planGrid(kKill), 1, 2, gbk("千杀5,百杀2,十杀5")));
  ASSERT_TRUE(ui::headless::editCell(cp::planGrid(kPosition), 5, 2, "5"));
  ASSERT_TRUE(ui::headless::editCell(cp::planGrid(kNine), 0, 2, "12a"));
  draw("12a45");
  EXPECT_EQ(ui::headless::programExitCode(), std::nullopt);
  EXPECT_EQ(historyOf(kKill, 0)[0], gbk("124-124期 前三 万杀7,千杀7,百杀9 中"));
  EXPECT_EQ(historyOf(kKill, 1)[0], gbk("124-124期 中三 千杀5,百杀2,十杀5 中"));
  EXPECT_EQ(historyOf(kPosition, 5)[0], gbk("124-125期 五星 5 中"));
  EXPECT_EQ(historyOf(kPosition, 2)[0], gbk("124-125期 百 2345678 挂"));
  EXPECT_EQ(historyOf(kOddEven, 2)[0], gbk("124-126期 百 双 小 中"));  // the a is 双 and 小
  EXPECT_EQ(historyOf(kNine, 0)[0], gbk("124-126期 前三 12a 中"));
  EXPECT_EQ(historyOf(kNine, 1)[0], gbk("124-126期 中三 012345689 挂"));
  // The renewed kill plan reads the a as 0: its kill digit is 5.
  EXPECT_EQ(row(kKill, 0), gbkTexts({"125-125期", "前三", "万杀6,千杀7,百杀5"}));

  ASSERT_TRUE(ui::headless::editCell(cp::planGrid(kKill), 2, 2, gbk("百杀7,十杀2,个杀2")));
  ASSERT_TRUE(ui::headless::editCell(cp::planGrid(kKill), 4, 2, gbk("十杀9,个杀0")));
  ASSERT_TRUE(ui::headless::editCell(cp::planGrid(kPosition), 5, 2, "3"));
  draw("1123");
  EXPECT_EQ(ui::headless::programExitCode(), std::nullopt);
  EXPECT_EQ(historyOf(kKill, 2)[1], gbk("125-125期 后三 百杀7,十杀2,个杀2 中"));
  EXPECT_EQ(historyOf(kKill, 4)[1], gbk("125-125期 后二 十杀9,个杀0 中"));
  EXPECT_EQ(historyOf(kPosition, 5)[1], gbk("125-125期 五星 3 中"));
  auto result = [](const Text& line) { return rightText(line, 2); };
  EXPECT_EQ(result(historyOf(kPosition, 0)[1]), gbk("挂"));  // no 个 to find
  EXPECT_EQ(result(historyOf(kNine, 2)[1]), gbk("挂"));
}

// Only a count equal to the box ends a plan: lowered below it or emptied, the row waits for a hit.
TEST_F(CombinedPlanWindowTest, LoweredPlanLengthWaitsForAHit) {
  h.switchTo(0);
  open();
  draw("88888");  // 前三 leaves out 8
  draw("88888");
  type(cp::periodsEdit(kNine), "1");
  draw("88888");
  EXPECT_EQ(globals().nineDigitGroupCounters[1], 3);
  type(cp::periodsEdit(kNine), "");
  draw("88888");
  EXPECT_EQ(historyOf(kNine, 0), gbkTexts({"124-126期 前三 012345679 等开"}));
  type(cp::periodsEdit(kNine), "5");
  draw("88888");
  EXPECT_EQ(historyOf(kNine, 0)[0], gbk("124-126期 前三 012345679 挂"));
  EXPECT_EQ(row(kNine, 0)[0], gbk("129-133期"));
}

TEST_F(CombinedPlanWindowTest, ReopeningStartsAfreshAndTheHistoriesGoOn) {
  h.switchTo(0);
  ui::Control first = open();
  draw("12345");  // kill rows end at every draw
  const std::vector<Text> before = historyOf(kKill, 0);
  ASSERT_EQ(before.size(), 2u);
  click(ui::controlByName(first, "超级按钮2"));
  EXPECT_FALSE(first.exists());
  EXPECT_EQ(globals().combinedPlanOpen.load(), 0);

  draw("23456");  // while closed: nothing is scored
  EXPECT_EQ(historyOf(kKill, 0), before);
  EXPECT_EQ(globals().positionGroupCounters[2], 1);  // 十 missed 4 at the draw before

  ui::Control second = open();
  EXPECT_NE(second, first);
  EXPECT_EQ(row(kKill, 0), gbkTexts({"126-126期", "前三", "万杀7,千杀8,百杀9"}));
  EXPECT_EQ(globals().positionGroupCounters[2], 0);
  for (Group g : {kPosition, kOddEven, kKill, kNine}) EXPECT_EQ(historyGridLines(g), std::vector<Text>{Text()}) << g;

  draw("00000");
  // The line pending at closing is gone; the reopened plan's result and the next follow.
  EXPECT_EQ(historyOf(kKill, 0), (std::vector<Text>{before[0], gbk("126-126期 前三 万杀7,千杀8,百杀9 中"),
                                                     gbk("127-127期 前三 万杀5,千杀5,百杀5 等开")}));
  EXPECT_EQ(historyGridLines(kKill).size(), 15u);
}

TEST_F(CombinedPlanWindowTest, HomeButtonOpensOneWindowThatKeepsRunningMinimised) {
  h.switchTo(0);
  click(h.control("超级按钮9"));
  ui::Control w = combinedPlanWindow();
  ASSERT_TRUE(w.exists());
  EXPECT_EQ(w.caption(), gbk("Vorlix-综合计划"));
  click(ui::controlByName(w, "超级按钮1"));
  EXPECT_EQ(w.position(), 2);
  const std::size_t windows = ui::openWindows().size();
  click(h.control("超级按钮9"));
  EXPECT_EQ(ui::openWindows().size(), windows);
  EXPECT_EQ(combinedPlanWindow(), w);
  EXPECT_EQ(w.position(), 0);
  EXPECT_EQ(row(kKill, 0)[0], gbk("124-124期"));  // not started twice

  // The "开始计划" buttons do nothing.
  type(cp::periodsEdit(kNine), "9");
  for (int g = 1; g <= 4; ++g) click(cp::startButton(g));
  EXPECT_EQ(row(kNine, 0)[0], gbk("124-126期"));
  EXPECT_EQ(takeMessageTexts(), std::vector<Text>{});

  click(ui::controlByName(w, "超级按钮1"));
  draw("12345");
  EXPECT_EQ(row(kKill, 0)[0], gbk("125-125期"));
}

// Closing takes uiLock: while an update holds it, the window stays open and flagged.
TEST_F(CombinedPlanWindowTest, ClosingWaitsForTheLock) {
  h.switchTo(0);
  ui::Control w = open();
  std::promise<void> held;
  std::promise<int> flagWhileHeld;
  std::thread updater([&] {
    LockHold hold(*globals().uiLock);
    held.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    flagWhileHeld.set_value(globals().combinedPlanOpen.load());
  });
  held.get_future().wait();
  ui::headless::closeWindow(w);
  updater.join();
  EXPECT_EQ(flagWhileHeld.get_future().get(), 1);
  EXPECT_EQ(globals().combinedPlanOpen.load(), 0);
  EXPECT_FALSE(w.exists());
}

}  // namespace
