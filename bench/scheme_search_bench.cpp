// One scheme search as "开始搜索" runs it: 1000 seeds over a 10,000-draw history with a
// four-position play, beside the plain text search the tests check it against.

#include <benchmark/benchmark.h>

#include <atomic>

#include "GeneratedHistory.h"
#include "betting/SchemeSearch.h"
#include "tests/scheme_search/SearchReference.h"
#include "tests/scheme_search/StraightSearch.h"

namespace {

constexpr int kDraws = 10000;

// Every draw the history allows, a straight list, and every trial kept, so that the sort
// has the most to do.
ReferenceCondition referenceCondition() {
  ReferenceCondition r;
  r.periods = toText(kDraws - 2);
  r.codeCountIndex = 4;
  r.cycle = "3";
  r.comparatorIndex = 2;
  r.profitTarget = "-1000000000";
  r.straightOn = true;
  r.straightMultiples = "1,2,4";
  r.unitCost = "2";
  r.unitPrize = "1950";
  r.playCode = "4-2-d";
  return r;
}

SearchCondition searchCondition() { return straightSearch(kDraws - 2, 4, 2, -1000000000); }

// From the copy of the history to the sorted results, as the search thread runs it.
// Argument: worker threads, 0 for every core.
void BM_SchemeSearch(benchmark::State& state) {
  const List<Text> history = generatedHistory(kDraws);
  const SearchCondition c = searchCondition();
  std::atomic<int> counter{0};
  for (auto _ : state) {
    counter = 0;
    const PlayDigitHistory draws = playDigitHistory(history, c.a, c.b);
    benchmark::DoNotOptimize(searchSchemes(c, draws, takeSearchSeeds(counter), static_cast<int>(state.range(0))));
  }
}
BENCHMARK(BM_SchemeSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainTextSearch(benchmark::State& state) {
  const List<Text> history = generatedHistory(kDraws);
  const ReferenceCondition r = referenceCondition();
  for (auto _ : state) {
    int counter = 0;
    benchmark::DoNotOptimize(referenceSearch(r, history, counter));
  }
}
BENCHMARK(BM_PlainTextSearch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
