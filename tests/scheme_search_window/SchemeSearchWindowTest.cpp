// The search window as the user meets it: opening it from a plan tab, its checks and
// messages, and what each condition box does to the seed counter.

#include "SchemeSearchFixture.h"
#include "app/ToolWindows.h"
#include "ui/Model.h"

namespace {

namespace w = scheme_search_window;
using SchemeSearchWindow = SchemeSearchFixture;

// Checks the state the fixture leaves after opening the window from a plan tab: its size, the open
// flag, the served tab, a result grid holding only its header row, the stored schemes and the idle
// start.
TEST_F(SchemeSearchWindow, OpensFromThePlanTabHeadedAndListsTheStoredSchemes) {
  EXPECT_EQ(window.width(), 798);
  EXPECT_EQ(window.height(), 650);
  // schemeSearchOpen is read atomically. It is 1 while the window is open, and the close in the
  // reopen test must set it back to 0.
  EXPECT_EQ(globals().schemeSearchOpen.load(), 1);
  EXPECT_EQ(globals().currentPlanTabIndex, tab);

  const ui::Control grid = w::resultGrid();
  // Row 0 is the header row, so a row count of 1 means no results have been listed yet.
  ASSERT_EQ(grid.rowCount(), 1);
  ASSERT_EQ(grid.columnCount(), 7);
  const char* headers[] = {"序号", "盈亏额", "历史最大盈利", "历史最大亏损", "总共中出", "总共挂出", "选择"};
  const int widths[] = {90, 120, 120, 120, 90, 90, 60};
  // Each of the seven headers is compared by text, width and centred alignment. Column 6, the
  // last, must also be a check column.
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(grid.cellValue(0, c), fromUtf8(headers[c]));
    EXPECT_EQ(grid.columnWidth(c), widths[c]);
    EXPECT_EQ(grid.cellAlignment(0, c), 2);
  }
  EXPECT_TRUE(grid.isCheckColumn(6));
  EXPECT_EQ(grid.gridBackColor(), rgbColor(238, 243, 251));

  const ui::Control schemes = w::schemeCombo();
  // The two stored schemes with nothing selected. The refusal test picks item 0 as a usable scheme
  // and item 1 as one that is refused.
  ASSERT_EQ(schemes.itemCount(), 2);
  EXPECT_EQ(schemes.itemText(0), "稳进"_gbk);
  EXPECT_EQ(schemes.itemText(1), "越界"_gbk);
  EXPECT_EQ(schemes.selectedIndex(), -1);

  // The designed start: 盈亏额 ticked with ">=", one code, idle.
  EXPECT_EQ(w::profitCheck().checked(), 1);
  // Index 2 is the ">=" item. The clear test expects this same index after clearing.
  EXPECT_EQ(w::comparisonCombo().selectedIndex(), 2);
  EXPECT_EQ(w::codeCountCombo().text(), "1码"_gbk);
  EXPECT_TRUE(w::startButton().visible());
  EXPECT_FALSE(w::busyPicture().visible());
  EXPECT_FALSE(w::busyMark().visible());
}

// The whole condition panel, edit and combo boxes included, shows in one font on the page colour.
TEST_F(SchemeSearchWindow, TheConditionControlsShareTheFontAndThePageColour) {
  // Counts the controls checked, so a layout with no control under the frame fails instead of
  // passing without checking anything.
  int checked = 0;
  for (const ui::ControlSpec& design : schemeSearchWindowLayout().controls) {
    // Only controls whose designed parent is "外形框1" are checked. Their names come from the layout,
    // and controlByName finds the live control for each.
    if (design.parent != "外形框1") continue;
    SCOPED_TRACE(design.name);
    const ui::Control c = ui::controlByName(window, design.name);
    EXPECT_EQ(c.fontName(), "微软雅黑"_gbk);
    EXPECT_EQ(c.backColor(), rgbColor(238, 243, 251));
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(SchemeSearchWindow, PressedAgainTheOpenWindowComesBackOnceMore) {
  // The number of open windows before pressing the button again; reopening must not add one.
  const int windows = static_cast<int>(ui::openWindows().size());
  ui::model::Action minimise;
  minimise.type = ui::model::ActionType::MinimiseWindow;
  minimise.target = window.ref();
  ui::headless::act(minimise);
  // The minimise action leaves the window at position 2, and the reopen below must bring it back
  // to 0.
  ASSERT_EQ(window.position(), 2);

  open("万位定码"_gbk);
  EXPECT_EQ(openSearch(), window);
  EXPECT_EQ(static_cast<int>(ui::openWindows().size()), windows + 0);
  EXPECT_EQ(window.position(), 0);
  // It serves the tab whose button was pressed last.
  EXPECT_EQ(globals().currentPlanTabIndex, tabs().currentTab());

  // "超级按钮2" closes the window, and closing must clear the open flag.
  ui::headless::click(ui::controlByName(window, "超级按钮2"));
  EXPECT_FALSE(window.exists());
  EXPECT_EQ(globals().schemeSearchOpen.load(), 0);
}

// Each wrong condition is refused with its message, in the checks' order, and nothing
// changes: no search, no counter step, the grid as it was.
TEST_F(SchemeSearchWindow, WrongConditionsAreRefusedWithTheirMessages) {
  // Each Case points at one of these texts, or at nullptr when the search should run. The period
  // cases give an example: with kDraws draws, kDraws and kDraws - 1 periods are refused and kDraws
  // - 2 runs, so a search of p periods needs p + 2 <= kDraws.
  const Text tooMany = "搜索期数大于已有开奖数据，请重新设置搜索期数"_gbk;
  const Text noAmounts = "请先设置好单注成本或单注奖金条件后再搜索"_gbk;
  const Text noProfit = "请先设置好历史最大连对条件后再搜索"_gbk;
  const Text noStraight = "请先设置好直线倍投后再搜索"_gbk;
  const Text noScheme = "请先设置好方案倍投后再搜索"_gbk;
  const Text noWave = "请先设置好推波搜索条件后再搜索"_gbk;
  // set is a captureless lambda stored as a plain function pointer. It changes one thing after the
  // shared baseline has been filled.
  struct Case {
    const char* what;
    void (*set)();
    const Text* message;  // nullptr: the search runs
  } cases[] = {
      {"periods = draws", [] { ui::headless::type(w::periodsEdit(), toText(kDraws)); }, &tooMany},
      {"periods = draws - 1", [] { ui::headless::type(w::periodsEdit(), toText(kDraws - 1)); }, &tooMany},
      {"periods = draws - 2", [] { ui::headless::type(w::periodsEdit(), toText(kDraws - 2)); }, nullptr},
      {"no periods: no draw", [] { ui::headless::type(w::periodsEdit(), Text()); }, nullptr},
      {"no cost", [] { ui::headless::type(w::unitCostEdit(), Text()); }, &noAmounts},
      {"no prize", [] { ui::headless::type(w::unitPrizeEdit(), Text()); }, &noAmounts},
      {"no amount", [] { ui::headless::type(w::profitEdit(), Text()); }, &noProfit},
      {"no amount, box unticked",
       [] {
         ui::headless::type(w::profitEdit(), Text());
         ui::headless::tick(w::profitCheck());
       },
       nullptr},
      {"straight list empty", [] { ui::headless::tick(w::straightCheck()); }, &noStraight},
      {"straight list", [] {
         ui::headless::tick(w::straightCheck());
         ui::headless::type(w::straightEdit(), "1,2");
       }, nullptr},
      {"no scheme chosen", [] { ui::headless::tick(w::schemeCheck()); }, &noScheme},
      {"scheme past its rows", [] {
         ui::headless::tick(w::schemeCheck());
         ui::headless::selectItem(w::schemeCombo(), 1);
       }, &noScheme},
      {"scheme", [] {
         ui::headless::tick(w::schemeCheck());
         ui::headless::selectItem(w::schemeCombo(), 0);
       }, nullptr},
      {"wave boxes empty", [] { ui::headless::tick(w::waveCheck()); }, &noWave},
      {"wave second box empty", [] {
         ui::headless::tick(w::waveCheck());
         ui::headless::type(w::waveFirstEdit(), "2");
       }, &noWave},
      {"wave boxes", [] {
         ui::headless::tick(w::waveCheck());
         ui::headless::type(w::waveFirstEdit(), "2");
         ui::headless::type(w::waveSecondEdit(), "1");
       }, nullptr},
      // The first failing check speaks.
      {"two faults", [] {
         ui::headless::type(w::unitCostEdit(), Text());
         ui::headless::type(w::profitEdit(), Text());
       }, &noAmounts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing unticks every box, so the tick below turns the amount box back on before the valid
    // conditions are filled.
    ui::headless::click(w::clearButton());
    ui::headless::tick(w::profitCheck());
    fillConditions();
    c.set();
    // Zeroed after setup, because condition changes themselves reset the counter. A run then
    // leaves exactly 1000 and a refusal leaves 0.
    globals().searchSeedCounter = 0;
    // Discards any boxes shown during setup, so only the start button's message is compared.
    messages();
    ui::headless::click(w::startButton());
    // Lets a started search finish before the counter is read.
    waitForSearch();
    if (c.message) {
      EXPECT_EQ(messages(), std::vector<Text>{*c.message});
      EXPECT_EQ(globals().searchSeedCounter.load(), 0);
    } else {
      EXPECT_TRUE(messages().empty());
      EXPECT_EQ(globals().searchSeedCounter.load(), 1000);
    }
    // Whether the search ran or was refused, the start button must be visible again afterwards.
    EXPECT_TRUE(w::startButton().visible());
  }
}

// Once the served tab is closed, the start button refuses with its own message before any busy
// flag is set or the counter steps.
TEST_F(SchemeSearchWindow, RefusedWhenTheServedTabHasClosed) {
  fillConditions();
  ASSERT_TRUE(ui::headless::click(closeButton()));  // closes the current tab, the one served
  ASSERT_EQ(globals().currentPlanTabIndex, 0);
  messages();
  ui::headless::click(w::startButton());
  EXPECT_EQ(messages(), std::vector<Text>{"请先在计划页点击方案搜索筛选后再搜索"_gbk});
  EXPECT_EQ(globals().schemeSearchBusy.load(), 0);
  EXPECT_EQ(globals().searchSeedCounter.load(), 0);
}

// What each condition does to the counter: every condition but the cost and the prize
// starts the seeds again at 1.
TEST_F(SchemeSearchWindow, ConditionChangesSetTheCounterBack) {
  struct Case {
    const char* what;
    void (*act)();
    bool resets;
  } cases[] = {
      {"periods", [] { ui::headless::type(w::periodsEdit(), "12"); }, true},
      {"cycle", [] { ui::headless::type(w::cycleEdit(), "4"); }, true},
      {"amount", [] { ui::headless::type(w::profitEdit(), "-5"); }, true},
      {"straight list", [] { ui::headless::type(w::straightEdit(), "1,3"); }, true},
      {"wave first", [] { ui::headless::type(w::waveFirstEdit(), "3"); }, true},
      {"wave second", [] { ui::headless::type(w::waveSecondEdit(), "3"); }, true},
      {"comparison", [] { ui::headless::selectItem(w::comparisonCombo(), 0); }, true},
      {"scheme", [] { ui::headless::selectItem(w::schemeCombo(), 0); }, true},
      {"code count", [] { ui::headless::selectItem(w::codeCountCombo(), 4); }, true},
      {"amount box unticked", [] { ui::headless::tick(w::profitCheck()); }, false},
      {"straight unticked", [] { ui::headless::tick(w::straightCheck()); }, false},
      {"cost", [] { ui::headless::type(w::unitCostEdit(), "3"); }, false},
      {"prize", [] { ui::headless::type(w::unitPrizeEdit(), "3"); }, false},
  };
  // straightCheck starts unticked, so one tick here makes the "straight unticked" row's tick an
  // untick.
  ui::headless::tick(w::straightCheck());  // so that the row below unticks it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set to 2000 before each action: a reset shows as 0, and no reset leaves exactly 2000.
    globals().searchSeedCounter = 2000;
    c.act();
    EXPECT_EQ(globals().searchSeedCounter.load(), c.resets ? 0 : 2000);
  }
  globals().searchSeedCounter = 2000;
  // Unticking the amount box kept the counter earlier, but ticking it again resets it, so the
  // effect depends on the direction of the tick.
  ui::headless::tick(w::profitCheck());  // ticked again
  EXPECT_EQ(globals().searchSeedCounter.load(), 0);
}

// Ticking one of the two multiple boxes unticks the other, while unticking one leaves the other as
// it is.
TEST_F(SchemeSearchWindow, StraightAndSchemeMultiplesExcludeEachOther) {
  ui::headless::tick(w::schemeCheck());
  ui::headless::tick(w::straightCheck());
  EXPECT_EQ(w::straightCheck().checked(), 1);
  EXPECT_EQ(w::schemeCheck().checked(), 0);
  ui::headless::tick(w::schemeCheck());
  EXPECT_EQ(w::straightCheck().checked(), 0);
  EXPECT_EQ(w::schemeCheck().checked(), 1);
  // Unticking leaves the other box alone.
  ui::headless::tick(w::schemeCheck());
  EXPECT_EQ(w::straightCheck().checked(), 0);
  EXPECT_EQ(w::schemeCheck().checked(), 0);
}

TEST_F(SchemeSearchWindow, WaveSearchPutsOneIntoTheCycleAndLeavesItWhenUnticked) {
  // Ticking the wave box turns the 5 into 1 and resets the counter. A 5 typed afterwards survives
  // the untick, and the counter stays at 300.
  ui::headless::type(w::cycleEdit(), "5");
  globals().searchSeedCounter = 300;
  ui::headless::tick(w::waveCheck());
  EXPECT_EQ(w::cycleEdit().text(), Text("1"));
  EXPECT_EQ(globals().searchSeedCounter.load(), 0);
  ui::headless::type(w::cycleEdit(), "5");
  globals().searchSeedCounter = 300;
  ui::headless::tick(w::waveCheck());
  EXPECT_EQ(w::cycleEdit().text(), Text("5"));
  EXPECT_EQ(globals().searchSeedCounter.load(), 300);
}

TEST_F(SchemeSearchWindow, ClearingEmptiesTheConditionsAndTheTicksButKeepsTheResults) {
  // Builds conditions loose enough for the search to return at least two result rows.
  fillConditions();
  ui::headless::tick(w::straightCheck());
  ui::headless::type(w::straightEdit(), "1,2,4");
  ui::headless::tick(w::waveCheck());
  ui::headless::selectItem(w::codeCountCombo(), 6);
  ui::headless::selectItem(w::comparisonCombo(), 0);
  ui::headless::type(w::profitEdit(), "-100000");
  ui::headless::selectItem(w::comparisonCombo(), 2);
  ui::headless::type(w::waveFirstEdit(), "1");
  ui::headless::type(w::waveSecondEdit(), "1");
  search();
  const auto rows = resultRows();
  ASSERT_GE(rows.size(), 2u);
  const ui::Control grid = w::resultGrid();
  // Ticks the choice column of rows 1 and 2. The clear must untick them but keep the rows.
  ui::headless::clickCell(grid, 1, 6);
  ui::headless::clickCell(grid, 2, 6);
  ASSERT_EQ(grid.cellChecked(2, 6), 1);
  // The counter after the search; the clear must leave it as it is.
  const int counter = globals().searchSeedCounter.load();

  ui::headless::click(w::clearButton());
  for (ui::Control box : {w::profitCheck(), w::straightCheck(), w::schemeCheck(), w::waveCheck()}) {
    EXPECT_EQ(box.checked(), 0);
  }
  for (ui::Control box : {w::periodsEdit(), w::cycleEdit(), w::waveFirstEdit(), w::waveSecondEdit(), w::profitEdit(),
                          w::straightEdit(), w::unitCostEdit(), w::unitPrizeEdit()}) {
    EXPECT_TRUE(box.text().empty());
  }
  EXPECT_EQ(w::comparisonCombo().selectedIndex(), 2);
  EXPECT_EQ(w::schemeCombo().selectedIndex(), -1);
  EXPECT_EQ(w::codeCountCombo().selectedIndex(), 0);
  EXPECT_EQ(grid.cellChecked(1, 6), 0);
  EXPECT_EQ(grid.cellChecked(2, 6), 0);
  // The rows, one stored seed per row, and the counter all survive the clear.
  EXPECT_EQ(resultRows(), rows);
  EXPECT_EQ(globals().searchResultSeeds.count(), static_cast<int>(rows.size()));
  EXPECT_EQ(globals().searchSeedCounter.load(), counter);
  // The kept rows still hand their seeds over.
  ui::headless::doubleClickCell(grid, 1, 1);
  EXPECT_EQ(page(tab).schemeCombo.itemText(1), "搜索方案1"_gbk);
  EXPECT_EQ(globals().schemeSeeds[tab], "8888\r\n" + globals().searchResultSeeds[1] + "\r\n");
}

}  // namespace
