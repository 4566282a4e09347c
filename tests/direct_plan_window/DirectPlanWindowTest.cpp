/*
 * Drives the direct-plan window end to end through a headless UI and a program harness whose fake
 * server holds each lottery's history and latest-draw files. The fixture serves a six-draw history
 * before starting the harness. Most tests then load lottery 0, pick play, type, size and plan
 * length, and click start. After that, `draw` puts a new latest draw on the server and polls once,
 * so the worker scores the pending plan: a hit writes 中, an expiry writes 挂, and either one
 * appends a 等待..... row with a renewed plan. Expected plans come from `computeDirectPlan` on the
 * same globals, and `globals().directMissCount` exposes the running miss count between draws.
 */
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
#include "direct_plan/DirectPlanEngine.h"
#include "direct_plan/DirectPlanWindow.h"
#include "ui/Headless.h"
#include "ui/Model.h"

namespace {

namespace dp = direct_plan_window;
using ui::headless::click;
using ui::headless::selectItem;
using ui::headless::type;

// Enumerators follow the combo items' order, so each value doubles as the index passed to
// `selectItem`; the engine takes these plus one.
enum Play { k前二 = 0, k后二, k前三, k中三, k后三 };
enum Type { k直选 = 0, k组选, k胆码 };
constexpr int kNone = -1;

// Converts UTF-8 literals with `fromUtf8` so whole item or message lists compare directly against
// control texts.
std::vector<Text> gbkTexts(std::initializer_list<const char*> utf8) {
  std::vector<Text> out;
  for (const char* s : utf8) out.push_back(fromUtf8(s));
  return out;
}

// Collects the combo's items in index order; an empty combo gives an empty vector, which is how
// "no size options" is asserted.
std::vector<Text> itemsOf(const ui::Control& combo) {
  std::vector<Text> out;
  for (int i = 0; i < combo.itemCount(); ++i) out.push_back(combo.itemText(i));
  return out;
}

// Reduces the messages from `ui::headless::takeMessages` to their texts, so a test can assert the
// exact sequence an action produced, including none.
std::vector<Text> takeMessageTexts() {
  std::vector<Text> out;
  for (const auto& m : ui::headless::takeMessages()) out.push_back(m.text);
  return out;
}

// A digit 0-9 that the text does not contain.
char digitNotIn(const Text& text) {
  // A draw of five copies of the returned digit holds no plan digit and so misses every type; for
  // plan "012389" the scan stops at '4'. If all ten occur, the failure is recorded and '0' is
  // returned so the test can go on.
  for (char c = '0'; c <= '9'; ++c) {
    if (text.bytes().find(c) == std::string_view::npos) return c;
  }
  ADD_FAILURE() << "every digit occurs in " << text;
  return '0';
}

// A two-digit number that a 直选 plan does not list.
Text unlistedNumber(const Text& plan) {
  // Direct plans list two-digit numbers, each followed by a space, so searching for the number
  // plus a space only matches a whole entry: "13 " is not found in "21 33 ".
  for (int v = 0; v < 100; ++v) {
    const Text number = Text::fromBytes(std::string{char('0' + v / 10), char('0' + v % 10)});
    if (findText(plan, number + Text(" ")) == -1) return number;
  }
  ADD_FAILURE() << "every number is listed in " << plan;
  return Text();
}

class DirectPlanWindowTest : public ::testing::Test {
 protected:
  // History must be on the server before `h.start`, so that startup loading sees it.
  void SetUp() override {
    h.serveDefaultStartupFiles();
    useHistory(6, 1);
    h.start();
  }

  // The server's history for lottery 1: count draws from firstPeriod on; its latest-draw
  // file repeats the last one, so no draw is new until the test makes one.
  void useHistory(int count, int firstPeriod) {
    // `lastPeriod_` is the newest period in the served history, for example 1 + 6 - 1 = 6, so the
    // first `draw` is P0007.
    const Text history = historyText(count, "Tavrino", firstPeriod);
    h.server().put(ProgramHarness::historyPath(1), history);
    lastPeriod_ = firstPeriod + count - 1;
    const List<Text> lines = splitText(history, "\r\n");
    h.server().put(ProgramHarness::latestPath(1), lines[count]);
  }

  ui::Control open() {
    // Pumping lets the open finish before the window handle is read.
    openDirectPlanWindow();
    ui::headless::pump();
    return directPlanWindow();
  }

  // Sets the boxes as the user would; kNone leaves a box as it is.
  void choose(int play, int type_, int size, const char* periods = "3") {
    // The periods box is always typed; passing "" empties it, which the refusal tests rely on.
    if (play != kNone) selectItem(dp::playCombo(), play);
    if (type_ != kNone) selectItem(dp::typeCombo(), type_);
    if (size != kNone) selectItem(dp::betSizeCombo(), size);
    type(dp::periodsEdit(), fromUtf8(periods));
  }

  void start() { click(dp::startButton()); }

  // A new draw with the next period; returns once the worker has handled it.
  void draw(const Text& numbers) {
    // Pre-increments the period: with `lastPeriod_` 6 the file reads "P0007Tavrino" plus the
    // numbers. The assertion only ends this helper, not the calling test.
    char period[16];
    std::snprintf(period, sizeof period, "P%04d", ++lastPeriod_);
    h.server().put(ProgramHarness::latestPath(1), Text::fromBytes(std::string(period)) + "Tavrino" + numbers);
    h.nextPoll();
    ASSERT_EQ(globals().latestNumbers, numbers);
  }
  void drawDigit(char digit) { draw(Text::fromBytes(std::string(5, digit))); }

  Text expectedPlan(int play, int type_, int size) const {
    // Uses the globals the worker just updated, so after each draw it gives the plan the window
    // should renew with.
    return computeDirectPlan(globals().historyNumbers, globals().latestNumbers, play + 1, type_ + 1, size + 1);
  }

  ui::Control grid() { return dp::planGrid(); }
  Text cell(int row, int column) { return grid().cellValue(row, column); }
  // Column 5 is the 中挂 column, and the last row is the pending plan.
  Text lastResult() { return cell(grid().rowCount() - 1, 5); }

  ProgramHarness h;
  int lastPeriod_ = 0;
};

TEST_F(DirectPlanWindowTest, LayoutPlacesEveryControl) {
  struct Place {
    const char* name;
    const char* parent;  // "" for the window
    int left, top, width, height;
    const char* caption;  // label and button captions, the edit box's text; "" where none
    int fontHeight;       // 0 where the font is not set
  };
  const Place places[] = {
      {"标签1", "", 0, 0, 989, 40, "", 0},
      {"标签2", "", 0, 0, 3, 563, "", 0},
      {"标签4", "", 986, 0, 3, 563, "", 0},
      {"标签3", "", 0, 560, 989, 3, "", 0},
      {"图片框8", "", 2, 2, 36, 36, "", 0},
      {"图片框10", "", 40, 5, 150, 30, "", 0},
      {"超级按钮1", "", 907, 6, 30, 30, "", 0},
      {"超级按钮2", "", 951, 6, 30, 30, "", 0},
      {"外形框2", "", 6, 43, 978, 515, "", 0},
      {"标签5", "外形框2", 10, 9, 75, 26, "计划玩法", 15},
      {"组合框1", "外形框2", 89, 9, 88, 20, "", 15},
      {"标签6", "外形框2", 187, 9, 75, 26, "玩法类型", 15},
      {"组合框2", "外形框2", 266, 9, 88, 20, "", 15},
      {"标签10", "外形框2", 365, 9, 75, 26, "号码注数", 15},
      {"组合框3", "外形框2", 444, 9, 88, 20, "", 15},
      {"标签11", "外形框2", 544, 9, 75, 26, "计划期数", 15},
      {"编辑框1", "外形框2", 626, 9, 64, 26, "", 16},
      {"超级按钮9", "外形框2", 745, 8, 90, 30, "开始计划", 15},
      {"高级表格6", "外形框2", 3, 44, 970, 420, "", 0},
      {"编辑框8", "外形框2", 3, 469, 871, 42, "", 0},
      {"超级按钮3", "外形框2", 881, 475, 90, 30, "复制号码", 15},
  };
  ui::Control w = open();
  EXPECT_EQ(w.caption(), "Vorlix-直推计划"_gbk);
  EXPECT_EQ(w.width(), 989);
  EXPECT_EQ(w.height(), 563);
  // An empty parent name means the control sits directly on the window.
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    ui::Control c = ui::controlByName(w, p.name);
    ASSERT_TRUE(c.exists());
    EXPECT_EQ(c.parent(), *p.parent ? ui::controlByName(w, p.parent) : w);
    EXPECT_EQ((std::array<int, 4>{c.left(), c.top(), c.width(), c.height()}),
              (std::array<int, 4>{p.left, p.top, p.width, p.height}));
    if (*p.caption) {
      EXPECT_EQ(c.caption(), fromUtf8(p.caption));
    }
    if (p.fontHeight) {
      EXPECT_EQ(c.fontName(), "微软雅黑"_gbk);
      EXPECT_EQ(c.fontHeight(), p.fontHeight);
    }
  }
  EXPECT_EQ(itemsOf(dp::playCombo()), gbkTexts({"前二", "后二", "前三", "中三", "后三"}));
  EXPECT_EQ(itemsOf(dp::typeCombo()), gbkTexts({"直选", "组选", "胆码"}));
  EXPECT_EQ(dp::periodsEdit().text(), Text("3"));
  EXPECT_EQ(grid().columnCount(), 6);
}

// Covers both size families: 前二 and 后二 give 60+ items for 直选, the three-place plays give 600+, and
// 组选 and 胆码 ignore the play. With no type chosen, the list stays empty.
TEST_F(DirectPlanWindowTest, SizeOptionsFollowTheTypeAndThePlay) {
  struct Case {
    int play, type;
    std::vector<Text> items;
  };
  const std::vector<Case> cases = {
      {kNone, k直选, gbkTexts({"600+", "700+", "800+"})},
      {k前二, k直选, gbkTexts({"60+", "70+", "80+"})},
      {k后二, k直选, gbkTexts({"60+", "70+", "80+"})},
      {k前三, k直选, gbkTexts({"600+", "700+", "800+"})},
      {k中三, k直选, gbkTexts({"600+", "700+", "800+"})},
      {k后三, k直选, gbkTexts({"600+", "700+", "800+"})},
      {kNone, k组选, gbkTexts({"6码", "7码", "8码"})},
      {k后三, k组选, gbkTexts({"6码", "7码", "8码"})},
      {kNone, k胆码, gbkTexts({"3胆", "4胆", "5胆"})},
      {k前二, k胆码, gbkTexts({"3胆", "4胆", "5胆"})},
      {k前三, kNone, {}},
  };
  h.switchTo(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "play " << c.play << " type " << c.type);
    // Each case reopens the window so earlier selections don't carry over.
    open();
    if (c.play != kNone) selectItem(dp::playCombo(), c.play);
    if (c.type != kNone) selectItem(dp::typeCombo(), c.type);
    EXPECT_EQ(itemsOf(dp::betSizeCombo()), c.items);
    EXPECT_EQ(dp::betSizeCombo().selectedIndex(), -1);
    ui::headless::closeWindow(directPlanWindow());
  }
}

TEST_F(DirectPlanWindowTest, ChangingThePlayOrTypeDropsTheSizeUntilChosenAgain) {
  h.switchTo(0);
  open();
  choose(k前二, k直选, 2);
  EXPECT_EQ(dp::betSizeCombo().text(), Text("80+"));
  selectItem(dp::playCombo(), k前三);
  EXPECT_EQ(itemsOf(dp::betSizeCombo()), gbkTexts({"600+", "700+", "800+"}));
  EXPECT_EQ(dp::betSizeCombo().selectedIndex(), -1);
  // With the size dropped, start refuses with a message and the grid keeps only its single empty
  // row.
  start();
  EXPECT_EQ(takeMessageTexts(), gbkTexts({"请先设置好条件后再开始计划"}));
  EXPECT_EQ(grid().rowCount(), 1);

  selectItem(dp::betSizeCombo(), 0);
  selectItem(dp::typeCombo(), k直选);  // the same type again still empties the size
  EXPECT_EQ(dp::betSizeCombo().selectedIndex(), -1);
}

// Installs the watch after the harness has started. Its `lockFree` gets one entry per message
// shown, and the tests expect every entry to be true.
class StartRefusalTest : public DirectPlanWindowTest {
 protected:
  void SetUp() override {
    DirectPlanWindowTest::SetUp();
    watch.install();
  }

  MessageLockWatch watch;
};

TEST_F(StartRefusalTest, EveryConditionMustBeSet) {
  struct Case {
    const char* what;
    int play, type, size;
    const char* periods;
  };
  // With no type, the size list has no items, so that case leaves the size unset as well.
  const Case cases[] = {
      {"no play", kNone, k组选, 0, "3"},
      {"no type", k前二, kNone, kNone, "3"},
      {"no size", k前二, k组选, kNone, "3"},
      {"no plan length", k前二, k组选, 0, ""},
  };
  h.switchTo(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    choose(c.play, c.type, c.size, c.periods);
    start();
    EXPECT_EQ(takeMessageTexts(), gbkTexts({"请先设置好条件后再开始计划"}));
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(dp::numbersBox().text(), Text());
    ui::headless::closeWindow(directPlanWindow());
  }
  EXPECT_EQ(watch.lockFree, std::vector<bool>(4, true));
}

TEST_F(StartRefusalTest, NoHistoryIsRefusedAndTheMessageWaitsForTheLock) {
  // No `h.switchTo` has run, so no lottery's numbers are loaded.
  open();  // before any lottery is loaded
  choose(k前三, k组选, 0);
  start();
  EXPECT_EQ(takeMessageTexts(), gbkTexts({"没有号码数据，请先获取号码数据后再开始计划"}));
  EXPECT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(grid().cellValue(0, 0), Text());
  EXPECT_EQ(watch.lockFree, std::vector<bool>{true});
}

TEST_F(DirectPlanWindowTest, StartHeadsTheGridAndAppendsThePendingPlan) {
  h.switchTo(0);
  open();
  choose(k前三, k组选, 2);
  start();
  EXPECT_EQ(takeMessageTexts(), std::vector<Text>{});

  ui::Control table = grid();
  ASSERT_EQ(table.rowCount(), 2);
  const std::vector<Text> headers = gbkTexts({"期数", "玩法", "类型", "注数", "号码", "中挂"});
  const int widths[] = {90, 90, 90, 90, 490, 80};
  for (int column = 0; column < 6; ++column) {
    EXPECT_EQ(table.cellValue(0, column), headers[column]);
    EXPECT_EQ(table.columnWidth(column), widths[column]);
  }
  const auto state = ui::model::snapshotControl(table.ref());
  ASSERT_TRUE(state);
  EXPECT_EQ(state->grid.cellBackColor, rgbColor(238, 243, 251));
  EXPECT_EQ(state->grid.fixedBackColor, rgbColor(238, 243, 251));
  EXPECT_EQ(state->grid.gridBackColor, rgbColor(238, 243, 251));

  // Eight characters for the 8码 size. The range 7-9 starts after latest period 6 and spans three
  // periods.
  const Text plan = expectedPlan(k前三, k组选, 2);
  EXPECT_EQ(textLength(plan), 8);
  const std::vector<Text> row = {"7-9期"_gbk, "前三"_gbk, "组选"_gbk, "8码"_gbk, plan, "等待....."_gbk};
  for (int column = 0; column < 6; ++column) EXPECT_EQ(table.cellValue(1, column), row[column]) << column;
  EXPECT_EQ(dp::numbersBox().text(), plan);

  // Starting again discards the record.
  drawDigit(digitNotIn(plan));
  EXPECT_EQ(globals().directMissCount, 1);
  choose(k后二, k直选, 0, "5");
  start();
  ASSERT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.cellValue(1, 0), "8-12期"_gbk);
  EXPECT_EQ(table.cellValue(1, 3), Text("60+"));
  EXPECT_EQ(table.cellValue(1, 4), expectedPlan(k后二, k直选, 0));
  EXPECT_EQ(globals().directMissCount, 0);
}

TEST_F(DirectPlanWindowTest, PeriodRangeIsUnpaddedAndTakesAnyPlanLength) {
  struct Case {
    int firstPeriod;
    const char* periods;
    const char* range;
  };
  // Ranges start one past the latest period, for example 5 + 3 - 1 = 7 giving 8-10. A non-numeric
  // or zero length gives an end one below the start, 7-6. History from 997 ends at 999, and the
  // next range shows as 000-002.
  const Case cases[] = {
      {997, "3", "000-002期"}, {5, "3", "8-10期"},  {96, "3", "99-101期"},
      {4, "abc", "7-6期"},     {4, "0", "7-6期"},    {1, "12", "4-15期"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    // Each case reloads lottery 0 with a fresh history so the range is computed from that
    // history's last period.
    useHistory(3, c.firstPeriod);
    h.switchTo(0);
    choose(k前二, k胆码, 0, c.periods);
    start();
    EXPECT_EQ(takeMessageTexts(), std::vector<Text>{});
    EXPECT_EQ(cell(1, 0), fromUtf8(c.range));
  }
}

TEST_F(DirectPlanWindowTest, HitMarksThePlanAndMakesTheNextFromTheNewDraw) {
  h.switchTo(0);
  open();
  choose(k前二, k组选, 0);
  start();
  const Text first = dp::numbersBox().text();
  drawDigit(digitNotIn(first));  // P0007
  EXPECT_EQ(globals().directMissCount, 1);
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(lastResult(), "等待....."_gbk);

  // One digit drawn twice: it needs to occur once.
  draw(Text::fromBytes(std::string(2, first.bytes()[0]) + "999"));  // P0008
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(1, 5), "中"_gbk);
  EXPECT_EQ(grid().cellTextColor(1, 5), ui::kDefaultColor);
  EXPECT_EQ(cell(1, 4), first);
  EXPECT_EQ(cell(2, 0), "9-11期"_gbk);
  EXPECT_EQ(cell(2, 5), "等待....."_gbk);
  const Text renewed = expectedPlan(k前二, k组选, 0);
  EXPECT_EQ(cell(2, 4), renewed);
  EXPECT_EQ(dp::numbersBox().text(), renewed);
  EXPECT_EQ(globals().directMissCount, 0);
}

TEST_F(DirectPlanWindowTest, DirectHitNeedsTheNumberAtThePlayedPositions) {
  h.switchTo(0);
  open();
  choose(k后二, k直选, 0, "1");
  start();
  // A listed number at positions 1 and 2 does nothing for 后二.
  const Text plan = dp::numbersBox().text();
  // The listed number lands at positions 1 and 2 while 后二 reads positions 4 and 5, which hold an
  // unlisted number, so this one-period plan expires as 挂.
  draw(leftText(plan, 2) + Text("0") + unlistedNumber(plan));
  EXPECT_EQ(cell(1, 5), "挂"_gbk);
  const Text next = dp::numbersBox().text();
  draw(Text("000") + leftText(next, 2));
  EXPECT_EQ(cell(2, 5), "中"_gbk);
}

TEST_F(DirectPlanWindowTest, PlanExpiresOnlyWhenTheMissesEqualThePlanLength) {
  h.switchTo(0);
  open();
  choose(k后三, k胆码, 0, "3");
  start();
  const char miss = digitNotIn(dp::numbersBox().text());
  // Two misses with length 3 only count and add no row. The third equals the length, expires the
  // plan and starts 10-12 after P0009.
  drawDigit(miss);
  drawDigit(miss);
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(globals().directMissCount, 2);
  drawDigit(miss);  // P0009, the third miss
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(1, 5), "挂"_gbk);
  EXPECT_EQ(cell(2, 0), "10-12期"_gbk);
  EXPECT_EQ(globals().directMissCount, 0);

  // Lowered to the count already reached: it is passed, so only a hit ends the plan.
  const char nextMiss = digitNotIn(dp::numbersBox().text());
  drawDigit(nextMiss);
  drawDigit(nextMiss);
  // With 2 misses counted, lowering the length to 2 means later counts of 3, 4 and 5 never equal
  // it, so no row is added.
  type(dp::periodsEdit(), "2");
  for (int i = 0; i < 3; ++i) drawDigit(nextMiss);
  EXPECT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(globals().directMissCount, 5);
  // Raised past the count: the plan runs on to the new length.
  type(dp::periodsEdit(), "6");
  drawDigit(nextMiss);
  EXPECT_EQ(grid().rowCount(), 4);
  EXPECT_EQ(cell(2, 5), "挂"_gbk);
}

TEST_F(DirectPlanWindowTest, PlanLengthOneAddsARowEveryDraw) {
  h.switchTo(0);
  open();
  choose(k前三, k组选, 0, "1");
  start();
  for (int i = 1; i <= 4; ++i) {
    const Text plan = dp::numbersBox().text();
    const bool hit = i % 2 == 0;
    // Five copies of a plan digit hit 前三 组选, since every drawn digit is in the plan. Because the
    // length is one, a miss expires at once, so each draw adds a row either way.
    drawDigit(hit ? plan.bytes()[0] : digitNotIn(plan));
    ASSERT_EQ(grid().rowCount(), 2 + i);
    EXPECT_EQ(cell(i, 5), hit ? "中"_gbk : "挂"_gbk);
    EXPECT_EQ(lastResult(), "等待....."_gbk);
  }
}

TEST_F(DirectPlanWindowTest, GridKeepsAtMostFiveHundredRows) {
  h.switchTo(0);
  open();
  choose(k前二, k胆码, 0, "1");
  start();
  // 498 older plans before the pending one: 500 rows with the header.
  ui::Control table = grid();
  // Fills the grid to 500 rows: the header, 498 rows inserted as old1 to old498, and the pending
  // plan.
  for (int i = 498; i >= 1; --i) table.insertRow(1, Text("old") + toText(i));
  ASSERT_EQ(table.rowCount(), 500);

  // The expiry appends a row and drops old1, the oldest, while the header stays at row 0.
  drawDigit(digitNotIn(dp::numbersBox().text()));  // expires: a row in, the oldest out
  ASSERT_EQ(table.rowCount(), 500);
  EXPECT_EQ(cell(0, 0), "期数"_gbk);
  EXPECT_EQ(cell(1, 0), Text("old2"));
  EXPECT_EQ(cell(498, 5), "挂"_gbk);
  EXPECT_EQ(cell(499, 5), "等待....."_gbk);

  // With the length now 3, this miss is only the first of three, so the row count stays at 500.
  type(dp::periodsEdit(), "3");
  drawDigit(digitNotIn(dp::numbersBox().text()));  // a plain miss adds no row
  EXPECT_EQ(table.rowCount(), 500);
  EXPECT_EQ(cell(1, 0), Text("old2"));
}

TEST_F(DirectPlanWindowTest, NumbersAreScoredAsTheBoxReadsAtTheDraw) {
  struct Case {
    const char* what;
    int play, type;
    const char* box;
    const char* draw;
    const char* result;
  };
  const Case cases[] = {
      {"edited to the drawn number", k前二, k直选, "12 ", "12999", "中"},
      {"edited away from it", k前二, k直选, "21 ", "12999", "挂"},
      {"emptied", k前二, k胆码, "", "12999", "挂"},
      {"one drawn digit for 胆码", k后三, k胆码, "5", "00059", "中"},
      {"every drawn digit for 组选", k中三, k组选, "034", "10349", "中"},
      {"one missing for 组选", k中三, k组选, "03", "10349", "挂"},
  };
  h.switchTo(0);
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    choose(c.play, c.type, 0, "1");
    start();
    // The box is edited after start, and the draw scores what the box holds then, not the plan
    // computed at start.
    type(dp::numbersBox(), fromUtf8(c.box));
    draw(Text::fromBytes(std::string(c.draw)));
    EXPECT_EQ(cell(1, 5), fromUtf8(c.result));
  }
}

// A change of type after the start rescoring the pending plan, and the renewal with no size.
TEST_F(DirectPlanWindowTest, SelectionsAreReadAtEachDraw) {
  h.switchTo(0);
  open();
  choose(k前二, k组选, 0, "1");
  start();
  const Text first = dp::numbersBox().text();
  ASSERT_EQ(textLength(first), 6);

  // Scored as 胆码 now: one of the two drawn digits is enough, where 组选 needs both.
  selectItem(dp::typeCombo(), k胆码);
  EXPECT_EQ(dp::betSizeCombo().selectedIndex(), -1);
  // Only the first drawn digit is in the plan: 胆码 needs one, so the plan hits, where 组选 would need
  // both. The next range 8-8 follows P0007.
  draw(Text::fromBytes(std::string{first.bytes()[0], digitNotIn(first)}) + Text("999"));
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(1, 5), "中"_gbk);
  // Renewed with no size chosen: an empty plan with an empty size cell.
  const std::vector<Text> renewed = {"8-8期"_gbk, "前二"_gbk, "胆码"_gbk, Text(), Text(), "等待....."_gbk};
  for (int column = 0; column < 6; ++column) EXPECT_EQ(cell(2, column), renewed[column]) << column;
  EXPECT_EQ(dp::numbersBox().text(), Text());

  // An empty plan ends only by expiry, and the next one takes the size chosen by then.
  selectItem(dp::betSizeCombo(), 1);
  drawDigit(first.bytes()[0]);
  ASSERT_EQ(grid().rowCount(), 4);
  EXPECT_EQ(cell(2, 5), "挂"_gbk);
  EXPECT_EQ(cell(3, 3), "4胆"_gbk);
  EXPECT_EQ(textLength(cell(3, 4)), 4);
}

// The lottery switch leaves the plan alone; the new lottery's draws score and renew it.
TEST_F(DirectPlanWindowTest, LotterySwitchKeepsThePendingPlan) {
  h.switchTo(0);
  open();
  choose(k前二, k组选, 0, "1");
  start();
  const Text plan = dp::numbersBox().text();
  // Serves a three-draw history starting at period 40, so after the switch the latest period is
  // P0042.
  const Text other = historyText(3, "Tavrino", 40);
  h.server().put(ProgramHarness::historyPath(2), other);
  h.server().put(ProgramHarness::latestPath(2), splitText(other, "\r\n")[3]);
  h.switchTo(1);
  ASSERT_EQ(globals().latestPeriod, Text("P0042"));
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(dp::numbersBox().text(), plan);

  // A miss on the new lottery expires the one-period plan, and the next range 44-44 follows P0043.
  h.server().put(ProgramHarness::latestPath(2), Text("P0043Tavrino") + Text::fromBytes(std::string(5, digitNotIn(plan))));
  h.nextPoll(2);
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(1, 5), "挂"_gbk);
  EXPECT_EQ(cell(2, 0), "44-44期"_gbk);
}

TEST_F(DirectPlanWindowTest, ClosedWindowIsLeftAloneAndReopensEmpty) {
  h.switchTo(0);
  ui::Control first = open();
  EXPECT_EQ(globals().directPlanOpen.load(), 1);
  choose(k前三, k直选, 1, "4");
  start();
  click(ui::controlByName(first, "超级按钮2"));
  EXPECT_FALSE(first.exists());
  EXPECT_EQ(globals().directPlanOpen.load(), 0);

  // With the window closed, draws leave the miss count untouched.
  drawDigit(digitNotIn(cell(1, 4)));
  EXPECT_EQ(globals().directMissCount, 0);

  // Reopening gives a new window with everything reset: empty grid and box, no selections, and the
  // length back to 3.
  ui::Control second = open();
  EXPECT_NE(second, first);
  EXPECT_EQ(globals().directPlanOpen.load(), 1);
  EXPECT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(grid().cellValue(0, 0), Text());
  EXPECT_EQ(dp::numbersBox().text(), Text());
  EXPECT_EQ(dp::periodsEdit().text(), Text("3"));
  EXPECT_EQ(dp::playCombo().selectedIndex(), -1);
  EXPECT_EQ(dp::typeCombo().selectedIndex(), -1);
  EXPECT_EQ(dp::betSizeCombo().itemCount(), 0);
  drawDigit('1');  // nothing started: nothing happens
  EXPECT_EQ(grid().rowCount(), 1);
}

TEST_F(DirectPlanWindowTest, OpeningTwiceKeepsOneWindowAndMinimiseKeepsItRunning) {
  h.switchTo(0);
  ui::Control w = open();
  choose(k前二, k组选, 0, "1");
  start();
  // The first title button minimises the window (`position` 2). Opening again returns the same
  // window, and draws still add rows.
  click(ui::controlByName(w, "超级按钮1"));
  EXPECT_EQ(w.position(), 2);
  EXPECT_EQ(open(), w);
  EXPECT_EQ(grid().rowCount(), 2);
  drawDigit(digitNotIn(dp::numbersBox().text()));
  EXPECT_EQ(grid().rowCount(), 3);
}

TEST_F(DirectPlanWindowTest, CopyPutsTheBoxOnTheClipboard) {
  h.switchTo(0);
  open();
  choose(k后二, k直选, 1);
  start();
  click(dp::copyButton());
  EXPECT_EQ(ui::headless::clipboard(), expectedPlan(k后二, k直选, 1));
  EXPECT_EQ(takeMessageTexts(), gbkTexts({"复制成功"}));

  // Copying an empty box still succeeds and shows the message.
  type(dp::numbersBox(), Text());
  click(dp::copyButton());
  EXPECT_EQ(ui::headless::clipboard(), Text());
  EXPECT_EQ(takeMessageTexts(), gbkTexts({"复制成功"}));

  ui::headless::setClipboard("kept");
  // When the clipboard write fails, the old contents stay and no message is shown.
  ui::headless::setClipboardFails(true);
  type(dp::numbersBox(), "0123");
  click(dp::copyButton());
  EXPECT_EQ(ui::headless::clipboard(), Text("kept"));
  EXPECT_EQ(takeMessageTexts(), std::vector<Text>{});
}

}  // namespace
