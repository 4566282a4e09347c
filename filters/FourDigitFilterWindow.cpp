/*
 * Connects the four-digit filter window to the engine. Building the controls lays out the panel
 * rows and builds the engine's tables. A run gathers the condition slots, number boxes and
 * tolerance combos into one input and runs the engine. It then shows a refusal message, or writes
 * the kept numbers and their count and copies the result box.
 */
#include "filters/FourDigitFilterWindow.h"

#include "app/Globals.h"
#include "filters/FilterResultTools.h"
#include "filters/FourDigitFilterEngine.h"

namespace {

const FilterResultTools kResultTools{4, "超级编辑框1", "超级按钮2", "编辑框19", "标签571"};

ui::Control window() { return ui::eventSource().window(); }

Text boxText(const ui::Control& w, std::string_view name) { return ui::controlByName(w, name).text(); }

int selected(const ui::Control& w, std::string_view combo) { return ui::controlByName(w, combo).selectedIndex(); }

FourDigitFilterInput readInput(const ui::Control& w) {
  FourDigitFilterInput in;
  const List<Text>& conditions = globals().fourDigitConditions;
  // The global list is one-based, so engine condition i is read from slot i + 1.
  for (int i = 0; i < kFourDigitConditionCount; ++i) in.conditions[static_cast<std::size_t>(i)] = conditions[i + 1];
  in.keepNumbers = boxText(w, "编辑框17");
  in.killNumbers = boxText(w, "编辑框1");
  in.junkLines = boxText(w, "编辑框2");
  in.killPairs = boxText(w, "编辑框4");
  in.keepPairs = boxText(w, "编辑框5");
  in.killTriples = boxText(w, "编辑框7");
  in.keepTriples = boxText(w, "编辑框6");
  // A combo's selected index is used directly as the tolerance, so index 0 means 0.
  in.leastFailures = selected(w, "组合框8");
  in.mostFailures = selected(w, "组合框9");
  in.leastKilledPositions = selected(w, "组合框1");
  in.mostKilledPositions = selected(w, "组合框2");
  in.leastUnmetBankers = selected(w, "组合框6");
  in.mostUnmetBankers = selected(w, "组合框7");
  return in;
}

}  // namespace

void openFourDigitFilterWindow() { ui::loadWindow(fourDigitFilterWindowLayout()); }

void buildFourDigitFilterControls() {
  const ui::Control w = window();
  ui::controlByName(w, "高级选择夹1").hideTab(5);
  buildFilterRows(w, fourDigitFilterPanel());
  // Opening takes the one-time cost, so that "开始缩水" answers at once from the first run.
  prepareFourDigitFilterEngine();
}

void runFourDigitFilter() {
  const ui::Control w = window();
  const FourDigitFilterResult result = runFourDigitFilterEngine(readInput(w));
  // A refusal leaves the result box and the button caption as they were.
  if (result.refused) {
    ui::messageBox("大底星数不对，请核对号码"_gbk);
    return;
  }
  ui::Control box = ui::controlByName(w, kResultTools.resultBox);
  box.setText(result.numbers);
  ui::controlByName(w, "超级按钮1").setCaption("开始缩水/"_gbk + toText(result.kept) + "注"_gbk);
  copyResultBox(box);
}

void convertFourDigitToGroupSelection() { convertToGroupSelection(window(), kResultTools); }

void checkFourDigitPrizeNumber() { checkPrizeNumber(window(), kResultTools); }
