#pragma once
// The program with a lottery of 60 draws loaded, a started plan tab, and the scheme search
// opened from it as a user opens it; a program folder of its own for the scheme files.

#include <string>
#include <vector>

#include "PlanTabFixture.h"
#include "ProgramFolder.h"
#include "betting/SchemeSearchWindow.h"

class SchemeSearchFixture : public PlanTabFixture {
 protected:
  static constexpr int kDraws = 60;

  void SetUp() override;
  // Opens (or brings back) the search from the current tab's "方案搜索筛选".
  ui::Control openSearch();
  // Fills the boxes a search needs: cost 2, prize 19.5, the amount ">= -100000", a cycle of 3
  // and the periods given.
  void fillConditions(int periods = 30);
  // "开始搜索", then waits until the search has ended.
  void search();
  static void waitForSearch();
  // Stores a scheme: its name in the names list and its file, text as UTF-8.
  void storeScheme(const std::string& name, const std::string& rows);

  static std::vector<Text> messages();
  // The result grid's rows below the header, columns 0 to 5.
  static std::vector<std::vector<Text>> resultRows();
  static std::vector<int> resultSeeds();

  ProgramFolder folder;
  ui::Control window;
  int tab = 0;
};
