// Painting a history grid in the Qt view: only the rows in view are drawn, so the cost stays
// the same however many rows the grid holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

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

// A grid shaped like a combined-plan history grid: one fixed column, every second block of
// six rows coloured.
ui::Control historyGrid(int rows) {
  ui::headless::reset();
  ui::WindowLayout l;
  l.title = "bench";
  ui::ControlSpec g;
  g.name = "g";
  g.kind = ui::Kind::Grid;
  g.width = kWidth;
  g.height = kHeight;
  g.rows = rows;
  g.columns = 1;
  g.fixedRows = 0;
  g.fixedColumns = 1;
  g.columnWidths = {210};
  g.rowHeight = 28;
  l.controls.push_back(g);
  ui::Control grid = ui::controlByName(ui::loadWindow(l), "g");
  for (int r = 0; r < rows; ++r) {
    grid.setCellText(r, 0, "124-126期 前三 012345679 中"_gbk);
    if (r % 12 == 6) grid.setCellColor(r, 0, r + 5, 0, rgbColor(196, 255, 255));
  }
  return grid;
}

void PaintHistoryGrid(benchmark::State& state) {
  application();
  const ui::Control grid = historyGrid(static_cast<int>(state.range(0)));
  QWidget parent;
  parent.resize(kWidth, kHeight);
  std::unique_ptr<ui::view::ControlView> view(ui::view::makeGridView(&parent, grid.ref()));
  view->widget()->setGeometry(0, 0, kWidth, kHeight);
  view->apply(*ui::model::snapshotControl(grid.ref()));
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    view->widget()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(PaintHistoryGrid)->Arg(12)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
