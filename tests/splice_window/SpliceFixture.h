#pragma once
// The program with a lottery loaded and SpliceWindow at hand: slots filled as the user
// fills them, plan tabs handed over through their "交集调用" box, draws served one by one.

#include <thread>
#include <vector>

#include "PlanTabFixture.h"
#include "splice/SpliceWindow.h"

class SpliceFixture : public PlanTabFixture {
 protected:
  // The home tab's "拼接交集".
  ui::Control openWindow();
  SpliceSlotControls slot(int k) const { return splice_window::slot(k); }
  // The item of the position lists with this text ("前三").
  static int item(const char* utf8);
  // Picks the item in slot k's position box and types the numbers into its number box.
  void fill(int k, const char* position, const Text& numbers);
  void chooseTarget(const char* position);
  void run();
  // Opens the play's tab, starts its plan and ticks its "交集调用" box; returns the tab.
  int handOver(const Text& playName);
  // Every message box shown since the last call.
  static std::vector<Text> messages();
  // From now on each message box notes whether another thread could take uiLock meanwhile.
  void watchLockDuringMessages();

  std::vector<bool> lockFreeDuringMessage;

  ~SpliceFixture() override;

 private:
  std::vector<std::thread> lockTakers_;
};
