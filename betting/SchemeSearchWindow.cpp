/*
 * Runs the scheme-search window on the window thread. The created and closing handlers mark the
 * window open or shut and advance the generation under uiLock. startSchemeSearch checks the boxes,
 * copies them once into a SchemeSearchJob and hands it to the search thread, whose finish later
 * adds rows through appendSchemeResultRow. The grid's result rows and g.searchResultSeeds grow
 * together, so grid row n holds seed n of the list, and applySearchedScheme relies on that to pass
 * a double-clicked seed to the current plan tab. Most condition boxes start the program-wide seed
 * counter again at 0 when they change.
 */
#include "betting/SchemeSearchWindow.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "app/Globals.h"
#include "betting/BetSchemeStore.h"
#include "betting/SchemeSearchServices.h"
#include "betting/SchemeSearchThread.h"
#include "plan/PlanTabRecord.h"
#include "plan/PlayCode.h"
#include "plan/TabPlanWriter.h"

namespace {

// Kept from creation on: the search thread reaches the controls by it.
std::atomic<std::uint64_t> windowId{0};

// Every role accessor below goes through this name lookup in the window held by windowId; once the
// window is destroyed, the id and so each control it yields are stale.
ui::Control control(std::string_view name) { return ui::controlByName(schemeSearchWindow(), name); }

struct ResultColumn {
  const char* header;  // UTF-8
  int width;
};
// Column 0 holds each row's ordinal, columns 1 to 5 the trialCells values in their order, and
// column 6 the pick box; the headers are converted from UTF-8 when the grid is headed.
constexpr std::array<ResultColumn, 7> kResultColumns{{{"序号", 90},
                                                      {"盈亏额", 120},
                                                      {"历史最大盈利", 120},
                                                      {"历史最大亏损", 120},
                                                      {"总共中出", 90},
                                                      {"总共挂出", 90},
                                                      {"选择", 60}}};
constexpr int kPickColumn = 6;  // the user's own ticks; nothing reads them
constexpr int kCheckBoxColumnType = 5;

bool empty(ui::Control box) { return box.text().empty(); }

void refuse(const char* messageUtf8) { ui::messageBox(fromUtf8(messageUtf8)); }

// The values the start checked, read once: the thread never reads the window's boxes.
SearchCondition readSearchCondition(const Text& playCode) {
  namespace w = scheme_search_window;
  SearchCondition c;
  c.periods = toInteger(w::periodsEdit().text());
  // The combo lists 1 to 9 codes in order, so index 0 gives codeCount 1 and index 8 gives 9.
  c.codeCount = w::codeCountCombo().selectedIndex() + 1;
  c.cycle = toInteger(w::cycleEdit().text());
  // Indexes 0, 1 and 2 map to Equal, AtMost and AtLeast; with no selection (-1) the comparison
  // becomes None.
  c.comparison = static_cast<ProfitComparison>(w::comparisonCombo().selectedIndex() + 1);
  c.profitTarget = toNumber(w::profitEdit().text());
  c.straightOn = w::straightCheck().checked() == 1;
  c.straightMultiples = w::straightEdit().text();
  c.schemeOn = w::schemeCheck().checked() == 1;
  c.unitCost = toNumber(w::unitCostEdit().text());
  c.unitPrize = toNumber(w::unitPrizeEdit().text());
  // The served tab's play code is parsed once here, and its a, b and kind fields go straight into
  // the condition.
  const PlayCodeFields code = parsePlayCode(playCode);
  c.a = code.a;
  c.b = code.b;
  c.scoringKind = code.kind;
  return c;
}

// Plan tabs count from 1, so an index of 0 or one beyond the current tab count means the served
// tab no longer exists.
bool servesOpenTab(int tab) { return tab >= 1 && tab <= planTabCount(); }

}  // namespace

ui::Control schemeSearchWindow() { return ui::Control(ui::ControlRef{windowId.load()}); }

void loadSchemeSearchWindow() { ui::loadWindow(schemeSearchWindowLayout()); }

void onSchemeSearchWindowCreated() {
  ui::Control self = ui::eventSource().window();
  // When the event's window does not exist, the window is found by its layout title instead; the
  // id is stored first so that the control lookups below resolve.
  windowId = (self.exists() ? self : ui::findWindow(schemeSearchWindowLayout().title)).ref().id;
  Globals& g = globals();
  {
    LockHold hold(*g.uiLock);
    g.schemeSearchOpen = 1;
    // The generation advances together with the open flag under uiLock, so a search begun in an
    // earlier opening fails finishSchemeSearch's generation check and shows nothing here.
    ++g.schemeSearchGeneration;
  }
  headSchemeResultGrid(scheme_search_window::resultGrid());
  ui::Control schemes = scheme_search_window::schemeCombo();
  for (const Text& name : listBetSchemeNames()) schemes.addItem(name);
}

void onSchemeSearchWindowDestroyed() {
  Globals& g = globals();
  // A search still running shows nothing here any more, nor in a later opening.
  LockHold hold(*g.uiLock);
  g.schemeSearchOpen = 0;
  ++g.schemeSearchGeneration;
  g.schemeSearchBusy = 0;
  // Only the stop flag is set: waiting for the thread here would hold uiLock while
  // finishSchemeSearch waits for that same lock.
  abandonSchemeSearch();
}

void headSchemeResultGrid(ui::Control grid) {
  grid.clear();
  const int back = rgbColor(238, 243, 251);
  grid.setCellBackColor(back);
  grid.setFixedBackColor(back);
  grid.setGridBackColor(back);
  // A single row, the header, is left, so any earlier results are dropped.
  grid.setRowCount(1);
  for (int column = 0; column < static_cast<int>(kResultColumns.size()); ++column) {
    grid.setCellText(0, column, fromUtf8(kResultColumns[column].header));
    grid.setColumnWidth(column, kResultColumns[column].width);
  }
  grid.setColumnType(kPickColumn, kCheckBoxColumnType);
  grid.setAlignment(0, 0, 0, grid.columnCount() - 1, 2);
}

void appendSchemeResultRow(ui::Control grid, const SchemeTrial& trial) {
  // Each new row's caption is the row count before the insert, which is the row's own index: with
  // only the header present, the first result goes in at row 1 and is captioned 1.
  grid.insertRow(grid.rowCount(), toText(grid.rowCount()));
  const int row = grid.rowCount() - 1;
  const std::vector<Text> cells = trialCells(trial);
  // cells[0] goes to column 1, so the five values fill columns 1 to 5 and leave column 0 and the
  // pick column alone.
  for (std::size_t i = 0; i < cells.size(); ++i) grid.setCellText(row, static_cast<int>(i) + 1, cells[i]);
}

void showSchemeSearchBusy(bool busy) {
  namespace w = scheme_search_window;
  ui::Control start = w::startButton();
  // The start button is disabled as well as hidden, so no click can start a second search while
  // one is busy.
  start.setEnabled(!busy);
  start.setCaption(busy ? "搜索中"_gbk : "开始搜索"_gbk);
  start.setVisible(!busy);
  w::busyMark().setVisible(busy);
  w::busyPicture().setVisible(busy);
}

void startSchemeSearch() {
  namespace w = scheme_search_window;
  Globals& g = globals();
  if (g.schemeSearchBusy.load() != 0) return;  // the start button is hidden meanwhile

  int draws = 0;
  int tab = 0;
  Text playCode;
  {
    // Only the draw count, the current tab and its play code are copied under the lock; the boxes
    // are read and every message box shown after the lock is released.
    LockHold hold(*g.uiLock);
    draws = g.historyNumbers.count();
    tab = g.currentPlanTabIndex;
    if (servesOpenTab(tab)) playCode = g.playCode[tab];
  }
  // Two draws must come before the first simulated one: with 50 draws, 48 periods pass and 49 are
  // refused.
  if (toInteger(w::periodsEdit().text()) > draws - 2) {
    return refuse("搜索期数大于已有开奖数据，请重新设置搜索期数");
  }
  if (empty(w::unitCostEdit()) || empty(w::unitPrizeEdit())) {
    return refuse("请先设置好单注成本或单注奖金条件后再搜索");
  }
  if (w::profitCheck().checked() == 1 && (w::comparisonCombo().selectedIndex() < 0 || empty(w::profitEdit()))) {
    return refuse("请先设置好历史最大连对条件后再搜索");
  }
  if (w::straightCheck().checked() == 1 && empty(w::straightEdit())) {
    return refuse("请先设置好直线倍投后再搜索");
  }
  // The chosen scheme is read from storage here only to check it; the thread reads it again before
  // it runs.
  if (w::schemeCheck().checked() == 1 &&
      (w::schemeCombo().selectedIndex() < 0 || !readSchemeSteps(w::schemeCombo().text()))) {
    return refuse("请先设置好方案倍投后再搜索");
  }
  if (w::waveCheck().checked() == 1 && (empty(w::waveSecondEdit()) || empty(w::waveFirstEdit()))) {
    return refuse("请先设置好推波搜索条件后再搜索");
  }
  // The tab whose button opened the search has been closed since: there is no play to search.
  if (!servesOpenTab(tab)) return refuse("请先在计划页点击方案搜索筛选后再搜索");

  // From here on the search is accepted; the condition is copied once, so edits made while it runs
  // do not reach the thread.
  SchemeSearchJob job;
  job.condition = readSearchCondition(playCode);
  job.schemeName = w::schemeCombo().text();
  {
    LockHold hold(*g.uiLock);
    // The old seeds are cleared and the generation taken under the same lock the thread's finish
    // takes, so the seed list and the freshly headed grid both start empty for this search.
    g.searchResultSeeds.clear();
    job.generation = g.schemeSearchGeneration;
  }
  headSchemeResultGrid(scheme_search_window::resultGrid());
  // Busy is set before the thread starts, so a second start click or a double-click on a result
  // returns at once.
  g.schemeSearchBusy = 1;
  showSchemeSearchBusy(true);
  // Above 99999 the counter goes back to 0 before the thread takes its seeds.
  if (g.searchSeedCounter.load() > 99999) g.searchSeedCounter = 0;
  startSchemeSearchThread(std::move(job));
}

void applySearchedScheme() {
  namespace w = scheme_search_window;
  Globals& g = globals();
  if (g.schemeSearchBusy.load() != 0) return;
  // Row 0 is the header and a negative row means no current row; neither has a seed.
  const int row = w::resultGrid().currentRow();
  if (row <= 0) return;
  // The cycle and code count come from this window's boxes as they are now, not from the search's
  // copied condition.
  const Text cycle = w::cycleEdit().text();
  const int codeCountIndex = w::codeCountCombo().selectedIndex();

  LockHold hold(*g.uiLock);
  const int tab = g.currentPlanTabIndex;
  // The tab closed since: the seed has nowhere to go.
  if (row > g.searchResultSeeds.count() || g.historyNumbers.count() < 2 || !servesOpenTab(tab)) return;
  const Text seed = g.searchResultSeeds[row];
  PlanTabControls page = planTabControls(tab);
  // The seed is appended to the tab's stored seeds as a CRLF-ended line, and a combo item numbered
  // with the old item count is added and selected: a combo with 3 items gets number 3 at index 3,
  // its new last item.
  g.schemeSeeds[tab] += seed + "\r\n";
  const int items = page.schemeCombo.itemCount();
  page.schemeCombo.addItem("搜索方案"_gbk + toText(items));
  page.schemeCombo.setSelectedIndex(items);
  page.cycleEdit.setText(cycle);
  page.codeCountCombo.setSelectedIndex(codeCountIndex);
  resetPlanGrid(tab);
  // The seed's plan is a new plan: its cycle counts from its own first draw.
  g.elapsedPeriods[tab] = 0;
  // codeCountIndex + 1 turns the combo index back into the 1-to-9 code count, as
  // readSearchCondition does.
  makeTabPlan(tab, seed, codeCountIndex + 1, toInteger(cycle));
}

void clearSearchConditions() {
  namespace w = scheme_search_window;
  for (ui::Control box : {w::profitCheck(), w::straightCheck(), w::schemeCheck(), w::waveCheck()}) box.setChecked(0);
  for (ui::Control box : {w::periodsEdit(), w::cycleEdit(), w::waveFirstEdit(), w::waveSecondEdit(), w::profitEdit(),
                          w::straightEdit(), w::unitCostEdit(), w::unitPrizeEdit()}) {
    box.setText(Text());
  }
  // Index 2 restores the layout's default comparison, >=; -1 leaves no scheme chosen, and 0 picks
  // one code.
  w::comparisonCombo().setSelectedIndex(2);
  w::schemeCombo().setSelectedIndex(-1);
  w::codeCountCombo().setSelectedIndex(0);
  ui::Control grid = w::resultGrid();
  // Only the pick ticks are cleared; the results and their seeds stay, so a row can still be
  // applied.
  for (int row = 1; row < grid.rowCount(); ++row) grid.setCellChecked(row, kPickColumn, 0);
}

void resetSearchSeed() {
  // A check box starts the seeds again only when it is ticked.
  const ui::Control source = ui::eventSource();
  // As a text-changed or item-selected handler it always resets the counter; as a click handler,
  // only a tick resets it, so unticking the profit box keeps the counter.
  if (source.kind() == ui::Kind::CheckBox && source.checked() != 1) return;
  globals().searchSeedCounter = 0;
}

void onWaveSearchTicked() {
  if (scheme_search_window::waveCheck().checked() != 1) return;
  scheme_search_window::cycleEdit().setText("1");
  globals().searchSeedCounter = 0;
}

void selectMultipleMode() {
  const ui::Control source = ui::eventSource();
  // Ticking one multiple box unticks the other, so at most one is on; unticking leaves both off
  // and the counter unchanged.
  if (source.checked() != 1) return;
  globals().searchSeedCounter = 0;
  const bool straight = source == scheme_search_window::straightCheck();
  (straight ? scheme_search_window::schemeCheck() : scheme_search_window::straightCheck()).setChecked(0);
}

void minimiseSchemeSearchWindow() { schemeSearchWindow().setPosition(2); }

void closeSchemeSearchWindow() { schemeSearchWindow().destroy(); }

namespace scheme_search_window {
// The names must match those given in the window layout.
ui::Control resultGrid() { return control("高级表格1"); }
ui::Control periodsEdit() { return control("编辑框1"); }
ui::Control codeCountCombo() { return control("组合框8"); }
ui::Control cycleEdit() { return control("编辑框3"); }
ui::Control profitCheck() { return control("选择框1"); }
ui::Control comparisonCombo() { return control("组合框1"); }
ui::Control profitEdit() { return control("编辑框6"); }
ui::Control waveCheck() { return control("选择框6"); }
ui::Control waveFirstEdit() { return control("编辑框2"); }
ui::Control waveSecondEdit() { return control("编辑框10"); }
ui::Control straightCheck() { return control("选择框2"); }
ui::Control straightEdit() { return control("编辑框4"); }
ui::Control schemeCheck() { return control("选择框3"); }
ui::Control schemeCombo() { return control("组合框2"); }
ui::Control unitCostEdit() { return control("编辑框5"); }
ui::Control unitPrizeEdit() { return control("编辑框7"); }
ui::Control clearButton() { return control("超级按钮3"); }
ui::Control startButton() { return control("超级按钮4"); }
ui::Control busyMark() { return control("透明标签1"); }
ui::Control busyPicture() { return control("图片框1"); }
}  // namespace scheme_search_window
