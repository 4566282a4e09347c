#pragma once
// The program-wide data: one instance shared by every window and thread, created by
// allocateGlobals and released by releaseGlobals. Every list, text and integer starts
// empty or 0; fixed arrays have their element counts from the start.

#include <atomic>
#include <memory>

#include "platform/List.h"
#include "platform/Text.h"
#include "platform/Threads.h"
#include "ui/Ui.h"

struct Globals {
  // ---- draw data and lottery data
  List<Text> historyNumbers;
  List<Text> historyPeriods;
  Text latestNumbers;
  Text latestPeriod;
  Text lastSeenPeriod;
  int currentLottery = 0;
  List<Text> lotteryNames;
  List<Text> historyUrls;
  List<Text> latestUrls;
  Text dataServerBase;

  // ---- MainWindow and the draw-poll worker
  List<Bytes> bannerPictures;
  int bannerIndex = 0;
  List<Bytes> digitPictures;
  int pollSeconds = 0;
  // Exists once onMainWindowCreated created it; shared with the script driver, whose read
  // may still hold it while the program ends.
  std::shared_ptr<Lock> uiLock;

  // ---- plan tabs: sixteen control lists, in the order closeMainWindow destroys them
  List<ui::ControlRef> planReportLabel;
  List<ui::ControlRef> copyNumbersButton;
  List<ui::ControlRef> spliceCallCheck;
  List<ui::ControlRef> betListBox;
  List<ui::ControlRef> planGrid;
  List<ui::ControlRef> searchFilterButton;
  List<ui::ControlRef> startPlanButton;
  List<ui::ControlRef> reverseCheck;
  List<ui::ControlRef> cycleEdit;
  List<ui::ControlRef> cycleCaption;
  List<ui::ControlRef> codeCountCombo;
  List<ui::ControlRef> codeCountCaption;
  List<ui::ControlRef> schemeCombo;
  List<ui::ControlRef> schemeCaption;
  List<ui::ControlRef> tabDivider;
  List<ui::ControlRef> tabPanel;
  // five data fields
  List<int> elapsedPeriods;
  List<Text> playCode;
  List<Text> schemeSeeds;
  List<Text> playName;
  List<Text> planSets;
  Text openPlanNames;
  int currentPlanTabIndex = 0;
  Text spliceSlotList;

  // ---- window flags (written by handlers, read by the worker)
  std::atomic<int> directPlanOpen{0};
  std::atomic<int> combinedPlanOpen{0};
  std::atomic<int> trendWindowOpen{0};
  std::atomic<int> frontTrendReady{0};
  std::atomic<int> middleTrendReady{0};
  std::atomic<int> backTrendReady{0};
  std::atomic<int> spliceWindowOpen{0};
  std::atomic<int> schemeSearchOpen{0};

  // ---- direct plan
  int directMissCount = 0;

  // ---- combined plan: fixed arrays
  List<Text> positionGroupPlans = List<Text>(6);
  List<int> positionGroupCounters = List<int>(6);
  List<int> planGroupActive = List<int>(4);
  List<Text> oddEvenGroupPlans = List<Text>(6);
  List<int> oddEvenGroupCounters = List<int>(6);
  List<Text> killGroupPlans = List<Text>(5);
  List<int> killGroupCounters = List<int>(5);
  List<Text> nineDigitGroupPlans = List<Text>(3);
  List<int> nineDigitGroupCounters = List<int>(3);
  List<Text> positionGroupHistory = List<Text>(6);
  List<Text> oddEvenGroupHistory = List<Text>(6);
  List<Text> killGroupHistory = List<Text>(5);
  List<Text> nineDigitGroupHistory = List<Text>(3);

  // ---- splice and intersection
  List<int> slotStars = List<int>(10);
  List<int> slotIndex = List<int>(10);
  int targetStars = 0;
  int targetIndex = 0;
  int spliceVerifyCount = 0;
  // The target the pending verification row was opened for: its result has that many digits.
  int spliceVerifyStars = 0;
  int spliceVerifyIndex = 0;

  // ---- number filters: one CellArray per row of copied cells, one ConditionString per row
  List<List<ui::ControlRef>> fourDigitCellArrays = List<List<ui::ControlRef>>(22);
  List<Text> fourDigitConditions = List<Text>(38);
  List<List<ui::ControlRef>> threeDigitCellArrays = List<List<ui::ControlRef>>(30);
  List<Text> threeDigitConditions = List<Text>(47);
  List<List<ui::ControlRef>> twoDigitCellArrays = List<List<ui::ControlRef>>(10);
  List<Text> twoDigitConditions = List<Text>(17);

  // ---- betting tools
  List<Text> searchResultSeeds;  // changed under uiLock
  // Counted up by the search thread while the window thread may set it back to 0.
  std::atomic<int> searchSeedCounter{0};
  std::atomic<int> schemeSearchBusy{0};  // a search of the open window runs
  int schemeSearchGeneration = 0;        // the window's opening; changed under uiLock
  int betCalculatorMode = 0;
  Text savedSchemeNames;
  Text pendingSchemeNames;
  Text currentSchemeName;
};

// The one instance; valid between allocateGlobals and releaseGlobals.
Globals& globals();
void allocateGlobals();
void releaseGlobals();
