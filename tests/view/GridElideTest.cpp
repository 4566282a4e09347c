// A grid cell whose text is wider than its column shows that it is cut: the text ends in "…"
// where it stops, and the whole text shows as a tooltip over the cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/view/ViewHost.h"
#include "ui/Model.h"
#include "ui/qt/ControlWidgets.h"
#include "ui/qt/GridWidget.h"
#include "ui/qt/Look.h"

namespace {

constexpr int kColumnWidth = 60;
constexpr int kTextWidth = kColumnWidth - 6;  // a cut text keeps 3 pixels off each side
constexpr int kRowHeight = 24;

// A header row, then one row holding text in column 1 of three.
ui::model::ControlState oneCellGrid(const QString& text, int alignment, int rowHeight = kRowHeight, int columnWidth = kColumnWidth) {
  ui::model::ControlState s;
  s.kind = ui::Kind::Grid;
  s.width = 3 * columnWidth + 2;
  s.height = 2 * rowHeight + 2;
  ui::model::GridState& g = s.grid;
  g.columns = 3;
  g.fixedRows = 1;
  g.columnWidths = {columnWidth, columnWidth, columnWidth};
  g.rowHeight = rowHeight;
  ui::model::Row header(3), row(3);
  header[0].text = "a";
  header[1].text = "b";
  header[2].text = "c";
  row[1].text = ui::view::gbkLines(text);
  row[1].style.alignment = alignment;
  g.rows = {std::make_shared<const ui::model::Row>(header), std::make_shared<const ui::model::Row>(row)};
  return s;
}

struct ShownGrid {
  QWidget parent;
  std::unique_ptr<ui::view::ControlView> view;
  int columnWidth, rowHeight;

  explicit ShownGrid(const ui::model::ControlState& state) : columnWidth(state.grid.columnWidths[0]), rowHeight(state.grid.rowHeight) {
    parent.resize(state.width, state.height);
    view.reset(ui::view::makeGridView(&parent, ui::ControlRef{}));
    view->widget()->setGeometry(0, 0, state.width, state.height);
    view->apply(state);
  }
  QImage image() {
    QImage out(parent.size(), QImage::Format_ARGB32_Premultiplied);
    view->widget()->render(&out);
    return out;
  }
  QWidget* viewport() { return view->widget()->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")); }
  // The viewport's point in the middle of the body cell.
  QPoint cellCentre() const { return {columnWidth + columnWidth / 2, rowHeight + rowHeight / 2}; }

  // The tooltip the pointer resting at the viewport's point brings up, if any.
  std::optional<std::string> tipFor(QPoint at) {
    // Qt hides a tooltip only after a delay: put any earlier one away at once.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->inherits("QTipLabel")) w->hide();
    }
    QWidget* port = viewport();
    if (!port) return std::nullopt;
    QHelpEvent help(QEvent::ToolTip, at, port->mapToGlobal(at));
    QApplication::sendEvent(port, &help);
    if (!QToolTip::isVisible()) return std::nullopt;
    return QToolTip::text().toStdString();
  }
};

QFontMetrics metrics() { return QFontMetrics(ui::view::defaultFont()); }
QString elided(const QString& line, int width = kTextWidth) { return metrics().elidedText(line, Qt::ElideRight, width); }

struct Case {
  const char* what;
  QString text;
  QString shown;  // what the cell must look like it holds
  int alignment;
  int rowHeight = kRowHeight;
};

TEST(GridElide, TooWideTextIsDrawnCutWithAnEllipsisWhateverItsAlignment) {
  viewHost();  // fonts need the application
  const QString figure = QStringLiteral("131640000000");
  ASSERT_GT(metrics().horizontalAdvance(figure), kColumnWidth) << "the figure must not fit";
  const QString cut = elided(figure);
  ASSERT_TRUE(cut.endsWith(QChar(0x2026)));
  const std::vector<Case> cases = {
      {"left", figure, cut, 0},
      {"right", figure, cut, 1},
      {"centre", figure, cut, 2},
      {"default", figure, cut, -1},
      {"two lines, the first too wide", figure + QStringLiteral("\n12"), cut + QStringLiteral("\n12"), 1, 40},
      {"two lines, the second too wide", QStringLiteral("12\n") + figure, QStringLiteral("12\n") + cut, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShownGrid shown(oneCellGrid(c.text, c.alignment, c.rowHeight));
    ShownGrid expected(oneCellGrid(c.shown, c.alignment, c.rowHeight));
    EXPECT_TRUE(shown.image() == expected.image());
  }
}

// A line may run into the cell's margins as long as all of it stays in the cell: a left- or
// right-aligned line into the margin on its far side, a centred one into both. One pixel
// more and it is cut to the room between the margins.
TEST(GridElide, CutStartsWhereTheTextNoLongerFitsItsCell) {
  viewHost();
  struct Edge {
    const char* what;
    int alignment;
    int margins;  // the margins a whole line may use
  };
  for (const Edge& edge : {Edge{"left", 0, 3}, Edge{"right", 1, 3}, Edge{"centre", 2, 6}}) {
    for (const QString& text : {QStringLiteral("13164000"), QStringLiteral("累计投入"), QStringLiteral("12…")}) {
      SCOPED_TRACE(testing::Message() << edge.what << " " << text.toStdString());
      const int column = metrics().horizontalAdvance(text) + 6 - edge.margins;
      ShownGrid fits(oneCellGrid(text, edge.alignment, kRowHeight, column));
      ShownGrid over(oneCellGrid(text, edge.alignment, kRowHeight, column - 1));
      ShownGrid overCut(oneCellGrid(elided(text, column - 1 - 6), edge.alignment, kRowHeight, column - 1));
      EXPECT_EQ(fits.tipFor(fits.cellCentre()), std::nullopt) << "whole";
      EXPECT_EQ(over.tipFor(over.cellCentre()), text.toStdString());
      EXPECT_TRUE(over.image() == overCut.image());
    }
  }
}

// The pointer resting on a cut cell shows its whole text; on a whole text, an empty cell or
// past the columns, nothing.
TEST(GridElide, TooltipOverACutCellShowsTheWholeText) {
  viewHost();
  const QString text = QStringLiteral("1316400000\n12");
  ShownGrid cut(oneCellGrid(text, 1));
  ShownGrid whole(oneCellGrid(QStringLiteral("12"), 1));
  EXPECT_EQ(cut.tipFor(cut.cellCentre()), text.toStdString());
  EXPECT_EQ(cut.tipFor(cut.cellCentre() + QPoint(kColumnWidth, 0)), std::nullopt) << "the empty cell beside it";
  EXPECT_EQ(cut.tipFor(QPoint(kColumnWidth + 5, 5)), std::nullopt) << "the header above it";
  EXPECT_EQ(cut.tipFor(QPoint(kColumnWidth * 3 + 20, 5)), std::nullopt) << "past the last column";
  EXPECT_EQ(whole.tipFor(whole.cellCentre()), std::nullopt);

  // Merged with the column beside it, the cell has room for the figure.
  ui::model::ControlState merged = oneCellGrid(QStringLiteral("1316400000"), 1);
  merged.grid.merges.push_back({1, 1, 1, 2});
  ShownGrid wide(merged);
  EXPECT_EQ(wide.tipFor(wide.cellCentre()), std::nullopt);
}

// A tooltip shown over a cut cell goes away when the pointer rests on a cell shown whole.
TEST(GridElide, TooltipGoesWhenThePointerRestsOnAWholeText) {
  viewHost();
  ShownGrid cut(oneCellGrid(QStringLiteral("1316400000"), 0));
  ShownGrid whole(oneCellGrid(QStringLiteral("12"), 0));
  ASSERT_TRUE(cut.tipFor(cut.cellCentre()).has_value());
  QHelpEvent help(QEvent::ToolTip, whole.cellCentre(), whole.viewport()->mapToGlobal(whole.cellCentre()));
  QApplication::sendEvent(whole.viewport(), &help);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}

}  // namespace
