/*
 * Runs the splice window: handlers find their controls through the window id kept at creation,
 * either by designed name or, for a slot's position box, number box and count label, by tag. Each
 * position box's selection is decoded into a star and index pair, stored in the program data under
 * uiLock. runSplice turns the slots that hold numbers and a stored pair into conditions for
 * spliceIntersect, then shows the result and its count. Opening and closing set spliceWindowOpen
 * under the same lock, and closing also unticks the plan tabs' hand-off boxes and empties the slot
 * list.
 */
#include "splice/SpliceWindow.h"

#include <atomic>
#include <cstdint>
#include <vector>

#include "app/Globals.h"
#include "splice/NumberList.h"
#include "splice/SpliceEngine.h"
#include "splice/SpliceServices.h"
#include "splice/SpliceWindowSlots.h"

namespace {

// Kept from creation on: the worker reaches the controls by it.
std::atomic<std::uint64_t> windowId{0};

ui::Control control(std::string_view name) { return ui::controlByName(spliceWindow(), name); }

// The slot whose control raised the event; 0 when none.
int eventSlot() {
  const std::string name = ui::eventSource().designedName();
  for (int k = 1; k <= kSpliceSlotCount; ++k) {
    const SpliceSlotDesign& s = kSpliceSlots[static_cast<std::size_t>(k - 1)];
    // The 容错 box and the number box are not among the names matched.
    for (std::string_view n : {s.position, s.keep, s.kill, s.paste, s.clear}) {
      if (n == name) return k;
    }
  }
  return 0;
}

// The decoding of a position box's item into the stored choice. A header gives way to the
// first item of its group; no selection keeps the stored choice. The worker reads the
// stored choices under uiLock, so they are written under it.
void storeChoice(ui::Control box, int& stars, int& index) {
  LockHold hold(*globals().uiLock);
  const auto decoded = decodePositionItem(box.selectedIndex());
  if (!decoded) return;
  // Picking item 6 (★二星★) moves the box to item 7 and stores two stars with index 1; item -1
  // decodes to none and leaves both stored values unchanged.
  if (decoded->shownItem != box.selectedIndex()) box.setSelectedIndex(decoded->shownItem);
  stars = decoded->choice.stars;
  index = decoded->choice.index;
}

void storeSlotChoice(int k) {
  Globals& g = globals();
  storeChoice(splice_window::slot(k).positionCombo, g.slotStars[k], g.slotIndex[k]);
}

// The slots that take part: numbers, and a stored position choice.
std::vector<SpliceCondition> collectSpliceConditions() {
  const Globals& g = globals();
  std::vector<SpliceCondition> conditions;
  for (int k = 1; k <= kSpliceSlotCount; ++k) {
    SpliceSlotControls s = splice_window::slot(k);
    const Text numbers = s.numbersBox.text();
    // A slot with no positive stored pair is left out even when it holds numbers.
    if (numbers.empty() || g.slotStars[k] <= 0 || g.slotIndex[k] <= 0) continue;
    const bool kept = s.keepCheck.checked() == 1;
    // When both 留 and 杀 are ticked, 留 wins and the condition is not inverted.
    conditions.push_back({numbers, {g.slotStars[k], g.slotIndex[k]}, !kept && s.killCheck.checked() == 1,
                          s.toleranceCheck.checked() == 1});
  }
  return conditions;
}

}  // namespace

ui::Control spliceWindow() { return ui::Control(ui::ControlRef{windowId.load()}); }

void loadSpliceWindow() { ui::loadWindow(spliceWindowLayout()); }

void onSpliceWindowCreated() {
  ui::Control self = ui::eventSource().window();
  // When the event source has no window, the window is found by its title.
  windowId = (self.exists() ? self : ui::findWindow(spliceWindowLayout().title)).ref().id;
  {
    LockHold hold(*globals().uiLock);
    globals().spliceWindowOpen = 1;
  }
  // These widths hold until verification reheads the grid with kRunWidths.
  headSpliceVerifyGrid({45, 85, 70, 55, 85});
}

void onSpliceWindowClosing() {
  Globals& g = globals();
  // An update that has begun finishes before the window goes, and none begins after.
  LockHold hold(*g.uiLock);
  g.spliceWindowOpen = 0;
  // Unticking every plan tab's hand-off box and emptying the slot list stops later draws from
  // pushing bets into slots of a window that is gone.
  for (const ui::ControlRef box : g.spliceCallCheck) ui::Control(box).setChecked(0);
  g.spliceSlotList = Text();
}

void selectSlotPosition() {
  const int k = eventSlot();
  if (k != 0) storeSlotChoice(k);
}

void selectTargetPosition() {
  Globals& g = globals();
  storeChoice(splice_window::targetCombo(), g.targetStars, g.targetIndex);
}

void pasteSpliceCondition() {
  const int k = eventSlot();
  if (k == 0) return;
  SpliceSlotControls s = splice_window::slot(k);
  // The digit count is the one the box shows now, whatever was stored at the last run.
  const auto shown = decodePositionItem(s.positionCombo.selectedIndex());
  if (!shown) {
    ui::messageBox("请先选择位置"_gbk);
    return;
  }
  const Text pasted = ui::clipboardText();
  if (!hasSeparator(pasted)) {
    ui::messageBox("号码格式不对"_gbk);
    return;
  }
  const int digits = shown->choice.stars;
  // Numbers of another width are dropped without a message: a three-star item needs a first number
  // of three digits.
  if (firstNumberLength(pasted) != digits) return;
  s.countLabel.setCaption(toText(countNumbers(pasted, digits)) + "注"_gbk);
  s.numbersBox.setText(pasted);
}

void clearSpliceCondition() {
  const int k = eventSlot();
  if (k == 0) return;
  SpliceSlotControls s = splice_window::slot(k);
  s.numbersBox.setText(Text());
  s.countLabel.setCaption(Text());
}

void toggleKeepKill() {
  const int k = eventSlot();
  if (k == 0) return;
  SpliceSlotControls s = splice_window::slot(k);
  const ui::Control clicked = ui::eventSource();
  ui::Control other = clicked == s.keepCheck ? s.killCheck : s.keepCheck;
  // The other box takes the opposite state, so exactly one of 留 and 杀 stays ticked: unticking 留
  // ticks 杀.
  other.setChecked(clicked.checked() == 1 ? 0 : 1);
}

void runSplice() {
  Globals& g = globals();
  LockHold hold(*g.uiLock);
  // Every slot's stored choice is refreshed from its box first, so the run uses what the boxes
  // show now.
  for (int k = 1; k <= kSpliceSlotCount; ++k) storeSlotChoice(k);
  const SpliceResult result =
      spliceIntersect(collectSpliceConditions(), {g.targetStars, g.targetIndex},
                      splice_window::minMissCombo().selectedIndex(), splice_window::maxMissCombo().selectedIndex(),
                      splice_window::reverseCheck().checked() == 1);
  splice_window::resultBox().setText(result.numbers);
  splice_window::spliceButton().setCaption("拼接/交集 "_gbk + toText(result.count) + "注"_gbk);
}

void clearAllSpliceConditions() {
  for (int k = 1; k <= kSpliceSlotCount; ++k) {
    SpliceSlotControls s = splice_window::slot(k);
    s.numbersBox.setText(Text());
    s.countLabel.setCaption(Text());
  }
  splice_window::resultBox().setText(Text());
}

void copySpliceResult() {
  if (!ui::setClipboardText(splice_window::resultBox().text())) ui::messageBox("复制失败，请重新复制"_gbk);
}

void minimiseSpliceWindow() { spliceWindow().setPosition(2); }

void closeSpliceWindow() { spliceWindow().destroy(); }

namespace splice_window {
SpliceSlotControls slot(int k) {
  const ui::Control window = spliceWindow();
  // Slot 3's position box, number box and count label are the controls tagged 3, 13 and 23; the
  // rest are found by the slot's designed names.
  const SpliceSlotDesign& s = kSpliceSlots[static_cast<std::size_t>(k - 1)];
  return {ui::findByTag(window, k),          ui::findByTag(window, k + 10),
          ui::findByTag(window, k + 20),     ui::controlByName(window, s.keep),
          ui::controlByName(window, s.kill), ui::controlByName(window, s.tolerance),
          ui::controlByName(window, s.paste), ui::controlByName(window, s.clear)};
}
ui::Control targetCombo() { return control("组合框13"); }
// The left miss box, 组合框14, is the lower bound, and the right one, 组合框12, is the upper.
ui::Control minMissCombo() { return control("组合框14"); }
ui::Control maxMissCombo() { return control("组合框12"); }
ui::Control reverseCheck() { return control("选择框38"); }
ui::Control resultBox() { return control("超级编辑框13"); }
ui::Control spliceButton() { return control("超级按钮43"); }
ui::Control clearAllButton() { return control("超级按钮42"); }
ui::Control copyButton() { return control("超级按钮44"); }
ui::Control verifyGrid() { return control("高级表格1"); }
ui::Control cycleEdit() { return control("编辑框3"); }
ui::Control autoVerifyCheck() { return control("选择框1"); }
}  // namespace splice_window
