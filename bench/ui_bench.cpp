// Toolkit model operations on a 500-row grid, as the poll worker and the trend builders
// make them.
#include <benchmark/benchmark.h>

#include "ui/Headless.h"
#include "ui/Ui.h"

namespace {

// Each benchmark starts on a fresh headless window whose 500 × 6 grid is already filled with one
// five-character text.
ui::Control grid500() {
  ui::headless::reset();
  ui::WindowLayout l;
  l.title = "bench";
  ui::ControlSpec g;
  g.name = "g";
  g.kind = ui::Kind::Grid;
  g.rows = 500;
  g.columns = 6;
  l.controls.push_back(g);
  ui::Control grid = ui::controlByName(ui::loadWindow(l), "g");
  for (int r = 0; r < 500; ++r) {
    for (int c = 0; c < 6; ++c) grid.setCellText(r, c, "12345");
  }
  return grid;
}

void SetCellText(benchmark::State& state) {
  ui::Control grid = grid500();
  const Text text("01234");
  int row = 0;
  for (auto _ : state) {
    grid.setCellText(row, 3, text);
    // Wraps from 499 back to 0, so the timed writes cycle through existing rows.
    row = row == 499 ? 0 : row + 1;
  }
}
BENCHMARK(SetCellText);

void CellValue(benchmark::State& state) {
  ui::Control grid = grid500();
  int row = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(grid.cellValue(row, 3));
    row = row == 499 ? 0 : row + 1;
  }
}
BENCHMARK(CellValue);

void InsertRowAtOne(benchmark::State& state) {
  ui::Control grid = grid500();
  const Text text("20240101001");
  int inserted = 0;
  for (auto _ : state) {
    grid.insertRow(1, text);
    // Every 500 inserts, with timing paused, the row count is set back to 500, so each insert
    // meets a grid of 500 to 999 rows.
    if (++inserted == 500) {
      state.PauseTiming();
      grid.setRowCount(500);
      inserted = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(InsertRowAtOne);

}  // namespace
