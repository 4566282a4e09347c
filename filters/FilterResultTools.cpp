/*
 * Acts on a filter window's result controls, looked up by designed name from a FilterResultTools
 * on each call, so one set of functions serves every window.
 */
#include "filters/FilterResultTools.h"

#include "filters/FilterCells.h"
#include "filters/GroupSelection.h"

namespace {

constexpr int kNotFoundBlue = 0xFF8800;  // RGB(0, 136, 255)

}  // namespace

void copyResultBox(ui::Control resultBox) {
  if (!ui::setClipboardText(resultBox.text())) ui::messageBox("复制失败，请重新复制"_gbk);
}

void convertToGroupSelection(ui::Control window, const FilterResultTools& tools) {
  ui::Control box = ui::controlByName(window, tools.resultBox);
  const GroupSelection groups = groupSelection(box.text(), tools.digits);
  box.setText(groups.numbers);
  // Two-digit windows use "/" in the caption and the others "："; 12 groups on a four-digit window
  // read "转为组选：12注".
  const Text prefix = tools.digits == 2 ? "转为组选/"_gbk : "转为组选："_gbk;
  ui::controlByName(window, tools.groupButton).setCaption(prefix + toText(groups.count) + "注"_gbk);
  copyResultBox(box);
}

void checkPrizeNumber(ui::Control window, const FilterResultTools& tools) {
  const Text query = ui::controlByName(window, tools.queryBox).text();
  const Text result = ui::controlByName(window, tools.resultBox).text();
  ui::Control label = ui::controlByName(window, tools.prizeLabel);
  // The label's caption and colour come only from prizeState's verdict on the query and the result
  // list.
  switch (prizeState(query, result, tools.digits)) {
    case PrizeState::Idle:
      label.setCaption("【中奖查询】"_gbk);
      label.setBackColor(kCellGrey);
      break;
    case PrizeState::Found:
      label.setCaption("【恭喜中奖】"_gbk);
      label.setBackColor(kCellRed);
      break;
    case PrizeState::NotFound:
      label.setCaption("【没有中奖】"_gbk);
      label.setBackColor(kNotFoundBlue);
      break;
  }
}
