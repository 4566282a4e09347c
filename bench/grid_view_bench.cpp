// Painting a history grid in the Qt view: only the rows in view are drawn, so the cost stays
// the same however many rows the grid holds. Figures too wide for their columns are drawn cut,
// which must cost no more than figures that fit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ui/Headless.h"
#include "ui/Model.h"
#include "ui/qt/GridWidget.h"

namespace {

constexpr int kWidth = 235;
constexpr int kHeight = 353;

QApplication& application() {
  static int argc = 1;
  static char name[] = "grid_view_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// Loads one window holding the grid g into a fresh toolkit and gives the grid's control.
ui::Control loadedGrid(ui::ControlSpec g) {
  ui::headless::reset();
  ui::WindowLayout l;
  l.title = "bench";
  g.name = std::string("g");  // assigning the literal itself trips a false -Wrestrict in GCC 12
  g.kind = ui::Kind::Grid;
  l.controls.push_back(std::move(g));
  return ui::controlByName(ui::loadWindow(l), "g");
}

// A grid shaped like a combined-plan history grid: one fixed column, every second block of
// six rows coloured.
ui::Control historyGrid(int rows) {
  ui::ControlSpec g;
  g.width = kWidth;
  g.height = kHeight;
  g.rows = rows;
  g.columns = 1;
  g.fixedRows = 0;
  g.fixedColumns = 1;
  g.columnWidths = {210};
  g.rowHeight = 28;
  ui::Control grid = loadedGrid(std::move(g));
  for (int r = 0; r < rows; ++r) {
    grid.setCellText(r, 0, "124-126期 前三 012345679 中"_gbk);
    if (r % 12 == 6) grid.setCellColor(r, 0, r + 5, 0, rgbColor(196, 255, 255));
  }
  return grid;
}

void paint(benchmark::State& state, const ui::Control& grid, int width, int height) {
  QWidget parent;
  parent.resize(width, height);
  std::unique_ptr<ui::view::ControlView> view(ui::view::makeGridView(&parent, grid.ref()));
  view->widget()->setGeometry(0, 0, width, height);
  view->apply(*ui::model::snapshotControl(grid.ref()));
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    view->widget()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}

void PaintHistoryGrid(benchmark::State& state) {
  application();
  paint(state, historyGrid(static_cast<int>(state.range(0))), kWidth, kHeight);
}
BENCHMARK(PaintHistoryGrid)->Arg(12)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A bet table's columns of 60 pixels with figures of up to ten digits (range(0) = 1), or
// with figures that fit (0).
void PaintBetTable(benchmark::State& state) {
  application();
  constexpr int width = 552, height = 363, columns = 7;
  ui::ControlSpec g;
  g.width = width;
  g.height = height;
  g.rows = 100;
  g.columns = columns;
  g.columnWidths = {40, 60, 60, 60, 60, 60, 60};
  ui::Control grid = loadedGrid(std::move(g));
  const long long scale = state.range(0) == 1 ? 100000 : 1;
  for (int r = 1; r < 100; ++r) {
    for (int c = 0; c < columns; ++c) grid.setCellText(r, c, fromUtf8(std::to_string((r * 131 + c * 17) * scale)));
  }
  paint(state, grid, width, height);
}
BENCHMARK(PaintBetTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
