// The verification panel: starting and stopping, and the scoring and renewal of its rows on
// new draws.

#include <string>

#include "SpliceFixture.h"

namespace {

constexpr int kRed = 255;

class SpliceVerification : public SpliceFixture {
 protected:
  ui::Control grid() const { return splice_window::verifyGrid(); }
  Text cell(int row, int column) const { return grid().cellValue(row, column); }
  void tickVerify() { ui::headless::tick(splice_window::autoVerifyCheck()); }
  int ticked() const { return splice_window::autoVerifyCheck().checked(); }
  std::vector<int> widths() const {
    std::vector<int> out;
    for (int c = 0; c < 5; ++c) out.push_back(grid().columnWidth(c));
    return out;
  }
  // One slot with the numbers on the target's positions, and verification started.
  void startOn(const char* target, const char* numbers, const char* cycle = "3") {
    openWindow();
    fill(1, target, Text::fromBytes(std::string(numbers)));
    chooseTarget(target);
    ui::headless::type(splice_window::cycleEdit(), Text::fromBytes(std::string(cycle)));
    tickVerify();
  }
  std::vector<Text> row(int r) const {
    std::vector<Text> out;
    for (int c = 0; c < 5; ++c) out.push_back(cell(r, c));
    return out;
  }
};

const std::vector<int> kRunWidths = {45, 85, 65, 60, 85};

TEST_F(SpliceVerification, RefusalsUntickTheBoxAndLeaveTheGrid) {
  watchLockDuringMessages();
  openWindow();
  tickVerify();  // no target
  EXPECT_EQ(ticked(), 0);
  fill(1, "前二", "12 ");
  fill(2, "前二", "34 ");
  chooseTarget("前二");
  tickVerify();  // nothing common to both slots
  EXPECT_EQ(ticked(), 0);
  EXPECT_EQ(messages(), (std::vector<Text>{"请先选择好拼接/交集位置后再开始验证"_gbk,
                                           "拼接/交集条件没有符合的号码，请先检查拼接/交集条件"_gbk}));
  EXPECT_EQ(lockFreeDuringMessage, (std::vector<bool>{true, true}));
  EXPECT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(widths(), (std::vector<int>{45, 85, 70, 55, 85}));
}

TEST_F(SpliceVerification, StartOpensThePendingRow) {
  startOn("前三", "012 345 ");
  EXPECT_EQ(ticked(), 1);
  ASSERT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(row(1), (std::vector<Text>{"1", "060-062期"_gbk, "前三"_gbk, " 2注"_gbk, "等开···"_gbk}));
  EXPECT_EQ(widths(), kRunWidths);
  EXPECT_EQ(globals().spliceVerifyCount, 0);
  EXPECT_EQ(messages(), std::vector<Text>{});
}

TEST_F(SpliceVerification, HugeCycleBoxGivesARangeWithoutOverflow) {
  startOn("前三", "012 ", "99999999999");
  // The box saturates at the largest integer; 59 past it still counts on.
  EXPECT_EQ(cell(1, 1), "060-706期"_gbk);
}

TEST_F(SpliceVerification, RowsAreScoredOnTheDrawnDigitsAtTheTarget) {
  struct Case {
    const char* target;
    const char* numbers;
    const char* draw;
    const char* marker;
    bool hit;
  };
  const Case cases[] = {
      {"前三", "012 ", "01234", "开 012 中", true},
      {"后二", "34 ", "01234", "开 34 中", true},
      {"五星", "01234 ", "01234", "开 01234 中", true},
      {"五星", "01234 ", "01235", "开 01235 挂", false},
      {"万千个", "014 ", "01234", "开 014 中", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    startOn(c.target, c.numbers, "1");
    draw(Text::fromBytes(std::string(c.draw)));
    ASSERT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(cell(1, 4), fromUtf8(c.marker));
    EXPECT_EQ(grid().cellTextColor(1, 4), c.hit ? kRed : ui::kDefaultColor);
    EXPECT_EQ(cell(2, 4), "等开···"_gbk);
    ui::headless::closeWindow(spliceWindow());
  }
}

TEST_F(SpliceVerification, HitRenewsAndAMissExpiresOnTheThirdDraw) {
  startOn("前三", "012 ");
  draw("01299");  // P0060
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(1, 4), "开 012 中"_gbk);
  EXPECT_EQ(row(2), (std::vector<Text>{"2", "061-063期"_gbk, "前三"_gbk, " 1注"_gbk, "等开···"_gbk}));
  EXPECT_EQ(globals().spliceVerifyCount, 0);

  draw("99999");
  draw("01399");
  EXPECT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(globals().spliceVerifyCount, 2);
  draw("99999");  // P0063, the third
  ASSERT_EQ(grid().rowCount(), 4);
  EXPECT_EQ(cell(2, 4), "开 999 挂"_gbk);
  EXPECT_EQ(grid().cellTextColor(2, 4), ui::kDefaultColor);
  EXPECT_EQ(cell(3, 1), "064-066期"_gbk);
  EXPECT_EQ(globals().spliceVerifyCount, 0);

  // Lowered below the count already reached, the box ends the row only with a hit.
  draw("99999");
  draw("99999");
  ui::headless::type(splice_window::cycleEdit(), "1");
  draw("99999");
  EXPECT_EQ(grid().rowCount(), 4);
  draw("01200");
  EXPECT_EQ(grid().rowCount(), 5);
  EXPECT_EQ(cell(3, 4), "开 012 中"_gbk);
}

// The row keeps the target it was opened for; the next row takes the one chosen since.
TEST_F(SpliceVerification, RowIsScoredForTheTargetItOpenedWith) {
  startOn("前三", "012 ");
  chooseTarget("后二");
  draw("01234");
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(1, 4), "开 012 中"_gbk);
  // A three-star slot is left out of a two-star target: every number remains.
  EXPECT_EQ(row(2), (std::vector<Text>{"2", "061-063期"_gbk, "后二"_gbk, " 100注"_gbk, "等开···"_gbk}));
  draw("77734");
  EXPECT_EQ(cell(2, 4), "开 34 中"_gbk);
}

TEST_F(SpliceVerification, EmptyRenewalUnticksAndKeepsTheMarkedRow) {
  startOn("前二", "12 ");
  fill(2, "前二", "34 ");
  draw("12000");
  EXPECT_EQ(ticked(), 0);
  ASSERT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(cell(1, 4), "开 12 中"_gbk);
  EXPECT_EQ(splice_window::resultBox().text(), Text());
  draw("12000");  // no longer verified
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(messages(), std::vector<Text>{});

  // Ticked again, it starts over from a fresh grid.
  ui::headless::type(slot(2).numbersBox, Text());
  tickVerify();
  ASSERT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(cell(1, 4), "等开···"_gbk);
}

TEST_F(SpliceVerification, UntickEmptiesTheGridToItsHeader) {
  startOn("前二", "12 ");
  draw("12000");
  ASSERT_EQ(grid().rowCount(), 3);
  draw("99999");
  tickVerify();
  EXPECT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(cell(0, 3), "号码注数"_gbk);
  EXPECT_EQ(widths(), kRunWidths);
  EXPECT_EQ(globals().spliceVerifyCount, 0);
}

TEST_F(SpliceVerification, BoxTickedWithoutARowScoresNothing) {
  openWindow();
  splice_window::autoVerifyCheck().setChecked(1);
  draw("12345");
  EXPECT_EQ(grid().rowCount(), 1);
  EXPECT_EQ(globals().spliceVerifyCount, 0);
}

// At a draw the handed-over slot is refreshed first; the pending row is scored against the
// result it opened with, and the next row is made from the new bets.
TEST_F(SpliceVerification, HandedOverPlanIsScoredThenSplicedAgain) {
  const int tab = handOver("前三直选"_gbk);
  chooseTarget("前三");
  tickVerify();
  const Text opened = splice_window::resultBox().text();
  ASSERT_EQ(opened, page(tab).betListBox.text());
  const Text drawn = drawFor(tab, true);
  draw(drawn);
  ASSERT_NE(page(tab).betListBox.text(), opened);
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(cell(1, 4), "开 "_gbk + leftText(drawn, 3) + " 中"_gbk);
  EXPECT_EQ(splice_window::resultBox().text(), page(tab).betListBox.text());
  EXPECT_EQ(cell(2, 3), " 125注"_gbk);
}

}  // namespace
