// The bet calculator's table, 30 periods with the window's default amounts, per mode.
#include <benchmark/benchmark.h>

#include "betting/BetCalculator.h"

namespace {

void BM_BetTable30Rows(benchmark::State& state) {
  // The registered arguments 1 to 5 are cast straight to BetMode, so each of the five runs times
  // the table for one mode value.
  const auto mode = static_cast<BetMode>(state.range(0));
  BetInputs in;
  in.betAmount = 2;
  in.prize = 1950;
  in.betCount = 500;
  in.periods = 30;
  in.profitTarget = 10;
  in.rateTarget = 10;
  in.profitStep = 10;
  in.startMultiple = 10;
  in.multipleStep = 10;
  // Thirty entries, one per period, made of the same six multiples repeated five times.
  in.freeMultiples = "1,2,5,10,21,45,1,2,5,10,21,45,1,2,5,10,21,45,1,2,5,10,21,45,1,2,5,10,21,45";
  std::size_t rows = 0;
  for (auto _ : state) {
    const BetTable table = computeBetTable(mode, in);
    // Only the last iteration's row count reaches the counter. It is the same every pass because
    // the inputs never change.
    rows = table.rows.size();
    benchmark::DoNotOptimize(table);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BetTable30Rows)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
