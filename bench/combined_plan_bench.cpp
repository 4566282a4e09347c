// The combined plan's per-draw update as the draw-poll worker runs it under uiLock: four
// started groups whose histories hold 1,000 lines each, every history grid rebuilt.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Globals.h"
#include "combined_plan/CombinedPlanWindow.h"
#include "ui/Headless.h"

namespace {

// A history text of `lines` result lines shaped like the group's own.
Text historyLines(int lines, const Text& label, const Text& plan) {
  TextBuilder out;
  for (int i = 0; i < lines; ++i) {
    // Lines are joined with CRLF and the text has no trailing separator.
    if (i > 0) out.append("\r\n");
    out.append("124-126期"_gbk).append(' ').append(label).append(' ').append(plan);
    // The last line always takes " 等开". Earlier lines with i % 3 == 0 take " 挂" and the rest take
    // " 中". For example, 4 lines give 挂, 中, 中, 等开.
    out.append(i + 1 == lines ? " 等开"_gbk : (i % 3 == 0 ? " 挂"_gbk : " 中"_gbk));
  }
  return out.take();
}

void fillHistories(List<Text>& histories, int linesPerGroup, const Text& label, const Text& plan) {
  // The List is indexed from 1 to count().
  for (int k = 1; k <= histories.count(); ++k) {
    // linesPerGroup is spread over the entries. Each entry gets the quotient, and the first
    // (linesPerGroup % count) entries get one line more. For example, 1000 lines over 3 entries
    // give 334, 333 and 333.
    histories[k] = historyLines(linesPerGroup / histories.count() + (k <= linesPerGroup % histories.count() ? 1 : 0),
                                label, plan);
  }
}

void UpdateCombinedPlans(benchmark::State& state) {
  const int linesPerGroup = static_cast<int>(state.range(0));
  ui::headless::reset();
  allocateGlobals();
  Globals& g = globals();
  // The lock must exist before the window opens and before the timed loop takes it.
  g.uiLock = std::make_unique<Lock>();
  const char* draws[] = {"00000", "01010", "02020", "03030", "04040", "05050", "09182"};
  int period = 117;
  for (const char* d : draws) {
    g.historyNumbers.append(Text::fromBytes(std::string(d)));
    // The seven draws get periods P0117 to P0123, which leaves period at 124 for the loop.
    g.historyPeriods.append(Text("P0") + toText(period++));
  }
  g.latestNumbers = g.historyNumbers.last();
  g.latestPeriod = g.historyPeriods.last();
  openCombinedPlanWindow();
  // Pumping lets the window finish loading before any update is timed.
  ui::headless::pump();

  const char* next[] = {"18200", "88888", "08800", "13579", "24680", "97531"};
  int drawIndex = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The histories are refilled outside the timing, so every timed update starts from the set
    // sizes, whatever the previous update did to them.
    fillHistories(g.positionGroupHistory, linesPerGroup, "个"_gbk, "0123456");
    fillHistories(g.oddEvenGroupHistory, linesPerGroup, "个"_gbk, "单 大"_gbk);
    fillHistories(g.killGroupHistory, linesPerGroup, "前三"_gbk, "万杀5,千杀6,百杀7"_gbk);
    fillHistories(g.nineDigitGroupHistory, linesPerGroup, "前三"_gbk, "012345679");
    // The next draw cycles through six numbers. The period wraps at 1000, so period 1124 becomes
    // P0124.
    g.latestNumbers = Text::fromBytes(std::string(next[drawIndex++ % 6]));
    g.latestPeriod = Text("P0") + toText(period++ % 1000);
    g.historyNumbers.append(g.latestNumbers);
    g.historyPeriods.append(g.latestPeriod);
    state.ResumeTiming();

    // Only the update is timed, and it runs under uiLock as the worker runs it. The hold ends with
    // the iteration body.
    LockHold hold(*g.uiLock);
    updateCombinedPlans();
  }
  state.SetLabel(std::to_string(linesPerGroup) + " lines per group");
}
BENCHMARK(UpdateCombinedPlans)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
