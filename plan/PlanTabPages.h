#pragma once
// MainWindow's plan tabs: opening a tab per play, its page copied from the template page,
// switching and closing tabs. Every handler runs on the window thread.

#include "ui/Ui.h"

// Clicked handler of the 27 plan buttons: opens the play's PlanTab, or selects it.
void openPlanTab();
// Copies the sixteen template controls into the newest tab; called by openPlanTab.
void buildPlanPage();
// Colours, the header row alone, the six headers and widths, every cell centred.
void headPlanGrid(const ui::Control& grid);
// tabChanged of planTabControl: captions, the close-tab button and the page in front.
void onPlanTabChanged();
// Clicked handler of the close-tab button beside the current tab.
void closePlanTab();

// The same on a given planTabControl, for a view of a window whose handlers are not bound.
void openPlay(const ui::Control& tabs, const Text& name, const Text& code);
void buildPlanPageIn(const ui::Control& tabs);
void showCurrentPlanTab(const ui::Control& tabs);

// The play code of a plan button, by its designed name; "" for any other control.
Text planButtonPlayCode(std::string_view designedName);
