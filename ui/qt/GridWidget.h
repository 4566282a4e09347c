#pragma once
// The grid control drawn from the model's grid state: only the rows in view are painted,
// so a grid of thousands of rows that grows at row 1 costs no more than a small one.
// Fixed rows stay at the top and fixed columns at the left while the rest scrolls.

#include <QRect>
#include <vector>

#include "ui/Model.h"
#include "ui/qt/ControlWidgets.h"

namespace ui::view {

// Where cells lie in a grid's viewport, with the given scroll: the first scrolled row
// shown and the horizontal pixel offset of the scrolled columns.
class GridGeometry {
 public:
  GridGeometry(const model::GridState& grid, int firstRow, int xOffset);
  // The cell's rectangle (merged cells not taken into account); empty for a hidden column.
  QRect cellRect(int row, int column) const;
  // The merge a cell lies in, or the cell alone.
  model::CellRange spanOf(int row, int column) const;
  QRect spanRect(const model::CellRange& span) const;
  // The cell at a point, or {-1, -1}.
  std::pair<int, int> cellAt(QPoint point) const;
  int fixedWidth() const { return fixedWidth_; }
  int fixedHeight() const { return fixedHeight_; }
  int scrolledWidth() const { return scrolledWidth_; }

 private:
  const model::GridState& grid_;
  int firstRow_, xOffset_;
  int fixedWidth_ = 0, fixedHeight_ = 0, scrolledWidth_ = 0;
  std::vector<int> columnLeft_;  // before scrolling
};

ControlView* makeGridView(QWidget* parent, ControlRef ref);

}  // namespace ui::view
