#pragma once
// The result tools of the three filter windows, "转为组选" and the 中奖查询 box, told once
// and bound by each window to its own controls and digit count:
//
//   const FilterResultTools kTools{4, "超级编辑框1", "超级按钮2", "编辑框19", "标签571"};
//   void onGroupClicked() { convertToGroupSelection(ui::eventSource().window(), kTools); }
//   void onQueryChanged() { checkPrizeNumber(ui::eventSource().window(), kTools); }
//
// Both run on the window thread and keep no state.

#include <string_view>

#include "ui/Ui.h"

struct FilterResultTools {
  int digits;                    // of every number in the result box: 2, 3 or 4
  std::string_view resultBox;    // designed names in the window
  std::string_view groupButton;  // "转为组选"
  std::string_view queryBox;     // the 中奖查询 box; "" where the window has none
  std::string_view prizeLabel;   // the label that answers the query
};

// Replaces the result box's list by its group numbers, shows their count on the button and
// copies the list.
void convertToGroupSelection(ui::Control window, const FilterResultTools& tools);

// Answers the query box on the prize label: idle, found (red) or not found (blue).
void checkPrizeNumber(ui::Control window, const FilterResultTools& tools);

// Reads the box's text back and puts it on the clipboard; says so when that fails.
void copyResultBox(ui::Control resultBox);
