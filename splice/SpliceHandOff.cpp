// Plan tabs handing their bets to the splice window's slots.

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/ToolWindows.h"
#include "plan/PlanTabRecord.h"
#include "plan/PlayCode.h"
#include "splice/NumberList.h"
#include "splice/SpliceServices.h"
#include "splice/SpliceWindow.h"

namespace {

struct HandOff {
  Text playCode;
  Text bets;
  int digits = 0;
};

// Splits "code★bets" at ★: the guards pair a count of n with index n, so the first piece is the
// play code and the second the bets; a text without ★ leaves the bets empty.
HandOff splitHandOff(const Text& text) {
  const List<Text> pieces = splitText(text, "★"_gbk);
  HandOff out;
  if (pieces.count() >= 1) out.playCode = pieces[1];
  if (pieces.count() >= 2) out.bets = pieces[2];
  out.digits = parsePlayCode(out.playCode).a;
  return out;
}

// Bets and their count into a slot.
void fillSlot(SpliceSlotControls& slot, const HandOff& handOff) {
  slot.numbersBox.setText(handOff.bets);
  slot.countLabel.setCaption(toText(countNumbers(handOff.bets, handOff.digits)) + "注"_gbk);
}

}  // namespace

void claimSpliceSlot(const Text& handOffText) {
  for (int k = 1; k <= kSpliceSlotCount; ++k) {
    SpliceSlotControls slot = splice_window::slot(k);
    // A slot counts as taken only with both a position and numbers; a slot with just one of them
    // is reused.
    if (slot.positionCombo.selectedIndex() != -1 && !slot.numbersBox.text().empty()) continue;
    Globals& g = globals();
    // Listed slots are the ones pushPlanToSpliceSlot refreshes at each draw.
    g.spliceSlotList += toText(k - 1) + ",";
    const HandOff handOff = splitHandOff(handOffText);
    const int item = splicePositionIndex(handOff.playCode);
    // A play code with no position item leaves the box's current selection as it is; the bets
    // still go in.
    if (item != -1) slot.positionCombo.setSelectedIndex(item);
    fillSlot(slot, handOff);
    return;
  }
  // Every slot taken: the hand-off changes nothing.
}

void releaseSpliceSlot(const Text& playCode) {
  // Only the first slot showing the play's position item is freed and its list entry dropped;
  // entries are single digits 0-9 with a comma, so removing one cannot cut into another.
  const int item = splicePositionIndex(playCode);
  if (item == -1) return;
  for (int k = 1; k <= kSpliceSlotCount; ++k) {
    SpliceSlotControls slot = splice_window::slot(k);
    if (slot.positionCombo.selectedIndex() != item) continue;
    slot.positionCombo.setSelectedIndex(-1);
    slot.numbersBox.setText(Text());
    slot.countLabel.setCaption(Text());
    Globals& g = globals();
    g.spliceSlotList = replaceText(g.spliceSlotList, toText(k - 1) + ",", "");
    return;
  }
}

void onSpliceHandOffToggled() {
  Globals& g = globals();
  bool notStarted = false;
  {
    LockHold hold(*g.uiLock);
    const int tab = main_window::planTabControl().currentTab();
    if (tab < 1 || tab > planTabCount()) return;
    const PlanTabControls page = planTabControls(tab);
    if (page.spliceCallCheck.checked() == 1) {
      const Text bets = page.betListBox.text();
      // No bets yet, or a plan grid of one row, means the plan has not been started.
      if (bets.empty() || page.planGrid.rowCount() == 1) {
        notStarted = true;
      } else {
        if (g.spliceWindowOpen.load() == 1) {
          bringBackCentred(spliceWindowLayout().title);
        } else {
          // An open window is only brought back; otherwise it is loaded, and its created handler
          // sets spliceWindowOpen.
          loadSpliceWindow();
        }
        claimSpliceSlot(g.playCode[tab] + "★"_gbk + bets);
      }
    } else if (g.spliceWindowOpen.load() == 1) {
      releaseSpliceSlot(g.playCode[tab]);
    }
  }
  // Shown once the lock is left: a box held open under it would stop the worker.
  if (notStarted) ui::messageBox("请先开始计划后再调用交集"_gbk);
}

void pushPlanToSpliceSlot(const Text& handOffText) {
  const HandOff handOff = splitHandOff(handOffText);
  const int item = splicePositionIndex(handOff.playCode);
  if (item == -1) return;
  // A list such as "0,3," splits into "0", "3" and a trailing empty entry, which the check below
  // skips.
  for (const Text& entry : splitText(globals().spliceSlotList, ",")) {
    const int k = toInteger(entry) + 1;
    if (entry.empty() || k < 1 || k > kSpliceSlotCount) continue;
    SpliceSlotControls slot = splice_window::slot(k);
    if (slot.positionCombo.selectedIndex() != item) continue;
    fillSlot(slot, handOff);
    return;
  }
}
