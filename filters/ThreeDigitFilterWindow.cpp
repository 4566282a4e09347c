/*
 * Event handlers of the three-digit filter window. Opening loads the shared layout. Creation hides
 * the 断组 page and builds the condition rows. The other handlers send each button or box event to
 * the control it concerns, or to the shared result tools over the result column. Paste and clear
 * find their box from the designed name of the button that raised the event, so one handler serves
 * both number pages.
 */
#include "filters/ThreeDigitFilterWindow.h"

#include <array>
#include <string_view>

#include "filters/FilterResultTools.h"

namespace {

const FilterResultTools kResultTools{3, "编辑框18", "超级按钮2", "编辑框19", "标签571"};

// This is the zero-based position of 断组 in the layout's list of tab captions, where it is the
// eighth caption. Reordering those captions would hide a different page.
constexpr int kHiddenPage = 7;  // 断组

struct BoxButton {
  std::string_view button;
  std::string_view box;
};
// Each button on the 大底号 and 杀直选 pages is paired here with the box on its own page. The button
// names must match those given in the layout.
constexpr std::array<BoxButton, 2> kPasteButtons{{{"按钮11", "编辑框17"}, {"按钮13", "编辑框16"}}};
constexpr std::array<BoxButton, 2> kClearButtons{{{"按钮12", "编辑框17"}, {"按钮14", "编辑框16"}}};

// The box that the button raising the current event works on.
ui::Control boxOf(const std::array<BoxButton, 2>& buttons) {
  const ui::Control source = ui::eventSource();
  const std::string name = source.designedName();
  for (const BoxButton& b : buttons) {
    // Names are compared exactly. A button in neither table falls through to the empty control
    // below.
    if (b.button == name) return ui::controlByName(source.window(), b.box);
  }
  return ui::Control();
}

}  // namespace

void openThreeDigitFilterWindow() { ui::loadWindow(threeDigitFilterWindowLayout()); }

// Creation hides the 断组 page first, then builds the filter rows from the panel data into this same
// window.
void onThreeDigitFilterWindowCreated() {
  const ui::Control window = ui::eventSource().window();
  ui::controlByName(window, "高级选择夹1").hideTab(kHiddenPage);
  buildFilterRows(window, threeDigitFilterPanel());
}

void pasteClipboardIntoBox() { boxOf(kPasteButtons).setText(ui::clipboardText()); }

void clearTextBox() { boxOf(kClearButtons).setText(Text()); }

// This handler is bound in the layout to nine condition boxes. It empties whichever box raised the
// double click.
void emptyTextBoxOnDoubleClick() { ui::eventSource().setText(Text()); }

void convertThreeDigitResultToGroups() { convertToGroupSelection(ui::eventSource().window(), kResultTools); }

void checkThreeDigitPrizeNumber() { checkPrizeNumber(ui::eventSource().window(), kResultTools); }

void clearThreeDigitConditions() {
  const ui::Control window = ui::eventSource().window();
  clearAllConditions(window, threeDigitFilterPanel());
  // Writing the query box from code raises no event: answer the emptied query as typing would.
  checkPrizeNumber(window, kResultTools);
}
