// The verification panel: the splice result scored as a plan against each new draw.

#include "app/Globals.h"
#include "plan/PlanEngine.h"
#include "plan/PlanLabels.h"
#include "splice/NumberList.h"
#include "splice/SpliceServices.h"
#include "splice/SpliceWindow.h"

namespace {

constexpr int kResultColumn = 4;
constexpr int kRed = 255;
constexpr int kRunWidths[5] = {45, 85, 65, 60, 85};

// Opens the pending row for the result that runSplice has just made; the caller holds uiLock.
void appendVerifyRow() {
  Globals& g = globals();
  ui::Control grid = splice_window::verifyGrid();
  const int row = grid.rowCount();
  grid.insertRow(row, toText(row));
  grid.setCellText(row, 1, planPeriodRange(g.latestPeriod, toInteger(splice_window::cycleEdit().text())));
  grid.setCellText(row, 2, splice_window::targetCombo().text());
  // The caption reads "拼接/交集 N注"; the row keeps " N注".
  grid.setCellText(row, 3, midText(splice_window::spliceButton().caption(), 10));
  grid.setCellText(row, kResultColumn, pendingSpliceMarker());
  // The row is scored for this target even if the user picks another before the draw.
  g.spliceVerifyStars = g.targetStars;
  g.spliceVerifyIndex = g.targetIndex;
}

}  // namespace

void headSpliceVerifyGrid(const int (&widths)[5]) {
  static const char* const kHeaders[5] = {"序号", "计划期数", "计划玩法", "号码注数", "计划结果"};
  ui::Control grid = splice_window::verifyGrid();
  const int back = rgbColor(238, 243, 251);
  grid.setCellBackColor(back);
  grid.setFixedBackColor(back);
  grid.setGridBackColor(back);
  grid.setRowCount(1);
  for (int column = 0; column < 5; ++column) {
    grid.setCellText(0, column, fromUtf8(kHeaders[column]));
    grid.setColumnWidth(column, widths[column]);
  }
  grid.setAlignment(0, 0, 0, 4, 2);
}

bool spliceAutoVerifyTicked() { return splice_window::autoVerifyCheck().checked() == 1; }

void toggleSpliceVerification() {
  Globals& g = globals();
  ui::Control box = splice_window::autoVerifyCheck();
  if (box.checked() != 1) {
    LockHold hold(*g.uiLock);
    splice_window::verifyGrid().clear();
    headSpliceVerifyGrid(kRunWidths);
    g.spliceVerifyCount = 0;
    return;
  }
  Text refusal;
  {
    // The box is unticked before the lock goes, so that no draw scores old rows while the
    // message is shown.
    LockHold hold(*g.uiLock);
    if (splice_window::targetCombo().selectedIndex() == -1) {
      refusal = "请先选择好拼接/交集位置后再开始验证"_gbk;
    } else {
      runSplice();
      if (splice_window::resultBox().text().empty()) {
        refusal = "拼接/交集条件没有符合的号码，请先检查拼接/交集条件"_gbk;
      } else {
        g.spliceVerifyCount = 0;
        headSpliceVerifyGrid(kRunWidths);
        appendVerifyRow();
      }
    }
    if (!refusal.empty()) box.setChecked(0);
  }
  if (!refusal.empty()) ui::messageBox(refusal);
}

void scoreSplicePlan() {
  Globals& g = globals();
  ui::Control grid = splice_window::verifyGrid();
  if (grid.rowCount() <= 1) return;
  const Text drawn = playDigits(g.latestNumbers, g.spliceVerifyStars, g.spliceVerifyIndex);
  g.spliceVerifyCount += 1;
  const int pending = grid.rowCount() - 1;
  // A whole number of the result, not a run of digits across two of them.
  if (listsNumber(splice_window::resultBox().text(), drawn)) {
    grid.setCellText(pending, kResultColumn, scoredPlanMarker(drawn, true));
    grid.setCellTextColor(pending, kResultColumn, pending, kResultColumn, kRed);
  } else if (g.spliceVerifyCount == toInteger(splice_window::cycleEdit().text())) {
    grid.setCellText(pending, kResultColumn, scoredPlanMarker(drawn, false));
  } else {
    return;
  }
  g.spliceVerifyCount = 0;
  ui::Control box = splice_window::autoVerifyCheck();
  if (splice_window::targetCombo().selectedIndex() == -1) {
    box.setChecked(0);
    return;
  }
  runSplice();
  if (splice_window::resultBox().text().empty()) {
    box.setChecked(0);
    return;
  }
  appendVerifyRow();
}
