#pragma once
// What the plan tabs use of the splice window "Vorlix-万能拼接". The slots that plan tabs
// hold are listed in the program data's spliceSlotList, entries "j," for slot j + 1.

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
// With the window open and uiLock held: playCode + "★" + bets into the first free slot, or
// nothing when all ten are taken; and the first slot on the play's positions emptied.
void claimSpliceSlot(const Text& handOff);
void releaseSpliceSlot(const Text& playCode);
