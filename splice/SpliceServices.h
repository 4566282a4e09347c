#pragma once
// What the plan tabs use of the splice window "Vorlix-万能拼接" (defined with that window;
// until it exists, plan/NotYetBuiltServices.cpp stands in and spliceWindowOpen stays 0).

#include "platform/Text.h"

// Window.load of SpliceWindow: not modal, no owner; its created handler sets spliceWindowOpen.
void loadSpliceWindow();
// Whether SpliceWindow's auto box "选择框1" is ticked; read with the window open.
bool spliceAutoVerifyTicked();
// A ticked PlanTab's bets, playCode + "★" + bets, refreshed into its slot at each draw.
void pushPlanToSpliceSlot(const Text& handOff);
// The splice result's verification against the new draw, once per draw after every tab.
void scoreSplicePlan();
// Clicked handler of a PlanTab's "交集调用" box: hands the tab's bets to a slot, or frees it.
void onSpliceHandOffToggled();
