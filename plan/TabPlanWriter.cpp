/*
 * Builds a tab's next plan from its play code, play name, seed and the two most recent draws, then
 * shows it on the tab's page and keeps its planSets in the globals; resetPlanGrid clears the same
 * grid that makeTabPlan appends to.
 */
#include "plan/TabPlanWriter.h"

#include "app/Globals.h"
#include "plan/PlanEngine.h"
#include "plan/PlanTabPages.h"
#include "plan/PlanTabRecord.h"
#include "plan/PlayCode.h"

Text schemeSeed(int tab, int scheme) {
  const Globals& g = globals();
  if (scheme == 1) return g.latestNumbers;
  const List<Text> seeds = splitText(g.schemeSeeds[tab], "\r\n");
  return scheme >= 1 && scheme <= seeds.count() ? seeds[scheme] : Text();
}

Text makeTabPlan(int tab, const Text& seed, int codeCount, int cycle) {
  Globals& g = globals();
  const PlanTabControls page = planTabControls(tab);
  const PlayCodeFields code = parsePlayCode(g.playCode[tab]);
  // Because List counts from 1, count() - 1 is the draw before the last one; with fewer than two
  // draws the index is 0 or less, which raises the internal error.
  const TabPlan plan = generateTabPlan(code.a, code.b, g.playName[tab], seed, codeCount, cycle,
                                       g.historyNumbers[g.historyNumbers.count() - 1], g.latestNumbers,
                                       g.latestPeriod, page.reverseCheck.checked());

  ui::Control grid = page.planGrid;
  grid.insertRow(grid.rowCount(), toText(grid.rowCount()));
  const int row = grid.rowCount() - 1;
  grid.setCellText(row, 1, plan.periodRange);
  grid.setCellText(row, 2, plan.playName);
  grid.setCellText(row, 3, plan.codeCountLabel);
  grid.setCellText(row, 4, plan.planText);
  grid.setCellText(row, 5, plan.marker);
  // The rows are the plan's record: the user reads them, never edits them.
  grid.setReadOnly(row, 0, row, grid.columnCount() - 1);

  // The bet list and the copy caption are replaced, not appended, so only the newest plan's values
  // are shown.
  ui::Control(page.betListBox).setText(plan.betList);
  ui::Control(page.copyNumbersButton).setCaption(plan.copyCaption);
  // The stored planSets and the returned value are the same, so callers may use either.
  g.planSets[tab] = plan.planSets;
  return plan.planSets;
}

void resetPlanGrid(int tab) {
  ui::Control grid = planTabControls(tab).planGrid;
  grid.clear();
  headPlanGrid(grid);
}
