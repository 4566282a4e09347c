#pragma once
// SpliceWindow "Vorlix-万能拼接": ten condition slots of numbers by position, their splice
// onto a target position set, and the verification of the result against new draws. Plan
// tabs hand their bets into its slots (SpliceServices.h).

#include "splice/PositionChoice.h"
#include "ui/Ui.h"

inline constexpr int kSpliceSlotCount = 10;

const ui::WindowLayout& spliceWindowLayout();
// The window while it exists; a stale reference otherwise.
ui::Control spliceWindow();

// Handlers, on the window thread.
void onSpliceWindowCreated();
void onSpliceWindowClosing();
void selectSlotPosition();    // any slot's position box
void selectTargetPosition();  // "组合框13"
void pasteSpliceCondition();  // any slot's "粘贴"
void clearSpliceCondition();  // any slot's "清除"
void toggleKeepKill();        // any slot's "留" or "杀"
void runSplice();             // "拼接/交集"; also on the worker, which holds uiLock
void clearAllSpliceConditions();
void copySpliceResult();
void minimiseSpliceWindow();
void closeSpliceWindow();
void toggleSpliceVerification();  // "选择框1"

// One slot's controls (k = 1-10); the position box, number box and count label are the
// ones found by the tags k, k + 10 and k + 20.
struct SpliceSlotControls {
  ui::Control positionCombo, numbersBox, countLabel, keepCheck, killCheck, toleranceCheck, pasteButton, clearButton;
};

// The window's controls by role; stale references once it is gone.
namespace splice_window {
SpliceSlotControls slot(int k);
ui::Control targetCombo();
ui::Control minMissCombo();
ui::Control maxMissCombo();
ui::Control reverseCheck();
ui::Control resultBox();
ui::Control spliceButton();
ui::Control clearAllButton();
ui::Control copyButton();
ui::Control verifyGrid();
ui::Control cycleEdit();
ui::Control autoVerifyCheck();
}  // namespace splice_window

// Heads the verification grid: header row only, with these five column widths.
void headSpliceVerifyGrid(const int (&widths)[5]);
