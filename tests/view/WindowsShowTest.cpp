// Every window opens under the Qt view and shows: its screenshot has the window's size
// and more than one colour. A new window is one line in kWindows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "direct_plan/DirectPlanWindow.h"
#include "plan/PlanTabButtons.h"
#include "plan/PlanTabPages.h"
#include "platform/Pictures.h"
#include "tests/ui/Fixtures.h"
#include "tests/view/ViewHost.h"
#include "ui/Ui.h"

namespace {

struct ShownWindow {
  const char* file;  // screenshot name
  const ui::WindowLayout& (*layout)();
  bool plain = false;  // nothing on it but its background
  void (*prepare)(ui::Control window) = nullptr;  // brings the window into a state worth seeing
};

// MainWindow with a 千百个直 tab whose plan was started from two draws.
void showStartedPlanTab(ui::Control window) {
  allocateGlobals();
  Globals& g = globals();
  g.uiLock = std::make_unique<Lock>();
  g.historyNumbers = {"90465", "38271"};
  g.historyPeriods = {"P0058", "P0059"};
  g.latestNumbers = "38271";
  g.latestPeriod = "P0059";
  const ui::Control tabs = ui::controlByName(window, "高级选择夹1");
  openPlay(tabs, "千百个直"_gbk, "3-8-d");
  showCurrentPlanTab(tabs);
  startTabPlan(1);
}

const ShownWindow kWindows[] = {
    {"fixture-every-kind", fixture::everyKindWindow},
    {"splash", splashWindowLayout, true},
    {"main", mainWindowLayout},
    {"direct-plan", directPlanWindowLayout},
    {"main-plan-tab", mainWindowLayout, false, showStartedPlanTab},
};

// The designed window alone: its handlers need the program's data, which a look does not.
ui::WindowLayout withoutHandlers(const ui::WindowLayout& layout) {
  ui::WindowLayout copy = layout;
  copy.on = {};
  for (ui::ControlSpec& c : copy.controls) c.on = {};
  return copy;
}

struct Shot {
  std::string path;
  int width = 0, height = 0;
  bool plain = false;
  bool saved = false;
};

std::set<std::uint32_t> coloursOf(const Picture& p) {
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < p.rgba.size() && colours.size() < 2; i += 4) {
    colours.insert(p.rgba[i] | p.rgba[i + 1] << 8 | p.rgba[i + 2] << 16);
  }
  return colours;
}

TEST(WindowsShow, EveryWindowShowsAtItsSize) {
  const std::filesystem::path dir = VX_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  std::vector<Shot> shots;
  viewHost().run([&] {
    for (const ShownWindow& w : kWindows) {
      const ui::WindowLayout layout = withoutHandlers(w.layout());
      ui::loadStartupWindow(layout);
      ui::Control window = ui::findWindow(layout.title);
      if (w.prepare) w.prepare(window);
      Shot shot{(dir / (std::string(w.file) + ".png")).string(), layout.width, layout.height, w.plain};
      shot.saved = ui::model::viewHost()->screenshot(window.ref(), shot.path);
      shots.push_back(shot);
      window.destroy();
      ui::model::waitUntilIdle();
    }
    return 0;
  });
  ASSERT_EQ(shots.size(), std::size(kWindows));
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.path);
    ASSERT_TRUE(shot.saved);
    std::ifstream in(shot.path, std::ios::binary);
    const Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<Picture> picture = decodePng(png);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, shot.width);
    EXPECT_EQ(picture->height, shot.height);
    EXPECT_EQ(coloursOf(*picture).size(), shot.plain ? 1u : 2u) << "blank or not";
  }
}

}  // namespace
