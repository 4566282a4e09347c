#pragma once
// The buttons of a PlanTab page. Each acts on the PlanTab of the current tab and records it
// in currentPlanTabIndex, the tab the scheme search serves.

// "开始计划": restarts the tab's plan from the boxes as they stand.
void startPlan();
// startPlan's work on tab, once the history holds two draws.
void startTabPlan(int tab);
// "复制号码": the bet list to the clipboard.
void copyPlanNumbers();
// "方案搜索筛选": opens the scheme search for the tab, or brings it back.
void openSchemeSearchForTab();
