#pragma once
// The PlanTab record: element i of the 21 parallel lists in the program data belongs to
// tab i of planTabControl. These helpers keep the lists in step; callers hold uiLock.

#include <array>

#include "app/Globals.h"
#include "ui/Ui.h"

// The sixteen page controls of one PlanTab, in the order buildPlanPage copies them.
struct PlanTabControls {
  ui::Control tabPanel, schemeCaption, schemeCombo, codeCountCaption, codeCountCombo, cycleCaption, cycleEdit,
      reverseCheck, startPlanButton, searchFilterButton, planGrid, betListBox, spliceCallCheck, copyNumbersButton,
      planReportLabel, tabDivider;
};

// The sixteen control lists, in the order buildPlanPage copies the template controls.
std::array<List<ui::ControlRef>*, 16> planTabControlLists(Globals& g);

// The number of PlanTabs whose data is complete (the length of the data lists).
int planTabCount();
PlanTabControls planTabControls(int tab);

// Appends one element to each of the five data lists of a new, unstarted PlanTab.
void appendPlanTabData(const Text& playCode, const Text& playName);

// Destroys the page controls of tab and deletes its element of every list; the PlanTabs
// behind it move down one index. currentPlanTabIndex follows its tab: 0 when its tab goes.
void removePlanTabElement(int tab);
