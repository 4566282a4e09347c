// The calculator as the user drives it: boxes, mode boxes, "倍投计算", the grid, messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "betting/BetCalculatorWindow.h"
#include "ui/Headless.h"

namespace {

using Strings = std::vector<std::string>;

// Each test starts from a reset headless UI and freshly allocated globals, then loads the window.
// The chosen mode lives in globals, so releasing them in TearDown keeps one test's mode out of the
// next.
class BetCalculatorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::headless::reset();
    allocateGlobals();
    window = ui::loadWindow(betCalculatorWindowLayout());
  }
  void TearDown() override {
    ui::headless::reset();
    releaseGlobals();
  }

  ui::Control control(const char* name) const { return ui::controlByName(window, name); }
  ui::Control grid() const { return control("高级表格3"); }
  // Mode k is chosen by ticking 选择框k, with k from 1 to 5.
  void chooseMode(int k) { ui::headless::tick(control(("选择框" + std::to_string(k)).c_str())); }
  void type(const char* box, const char* text) { ui::headless::type(control(box), fromUtf8(text)); }
  void calculate() { ui::headless::click(control("超级按钮7")); }
  Strings messages() {
    Strings out;
    for (const auto& m : ui::headless::takeMessages()) out.push_back(toUtf8(m.text));
    return out;
  }
  // Starts at row 1 because row 0 holds the header.
  Strings column(int c) const {
    Strings out;
    for (int r = 1; r < grid().rowCount(); ++r) out.push_back(toUtf8(grid().cellValue(r, c)));
    return out;
  }
  Strings row(int r) const {
    Strings out;
    for (int c = 0; c < grid().columnCount(); ++c) out.push_back(toUtf8(grid().cellValue(r, c)));
    return out;
  }

  ui::Control window;
};

TEST_F(BetCalculatorWindowTest, OpensWithTheDefaultsAndNoModeChosen) {
  const std::pair<const char*, const char*> defaults[] = {
      {"编辑框8", "2"},   {"编辑框6", "1950"}, {"编辑框7", "500"},  {"编辑框19", "10"}, {"编辑框14", "10"},
      {"编辑框13", "10"}, {"编辑框12", "10"},  {"编辑框11", "10"}, {"编辑框10", "10"}, {"编辑框21", "1,2,5,10,21,45"}};
  for (const auto& [box, text] : defaults) EXPECT_EQ(toUtf8(control(box).text()), text) << box;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(control(("选择框" + std::to_string(k)).c_str()).checked(), 0);
  // Before any calculation the grid has only its header row and five columns; a calculation makes
  // it seven columns wide.
  EXPECT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(grid().columnCount(), 5);
  calculate();  // no mode: nothing happens, nothing is said
  EXPECT_EQ(grid().columnCount(), 5);
  EXPECT_TRUE(messages().empty());
}

TEST_F(BetCalculatorWindowTest, EachModeFillsTheGridWithItsHeaderAndRows) {
  // The expected values for mode 1 fit the smallest multiple m whose prize covers all stakes so
  // far plus the profit target of 10. With 500 bets at 2 each, one multiple costs 1000, so for
  // period 2 the condition 1950m − (1000 + 1000m) ≥ 10 gives m = 2.
  const std::pair<int, Strings> modes[] = {
      {1, {"1", "2", "4", "8", "16", "33", "68", "139", "286", "587"}},
      {2, {"1", "2", "4", "10", "22", "51", "117", "268", "615", "1411"}},
      {3, {"1", "3", "7", "15", "31", "64", "132", "271", "557", "1144"}},
      {4, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
      {5, {"1", "2", "5", "10", "21", "45"}},
  };
  for (const auto& [mode, multiples] : modes) {
    chooseMode(mode);
    calculate();
    EXPECT_EQ(column(1), multiples) << "mode " << mode;
  }
  EXPECT_EQ(row(0), (Strings{"期数", "倍数", "当期投入", "累计投入", "当期收益", "利润", "收益率%"}));
  // Mode 5 is the last mode chosen. Period 3 bets 5 × 1000 = 5000 and the total spent is (1+2+5) ×
  // 1000 = 8000. The prize is 5 × 1950 = 9750, leaving a profit of 1750, and 1750 / 8000 = 21.875%
  // is shown as 21.87%.
  EXPECT_EQ(row(3), (Strings{"3", "5", "5000", "8000", "9750", "1750", "21.87%"}));
  EXPECT_EQ(grid().columnWidth(0), 40);
  EXPECT_EQ(grid().columnWidth(1), 60);
  EXPECT_EQ(grid().columnWidth(2), 60);  // as the layout gave it
  EXPECT_TRUE(messages().empty());
}

TEST_F(BetCalculatorWindowTest, ModeBoxesExcludeEachOtherAndUntickingKeepsTheMode) {
  chooseMode(2);
  chooseMode(4);
  EXPECT_EQ(control("选择框2").checked(), 0);
  EXPECT_EQ(control("选择框4").checked(), 1);
  EXPECT_EQ(globals().betCalculatorMode, 4);
  chooseMode(4);  // unticked: mode 4 stays in force
  EXPECT_EQ(control("选择框4").checked(), 0);
  calculate();
  EXPECT_EQ(column(1).front(), "10");

  // Reopened, every box is unticked and the mode is still the last one chosen.
  ui::headless::click(control("超级按钮2"));
  // The close button and a fresh load give a new window with every box unticked; calculate still
  // produces rows because the mode is held in globals, not in a box.
  window = ui::loadWindow(betCalculatorWindowLayout());
  EXPECT_EQ(control("选择框4").checked(), 0);
  calculate();
  EXPECT_EQ(column(1).size(), 10u);
}

TEST_F(BetCalculatorWindowTest, EmptyBoxesAreReportedAndKeepTheTable) {
  chooseMode(5);
  calculate();
  const Strings table = column(1);
  struct Case {
    int mode;
    const char* box;
    const char* message;
  };
  const Case cases[] = {
      {1, "编辑框7", "请先设置好计算条件后再计算"},  {5, "编辑框8", "请先设置好计算条件后再计算"},
      {5, "编辑框6", "请先设置好计算条件后再计算"},  {5, "编辑框19", "请先设置好计算条件后再计算"},
      {1, "编辑框14", "请先设置好利润金额后再计算"}, {2, "编辑框13", "请先设置好利率比例后再计算"},
      {3, "编辑框12", "请先设置好每期累加金额后再计算"}, {4, "编辑框11", "请先设置好起始倍数或每期递增后再计算"},
      {4, "编辑框10", "请先设置好起始倍数或每期递增后再计算"}, {5, "编辑框21", "请先设置好自由倍数后再计算"},
  };
  for (const Case& c : cases) {
    // Each case empties one box, saves its old text and puts it back afterwards, so the next case
    // fails only on its own box; the mode-5 table must stay as it was.
    const Text kept = control(c.box).text();
    chooseMode(c.mode);
    type(c.box, "");
    calculate();
    EXPECT_EQ(messages(), Strings{c.message}) << c.box;
    EXPECT_EQ(column(1), table) << c.box;
    ui::headless::type(control(c.box), kept);
  }
}

TEST_F(BetCalculatorWindowTest, BoxesReadAsNumbersAsTyped) {
  chooseMode(1);
  type("编辑框14", "10.9");  // an integer box: 10
  type("编辑框8", "2.5");    // a decimal box
  calculate();
  // A 2.5 stake on 500 bets costs 1250 for multiple 1; the prize of 1950 leaves 700, and 700 /
  // 1250 = 56%.
  EXPECT_EQ(row(1), (Strings{"1", "1", "1250", "1250", "1950", "700", "56%"}));
  type("编辑框19", "99999999999999999999");  // saturates; the table stops when multiples run out
  calculate();
  EXPECT_LT(column(1).size(), 100u);
  EXPECT_EQ(messages(), Strings{"下一期倍数将超出2147483647，计算到此为止"});
}

// A decimal box is read up to the first character that is no digit or point: "1e3" is a
// stake of 1, for which the prize of 1950 still beats 500 bets, not one of 1000.
TEST_F(BetCalculatorWindowTest, AStakeWithAnExponentIsReadUpToTheLetter) {
  chooseMode(1);
  type("编辑框8", "1");
  calculate();
  const std::vector<Strings> table = {column(1), column(2), column(5)};
  ASSERT_EQ(table[0].size(), 10u);
  // With a stake of 1 a multiple costs 500, so period 1 gains 1950 − 500 = 1450, which is 290% of
  // what was paid.
  EXPECT_EQ(row(1), (Strings{"1", "1", "500", "500", "1950", "1450", "290%"}));
  for (const char* stake : {"1e3", "1E+003", "１e３", " 1.x"}) {
    type("编辑框8", stake);
    calculate();
    EXPECT_EQ((std::vector<Strings>{column(1), column(2), column(5)}), table) << stake;
    EXPECT_TRUE(messages().empty()) << stake;
  }
}

TEST_F(BetCalculatorWindowTest, AnImpossibleTargetStopsWithAMessage) {
  struct Case {
    int mode;
    const char* prize;
    const char* target;  // into the mode's own box
    const char* box;
    std::size_t rows;
    const char* message;
  };
  const Case cases[] = {
      {1, "1000", "-3000", "编辑框14", 3, "单注奖金不高于号码注数乘单注金额，利润已无法达到，计算到此为止"},
      {3, "900", "10", "编辑框12", 0, "单注奖金不高于号码注数乘单注金额，利润已无法达到，计算到此为止"},
      {2, "1950", "96", "编辑框13", 0, "利率比例已无法达到，计算到此为止"},
  };
  for (const Case& c : cases) {
    chooseMode(c.mode);
    type("编辑框6", c.prize);
    type(c.box, c.target);
    calculate();
    EXPECT_EQ(column(1).size(), c.rows) << c.message;
    // Even when no row is produced, the grid takes its seven-column header.
    EXPECT_EQ(grid().columnCount(), 7);
    EXPECT_EQ(messages(), Strings{c.message});
  }
}

}  // namespace
