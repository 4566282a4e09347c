/*
 * Keeps the sixteen control lists and five data lists of the PlanTabs indexed alike.
 * appendPlanTabData grows the data lists for a new tab, and planTabControls reads one index of
 * every control list. removePlanTabElement destroys and drops index tab from all twenty-one lists
 * and shifts currentPlanTabIndex to match.
 */
#include "plan/PlanTabRecord.h"

// The order must match kTemplate, since buildPlanPageIn appends clone k to list k and
// PlanTabControls is filled in the same order.
std::array<List<ui::ControlRef>*, 16> planTabControlLists(Globals& g) {
  return {&g.tabPanel,        &g.schemeCaption,      &g.schemeCombo,     &g.codeCountCaption,
          &g.codeCountCombo,  &g.cycleCaption,       &g.cycleEdit,       &g.reverseCheck,
          &g.startPlanButton, &g.searchFilterButton, &g.planGrid,        &g.betListBox,
          &g.spliceCallCheck, &g.copyNumbersButton,  &g.planReportLabel, &g.tabDivider};
}

int planTabCount() { return globals().planSets.count(); }

PlanTabControls planTabControls(int tab) {
  Globals& g = globals();
  auto at = [tab](const List<ui::ControlRef>& list) { return ui::Control(list[tab]); };
  return PlanTabControls{at(g.tabPanel),        at(g.schemeCaption),      at(g.schemeCombo),
                         at(g.codeCountCaption), at(g.codeCountCombo),     at(g.cycleCaption),
                         at(g.cycleEdit),        at(g.reverseCheck),       at(g.startPlanButton),
                         at(g.searchFilterButton), at(g.planGrid),         at(g.betListBox),
                         at(g.spliceCallCheck),  at(g.copyNumbersButton),  at(g.planReportLabel),
                         at(g.tabDivider)};
}

void appendPlanTabData(const Text& playCode, const Text& playName) {
  Globals& g = globals();
  g.playCode.append(playCode);
  // A new tab starts with the seed text "8888\r\n" and an empty planSets, which updatePlanTabs
  // skips as having no plan.
  g.schemeSeeds.append("8888\r\n");
  g.playName.append(playName);
  g.planSets.append(Text());
  g.elapsedPeriods.append(0);
}

void removePlanTabElement(int tab) {
  Globals& g = globals();
  for (List<ui::ControlRef>* list : planTabControlLists(g)) {
    // Each control is destroyed before its reference is removed from its list, since the list is
    // the only place it is read from here.
    ui::Control((*list)[tab]).destroy();
    list->remove(tab);
  }
  g.playCode.remove(tab);
  g.schemeSeeds.remove(tab);
  g.playName.remove(tab);
  g.planSets.remove(tab);
  g.elapsedPeriods.remove(tab);
  // The scheme search serves the tab whose button was pressed, never whichever tab lands
  // on its old index.
  if (g.currentPlanTabIndex == tab) {
    g.currentPlanTabIndex = 0;
  } else if (g.currentPlanTabIndex > tab) {
    --g.currentPlanTabIndex;
  }
}
