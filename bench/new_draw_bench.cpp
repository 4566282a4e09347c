// One new draw as the draw-poll worker takes it, in the heaviest state a user can make: nine
// started plan tabs (the two four-position plays and seven three-position ones: only two
// play buttons cover four positions), every tool window open, the trend tables full. The
// poll's download is answered from memory, so the time is that of the update, which the
// worker makes holding uiLock: as long as a handler that needs the lock may have to wait.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "FuzzProgram.h"
#include "app/Globals.h"
#include "app/ToolWindows.h"
#include "draw/DrawPollWorker.h"
#include "plan/PlanTabRecord.h"
#include "plan/PlayCode.h"
#include "ui/Headless.h"

namespace {

constexpr const char* kHistoryUrl = "http://fuzz.invalid/history";
constexpr const char* kLatestUrl = "http://fuzz.invalid/latest";

Bytes drawLine(int draw) {
  char line[32];
  std::snprintf(line, sizeof line, "P%06dTavrino%05d", draw, (draw * 7919 + 13) % 100000);
  return line;
}

void NewDrawWithEveryWindowOpen(benchmark::State& state) {
  Bytes history;
  int draw = 1;
  for (; draw <= 1200; ++draw) history += drawLine(draw) + "\r\n";
  FuzzProgram program({
      {FuzzProgram::startupUrl("qvxmc3.txt"), "one"},
      {FuzzProgram::startupUrl("qvxlssj3.txt"), kHistoryUrl},
      {FuzzProgram::startupUrl("qvxzxsj3.txt"), kLatestUrl},
      {kHistoryUrl, history},
  });
  program.start();
  program.switchTo(0);

  const ui::Control tabs = program.control("高级选择夹1");
  int opened = 0;
  for (const int positions : {4, 3}) {
    for (const PlanButton& play : planButtons()) {
      if (opened == 9 || toInteger(leftText(play.playCode, 1)) != positions) continue;
      ui::headless::selectTab(tabs, 0);
      ui::headless::click(program.control(toUtf8(play.formName)));
      ui::headless::click(planTabControls(tabs.currentTab()).startPlanButton);
      ++opened;
    }
  }
  ui::headless::selectTab(tabs, 0);
  for (const ToolButton& tool : toolButtons()) {
    if (tool.open) ui::headless::click(program.control(tool.name));
  }
  Globals& g = globals();
  while (g.frontTrendReady.load() + g.middleTrendReady.load() + g.backTrendReady.load() < 3) {
    ui::headless::pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // The longest single update: the longest a handler could wait for uiLock.
  double longestMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    program.put(kLatestUrl, drawLine(draw++));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    pollLatestDraw();
    longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["longest_ms"] = longestMs;
  state.SetLabel(std::to_string(opened) + " started tabs, " + std::to_string(ui::openWindows().size()) + " windows");
}
BENCHMARK(NewDrawWithEveryWindowOpen)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
