/*
 * Scores each started PlanTab against the newest draw. The play code picks the drawn digits, and
 * scorePlan tests them against the tab's stored sets. A hit or an expiry writes the marker into
 * the pending last grid row and makes the next plan. The streak report is then rebuilt from the
 * scored rows.
 */
#include "plan/PlanTabScoring.h"

#include "app/Globals.h"
#include "plan/PlanEngine.h"
#include "plan/PlanLabels.h"
#include "plan/PlanTabRecord.h"
#include "plan/PlayCode.h"
#include "plan/StreakReport.h"
#include "plan/TabPlanWriter.h"
#include "splice/SpliceServices.h"

namespace {

constexpr int kResultColumn = 5;
constexpr int kRed = 255;

void scoreTab(int tab) {
  Globals& g = globals();
  const PlanTabControls page = planTabControls(tab);
  ui::Control grid = page.planGrid;

  // This draw is counted before scoring, so with a cycle of 3 a waiting plan expires on the third
  // draw after it was made.
  g.elapsedPeriods[tab] += 1;
  const int scheme = page.schemeCombo.selectedIndex() + 1;
  const PlayCodeFields code = parsePlayCode(g.playCode[tab]);
  const Text drawn = playDigits(g.latestNumbers, code.a, code.b);
  // Every box is read as it stands at this draw: nothing of them is stored with a plan.
  const bool reversed = page.reverseCheck.checked() == 1;
  const PlanOutcome outcome = scorePlan(drawn, g.planSets[tab], code.a, reversed, g.elapsedPeriods[tab],
                                        toInteger(page.cycleEdit.text()));
  if (outcome != PlanOutcome::Pending) {
    g.elapsedPeriods[tab] = 0;
    const int pending = grid.rowCount() - 1;
    const bool hit = outcome == PlanOutcome::Hit;
    grid.setCellText(pending, kResultColumn, scoredPlanMarker(drawn, hit));
    if (hit) grid.setCellTextColor(pending, kResultColumn, pending, kResultColumn, kRed);
    makeTabPlan(tab, schemeSeed(tab, scheme), page.codeCountCombo.selectedIndex() + 1,
                toInteger(page.cycleEdit.text()));
  }

  grid.setCurrentCell(grid.rowCount() - 1, 0);
  List<Text> results;
  // The last row holds the pending plan, whether just made or still waiting, so only rows 1 to
  // rowCount − 2 are counted.
  for (int row = 1; row <= grid.rowCount() - 2; ++row) results.append(grid.cellValue(row, kResultColumn));
  ui::Control(page.planReportLabel).setCaption(streakReport(streakFigures(results)));

  if (g.spliceWindowOpen.load() == 1 && page.spliceCallCheck.checked() == 1) {
    pushPlanToSpliceSlot(g.playCode[tab] + "★"_gbk + page.betListBox.text());
  }
}

}  // namespace

void updatePlanTabs() {
  Globals& g = globals();
  const int tabs = planTabCount();
  for (int tab = 1; tab <= tabs; ++tab) {
    // A tab whose planSets is empty has no plan to score.
    if (!g.planSets[tab].empty()) scoreTab(tab);
  }
  if (g.spliceWindowOpen.load() == 1 && spliceAutoVerifyTicked()) scoreSplicePlan();
}
