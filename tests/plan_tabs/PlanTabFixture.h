#pragma once
// The program headless with a lottery loaded, driven through MainWindow's plan tabs as a
// user would: plan buttons by caption, page controls of the current tab, and new draws
// served one at a time to the draw-poll worker.

#include <gtest/gtest.h>

#include <string>

#include "ProgramHarness.h"
#include "app/Globals.h"
#include "plan/PlanTabRecord.h"
#include "ui/Headless.h"

class PlanTabFixture : public ::testing::Test {
 protected:
  // The history the lottery loads: the last draw is the latest, period P0059.
  static Text defaultHistory() { return "P0058Tavrino90465\r\nP0059Tavrino38271\r\n"; }

  void SetUp() override { startWith(defaultHistory()); }
  void startWith(const Text& history);

  ui::Control tabs() const { return h.control("高级选择夹1"); }
  ui::Control closeButton() const { return h.control("超级按钮34"); }
  // The plan button of a play, found by its caption ("千百个直").
  ui::Control planButton(const Text& name) const;
  // Goes back to the home tab and clicks the play's button.
  void open(const Text& name);
  // The page controls of tab i.
  PlanTabControls page(int tab) const { return planTabControls(tab); }
  PlanTabControls current() const { return page(tabs().currentTab()); }
  void startPlan() { ui::headless::click(current().startPlanButton); }

  // Serves the next draw and runs the worker through its poll and the update.
  void draw(const Text& numbers);
  // A draw whose digits at tab's positions all lie in its plan's sets (hit) or none does.
  Text drawFor(int tab, bool inSets) const;

  ProgramHarness h;
  int nextPeriod = 60;
};
