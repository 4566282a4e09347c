/*
 * Holds the handlers of the two-digit window. On creation they build the panel's rows. 开始缩水
 * gathers the seventeen condition strings, the two number boxes and the tolerance combos into the
 * engine's input, then shows the result and copies it. 转为组选 hands the result box to the shared
 * group conversion.
 */
#include "filters/TwoDigitFilterWindow.h"

#include "app/Globals.h"
#include "filters/FilterResultTools.h"
#include "filters/TwoDigitFilterEngine.h"

namespace {

const FilterResultTools kResultTools{2, "编辑框3", "超级按钮2", "", ""};

}  // namespace

void openTwoDigitFilterWindow() { ui::loadWindow(twoDigitFilterWindowLayout()); }

void onTwoDigitFilterWindowCreated() { buildFilterRows(ui::eventSource().window(), twoDigitFilterPanel()); }

void runTwoDigitFilter() {
  const ui::Control window = ui::eventSource().window();
  const auto control = [&](std::string_view name) { return ui::controlByName(window, name); };
  TwoDigitFilterInput input;
  const List<Text>& conditions = globals().twoDigitConditions;
  for (int i = 0; i < kTwoDigitConditionCount; ++i) input.conditions[static_cast<std::size_t>(i)] = conditions[i + 1];
  input.junkNumbers = control("编辑框1").text();
  input.baseNumbers = control("编辑框2").text();
  // A combo's selected index is used as the failure count itself, so the first item allows zero
  // failures.
  input.leastFailures = control("组合框1").selectedIndex();
  input.mostFailures = control("组合框2").selectedIndex();
  const TwoDigitFilterResult result = runTwoDigitFilterEngine(input);
  ui::Control box = control("编辑框3");
  box.setText(result.numbers);
  control("超级按钮1").setCaption("开始缩水/"_gbk + toText(result.kept) + "注"_gbk);
  copyResultBox(box);
}

void convertTwoDigitResultToGroups() { convertToGroupSelection(ui::eventSource().window(), kResultTools); }
