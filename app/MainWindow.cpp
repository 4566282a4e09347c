/*
 * Runs MainWindow's life. On creation it records the window's id and closes the splash. It then
 * loads banners, lottery names and data addresses from startup files, shows the announcement,
 * creates the shared uiLock and starts the draw-poll worker. Closing destroys the plan tabs'
 * copied controls under that lock and ends the program. Every lookup by role goes through the
 * stored id, so it works only once onMainWindowCreated has stored it.
 */
#include "app/MainWindow.h"

#include <atomic>
#include <memory>

#include "app/Globals.h"
#include "app/SplashWindow.h"
#include "assets/Assets.h"
#include "draw/DataServerClient.h"
#include "draw/DrawPollWorker.h"
#include "platform/Clock.h"
#include "ui/ScriptDriver.h"

namespace {

// Where the marquee starts: one pixel past the right edge of its 777-pixel box.
constexpr int kMarqueeStartLeft = 778;

// Looks the name up inside the window whose id mainWindowId holds.
ui::Control control(std::string_view name) { return ui::controlByName(mainWindow(), name); }

std::atomic<bool> closing{false};
// Kept from creation on: while the window is closing it can no longer be found by title.
std::atomic<std::uint64_t> mainWindowId{0};

// Fetches each address listed one per CRLF-separated line, waiting a second between downloads,
// then shows the picture at bannerIndex if any arrived.
void fetchBannerPictures() {
  Globals& g = globals();
  for (const Text& url : splitText(fetchStartupFile("hftpdz.txt"), "\r\n")) {
    g.bannerPictures.append(fetchBytes(url));
    sleepMs(1000);
  }
  if (!g.bannerPictures.empty()) main_window::bannerBox().setPicture(g.bannerPictures[g.bannerIndex]);
}

void showAnnouncement() {
  const Text announcement = fetchStartupFile("ggxx.txt");
  ui::Control marquee = main_window::noticeMarquee();
  // Ten pixels per character less 25: a 40-character notice gets 375 pixels.
  marquee.setWidth(textLength(announcement) * 10 - 25);
  marquee.setLeft(kMarqueeStartLeft);
  marquee.setCaption(announcement);
}

}  // namespace

// Rebuilt from the stored id on each call; before creation that id is 0.
ui::Control mainWindow() { return ui::Control(ui::ControlRef{mainWindowId.load()}); }

void onMainWindowCreated() {
  Globals& g = globals();
  ui::Control self = ui::eventSource().window();
  // Stored first, because every main_window lookup below, such as bannerBox, resolves through this
  // id; when the event source has no window, the layout's title finds it.
  mainWindowId = (self.exists() ? self : ui::findWindow(mainWindowLayout().title)).ref().id;
  // Reset on creation, so closeMainWindow's exchange lets exactly one close through for this
  // window.
  closing = false;
  splashWindow().destroy();
  g.bannerIndex = 1;
  fetchBannerPictures();
  g.lotteryNames = splitText(fetchStartupFile("qvxmc3.txt"), ",");
  g.historyUrls = splitText(fetchStartupFile("qvxlssj3.txt"), "\r\n");
  g.latestUrls = splitText(fetchStartupFile("qvxzxsj3.txt"), "\r\n");
  ui::Control combo = main_window::lotteryCombo();
  for (const Text& name : g.lotteryNames) combo.addItem(name);
  showAnnouncement();
  // Made before the worker starts, and ui::setProgramLock receives the same shared object, so both
  // sides hold one Lock.
  g.uiLock = std::make_shared<Lock>();
  ui::setProgramLock(g.uiLock);
  startDrawPollWorker();
  for (int digit = 0; digit <= 9; ++digit) g.digitPictures.append(digitBall(digit));
}

void onMainWindowClosing() {
  // Closing through the window manager ends the program as the close button does.
  if (!closing.load()) closeMainWindow();
}

void closeMainWindow() {
  // exchange lets only the first caller through, whether it came from the close button or from
  // onMainWindowClosing.
  if (closing.exchange(true)) return;
  Globals& g = globals();
  if (g.uiLock) {
    LockHold hold(*g.uiLock);
    const int tabs = main_window::planTabControl().tabCount();
    // The fifteen controls inside a page go first, its panel last.
    List<ui::ControlRef>* const lists[] = {
        &g.planReportLabel, &g.copyNumbersButton, &g.spliceCallCheck, &g.betListBox, &g.planGrid,
        &g.searchFilterButton, &g.startPlanButton, &g.reverseCheck, &g.cycleEdit, &g.cycleCaption,
        &g.codeCountCombo, &g.codeCountCaption, &g.schemeCombo, &g.schemeCaption, &g.tabDivider, &g.tabPanel};
    // Tab 0 is the home tab and is skipped; for tabs 1 to tabs-1 each of the sixteen lists is read
    // at that tab's index, so each list needs an entry for every open plan tab.
    for (int i = 1; i <= tabs - 1; ++i) {
      for (List<ui::ControlRef>* list : lists) ui::Control((*list)[i]).destroy();
    }
  }
  // Reached with code 0 even when uiLock was never created.
  ui::endProgram(0);
}

void minimiseMainWindow() { mainWindow().setPosition(2); }

namespace main_window {
ui::Control noticeMarquee() { return control("标签15"); }
ui::Control countdownLabel() { return control("标签9"); }
ui::Control bannerBox() { return control("图片框1"); }
ui::Control historyGrid() { return control("高级表格1"); }
ui::Control latestPeriodLabel() { return control("标签7"); }
ui::Control digitBallBox(int position) {
  static constexpr std::string_view kBalls[] = {"图片框3", "图片框4", "图片框5", "图片框6", "图片框7"};
  // Positions 1 to 5 map onto the array from index 0: position 3 gives "图片框5".
  return control(kBalls[position - 1]);
}
ui::Control lotteryCombo() { return control("组合框3"); }
ui::Control lotterySwitchButton() { return control("超级按钮44"); }
ui::Control homeCover() { return control("透明标签1"); }
ui::Control planTabControl() { return control("高级选择夹1"); }
ui::Control closeTabButton() { return control("超级按钮34"); }
}  // namespace main_window
