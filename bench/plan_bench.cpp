// The plan engine as the scheme search drives it, and the digit order over a long history.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "direct_plan/DirectPlanEngine.h"
#include "plan/DigitOrder.h"
#include "plan/PlanEngine.h"

namespace {

// maxDigit below 9 keeps some differences out, so the digit order scans the whole history.
List<Text> generatedHistory(int draws, int maxDigit = 9) {
  List<Text> history;
  std::uint32_t state = 12345;
  for (int i = 0; i < draws; ++i) {
    std::string draw;
    for (int k = 0; k < 5; ++k) {
      state = state * 1664525u + 1013904223u;
      draw.push_back(static_cast<char>('0' + (state >> 16) % static_cast<std::uint32_t>(maxDigit + 1)));
    }
    history.append(Text::fromBytes(std::move(draw)));
  }
  return history;
}

// One pass of a seed over the history: the plan from the two draws before each draw, and its hit test.
void BM_PlanAndHitOverHistory(benchmark::State& state) {
  const List<Text> history = generatedHistory(10000);
  const Text table = seedTable("8888");
  const int a = static_cast<int>(state.range(0));
  const int b = 1;
  for (auto _ : state) {
    int hits = 0;
    PlayDigitBuffer older;
    PlayDigitBuffer newer;
    PlayDigitBuffer tested;
    PlanMasks plan;
    for (int i = 3; i <= history.count(); ++i) {
      playDigitsInto(history[i - 2].bytes(), a, b, older);
      playDigitsInto(history[i - 1].bytes(), a, b, newer);
      generatePlanMasks(older.view(), newer.view(), table.bytes(), 5, plan);
      playDigitsInto(history[i].bytes(), a, b, tested);
      hits += isPlanHit(tested.view(), a, plan, false) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * (history.count() - 2));
}
BENCHMARK(BM_PlanAndHitOverHistory)->Arg(1)->Arg(3)->Arg(4);

// The text form the plan tabs use, for comparison.
void BM_GeneratePlanNumbersText(benchmark::State& state) {
  const Text table = seedTable("8888");
  for (auto _ : state) benchmark::DoNotOptimize(generatePlanNumbers("271", "465", table, 5));
}
BENCHMARK(BM_GeneratePlanNumbersText);

void BM_TabPlan(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(generateTabPlan(4, 1, "前四直选"_gbk, "8888", 9, 3, "90465", "38271", "059", 1));
  }
}
BENCHMARK(BM_TabPlan);

void BM_DigitOrderFromSpans(benchmark::State& state) {
  const List<Text> history = generatedHistory(10000, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(digitOrderFromSpans(history, history.last(), 7, 3));
}
// 9: every difference occurs within the newest draws; 8: the scan reads all 10,000 draws.
BENCHMARK(BM_DigitOrderFromSpans)->Arg(9)->Arg(8);

void BM_ComputeDirectPlan(benchmark::State& state) {
  const List<Text> history = generatedHistory(10000);
  for (auto _ : state) benchmark::DoNotOptimize(computeDirectPlan(history, history.last(), 3, 1, 3));
}
BENCHMARK(BM_ComputeDirectPlan);

}  // namespace
