// A latest-draw file as the data server might send it, polled with either separator while
// plan tabs and the tool windows are open: a new period becomes exactly one new draw that
// every open view takes in; anything else changes nothing.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "FuzzProgram.h"
#include "app/Globals.h"
#include "app/ToolWindows.h"
#include "draw/DrawFiles.h"
#include "draw/DrawPollWorker.h"
#include "draw/DrawSeparator.h"
#include "plan/PlanTabRecord.h"
#include "plan/PlayCode.h"
#include "ui/Headless.h"

namespace {

void openViews(FuzzProgram& program) {
  const ui::Control tabs = program.control("高级选择夹1");
  // One tab of each position count: the plan engine meets the new draw's text in every shape.
  for (const int button : {1, 6, 16, 26}) {
    ui::headless::selectTab(tabs, 0);
    ui::headless::click(program.control(toUtf8(planButtons()[button].formName)));
    ui::headless::click(planTabControls(tabs.currentTab()).startPlanButton);
  }
  ui::headless::selectTab(tabs, 0);
  for (const ToolButton& tool : toolButtons()) {
    if (tool.open) ui::headless::click(program.control(tool.name));
  }
}

void pollOnce(FuzzProgram& program, int lottery, const Text& latest) {
  const Globals& g = globals();
  const int draws = g.historyNumbers.count();
  const int rows = program.control("高级表格1").rowCount();
  const Text seen = g.lastSeenPeriod;
  const std::optional<Draw> draw = parseLatestDrawFile(latest, drawSeparator(lottery));
  pollLatestDraw();
  if (!draw || draw->period == seen) {
    fuzzCheck(g.historyNumbers.count() == draws && g.lastSeenPeriod == seen, "no new period, no draw");
    return;
  }
  fuzzCheck(g.historyNumbers.count() == draws + 1 && g.historyPeriods.count() == draws + 1, "one draw more");
  fuzzCheck(g.latestNumbers == draw->numbers && g.lastSeenPeriod == draw->period, "the new draw is the latest");
  fuzzCheck(program.control("高级表格1").rowCount() == rows + 1, "one grid row more");
  fuzzCheck(program.control("标签9").caption() == "45", "the countdown restarts");
}

}  // namespace

// A fresh program now and then: plan tabs grow a row with every draw they score.
constexpr int kInputsPerProgram = 500;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string kHistory[] = {"http://fuzz.invalid/h1", "http://fuzz.invalid/h2", "http://fuzz.invalid/h3"};
  static const std::string kLatest = "http://fuzz.invalid/latest";
  // Never destroyed at exit: the toolkit it lives in may be gone by then.
  static FuzzProgram* program = nullptr;
  static int inputs = 0;
  if (!program || ++inputs % kInputsPerProgram == 0) {
    delete program;
    std::map<std::string, Bytes> files = {
        {FuzzProgram::startupUrl("qvxmc3.txt"), "one,two,three"},
        {FuzzProgram::startupUrl("qvxlssj3.txt"), kHistory[0] + "\r\n" + kHistory[1] + "\r\n" + kHistory[2]},
        {FuzzProgram::startupUrl("qvxzxsj3.txt"), kLatest + "\r\n" + kLatest + "\r\n" + kLatest},
    };
    for (const int lottery : {1, 2, 3}) {
      const Text separator = drawSeparator(lottery);
      files[kHistory[lottery - 1]] = Bytes(("P0058" + separator + "90465\r\nP0059" + separator + "38271\r\n").bytes());
    }
    program = new FuzzProgram(files);
    program->start();
    program->switchTo(1);
    openViews(*program);
  }
  const Bytes body(reinterpret_cast<const char*>(data), size);
  program->put(kLatest, body);
  for (const int lottery : {1, 3}) {
    // The switch brings the history back to its two draws, so each input meets the same one.
    program->switchTo(lottery - 1);
    fuzzCheck(globals().currentLottery == lottery, "the lottery loads");
    // Twice: the same text again is no new draw.
    pollOnce(*program, lottery, toText(body));
    pollOnce(*program, lottery, toText(body));
  }
  return 0;
}
