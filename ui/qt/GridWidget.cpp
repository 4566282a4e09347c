/*
 * Draws a model grid in a scroll area and turns clicks, double clicks, typing and cell edits into
 * actions. GridGeometry maps cells to viewport rectangles and back. Fixed rows and columns stay in
 * place, while the others move with the scroll bars: the vertical bar counts rows and the
 * horizontal bar counts pixels. Merged ranges are looked up in the grid's merges. GridWidget keeps
 * the grid copied in apply() and paints it in four clipped regions. It can open a frameless line
 * editor over a cell, which posts EditCell on commit only when the text changed. CellTextFit
 * elides lines that do not fit and keeps the results.
 */
#include "ui/qt/GridWidget.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <limits>

#include "ui/qt/Look.h"

namespace ui::view {

using model::CellRange;
using model::GridState;

namespace {
int rowCountOf(const GridState& g) { return static_cast<int>(g.rows.size()); }
// Fixed counts are clamped to the grid's size, so an oversized fixed count cannot index past the
// rows or columns.
int fixedRowsOf(const GridState& g) { return std::clamp(g.fixedRows, 0, rowCountOf(g)); }
int fixedColumnsOf(const GridState& g) { return std::clamp(g.fixedColumns, 0, g.columns); }
// A height of at least 1 keeps the divisions in cellAt and visibleRows from dividing by zero.
int rowHeightOf(const GridState& g) { return std::max(g.rowHeight, 1); }
int widthOf(const GridState& g, int column) {
  // A negative width becomes 0, which hides the column. A column with no entry in columnWidths is
  // 64 px wide.
  return column < static_cast<int>(g.columnWidths.size()) ? std::max(g.columnWidths[static_cast<std::size_t>(column)], 0) : 64;
}
}  // namespace

// columnLeft_ holds each column's left edge before scrolling. Example: widths 50, 80 and 60 with
// one fixed column give left edges 0, 50 and 130, fixedWidth_ 50 and scrolledWidth_ 140.
GridGeometry::GridGeometry(const GridState& grid, int firstRow, int xOffset) : grid_(grid), firstRow_(firstRow), xOffset_(xOffset) {
  const int fixedColumns = fixedColumnsOf(grid);
  int x = 0;
  for (int c = 0; c < grid.columns; ++c) {
    columnLeft_.push_back(x);
    x += widthOf(grid, c);
    if (c + 1 == fixedColumns) fixedWidth_ = x;
  }
  scrolledWidth_ = x - fixedWidth_;
  fixedHeight_ = fixedRowsOf(grid) * rowHeightOf(grid);
}

QRect GridGeometry::cellRect(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCountOf(grid_) || column >= grid_.columns) return QRect();
  const int width = widthOf(grid_, column);
  // Zero-width (hidden) columns and cells outside the grid give an empty rect, which callers skip.
  if (width == 0) return QRect();
  const int rh = rowHeightOf(grid_);
  const int x = columnLeft_[static_cast<std::size_t>(column)] - (column >= fixedColumnsOf(grid_) ? xOffset_ : 0);
  // Scrolled rows start below the fixed rows, counted from firstRow_. Example: one fixed row, row
  // height 20 and firstRow_ 5 put row 7 at y = 20 + 2·20 = 60. Rows above firstRow_ get negative
  // y.
  const int y = row < fixedRowsOf(grid_) ? row * rh : fixedHeight_ + (row - firstRow_) * rh;
  return QRect(x, y, width, rh);
}

CellRange GridGeometry::spanOf(int row, int column) const {
  // The first merge that contains the cell is used. A cell outside every merge is its own 1×1
  // range.
  for (const CellRange& m : grid_.merges) {
    if (row >= m.row1 && row <= m.row2 && column >= m.column1 && column <= m.column2) return m;
  }
  return CellRange{row, column, row, column};
}

QRect GridGeometry::spanRect(const CellRange& span) const {
  QRect united;
  for (int c = span.column1; c <= span.column2; ++c) {
    const QRect top = cellRect(span.row1, c);
    const QRect bottom = cellRect(span.row2, c);
    // The top and bottom cells of each column are united. Empty rects of hidden columns leave the
    // union unchanged.
    united = united.united(top).united(bottom);
  }
  return united;
}

std::pair<int, int> GridGeometry::cellAt(QPoint point) const {
  const int rh = rowHeightOf(grid_);
  if (point.x() < 0 || point.y() < 0) return {-1, -1};
  // Example: row height 20, fixed height 20 and firstRow_ 5 put y 65 in row 5 + 45/20 = 7.
  int row = point.y() < fixedHeight_ ? point.y() / rh : firstRow_ + (point.y() - fixedHeight_) / rh;
  if (row >= rowCountOf(grid_)) return {-1, -1};
  for (int c = 0; c < grid_.columns; ++c) {
    const QRect r = cellRect(row, c);
    if (r.isEmpty() || point.x() < r.left() || point.x() > r.right()) continue;
    // Scrolled columns that have slid left under the fixed area are hidden there, so a point in
    // that area only matches a fixed column.
    if (c >= fixedColumnsOf(grid_) && point.x() < fixedWidth_) continue;  // under the fixed columns
    const CellRange span = spanOf(row, c);
    // The top-left of a merged range is returned, so a click anywhere on a merge addresses the
    // same cell.
    return {span.row1, span.column1};
  }
  return {-1, -1};
}

namespace {

const QColor kFixedBack(0xF0, 0xF0, 0xF0);
const QColor kLine(0xD0, 0xD4, 0xDA);
const QColor kFixedLine(0xA0, 0xA0, 0xA0);
const QColor kCurrent(0x20, 0x60, 0xC0);
constexpr int kTextInset = 3;  // each side of a cell's text

QRect textArea(const QRect& cell) { return cell.adjusted(kTextInset, 0, -kTextInset, 0); }

Qt::Alignment horizontalAlignment(int modelAlignment) {
  return modelAlignment == 1 ? Qt::AlignRight : modelAlignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A cell's text as drawn in its text area: a line that does not fit is cut and ends in "…",
// so a cut figure never passes for a whole one. A line may run into the margins as long as
// all of it stays in the cell (a left-aligned line into the right margin, a centred one into
// both): such lines always showed whole and still do, where they always were.
// Measuring a line shapes it, which costs a third of drawing it, and a grid paints the same
// texts over and over (each model change, each scroll step): the lines as drawn are kept.
class CellTextFit {
 public:
  QString operator()(const QString& text, const QFont& font, const QFontMetrics& metrics, const QRect& cell, Qt::Alignment alignment) {
    // Example: a 100 px wide, left-aligned cell allows a 97 px line to show whole, while a 98 px
    // line is cut to at most 94 px. A centred cell allows the full 100.
    const Room room{cell.width() - (alignment.testFlag(Qt::AlignHCenter) ? 0 : kTextInset), textArea(cell).width()};
    if (!text.contains(QLatin1Char('\n'))) return line(text, font, metrics, room);
    QStringList lines = text.split(QLatin1Char('\n'));
    // Each line of a multi-line text is fitted on its own.
    for (QString& l : lines) l = line(l, font, metrics, room);
    return lines.join(QLatin1Char('\n'));
  }

 private:
  struct Room {
    int whole;  // the widest line shown whole
    int cut;    // how wide a cut line may be
    bool operator==(const Room&) const = default;
  };
  struct Key {
    QFont font;
    QString text;
    Room room;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.font, key.text, key.room.whole, key.room.cut); }
  };
  static constexpr qsizetype kMostKept = 4096;  // several screens of cells

  QString line(const QString& text, const QFont& font, const QFontMetrics& metrics, Room room) {
    Key key{font, text, room};
    if (const auto kept = lines_.constFind(key); kept != lines_.cend()) return *kept;
    QString shown = text;
    if (metrics.horizontalAdvance(text) > room.whole) {
      shown = metrics.elidedText(text, Qt::ElideRight, room.cut);
      if (shown.isEmpty()) shown = QString(QChar(0x2026));  // no room even for "…": it shows clipped
    }
    // When the cache is full it is emptied at once rather than trimmed, which caps it at kMostKept
    // entries.
    if (lines_.size() >= kMostKept) lines_.clear();
    lines_.insert(std::move(key), shown);
    return shown;
  }

  QHash<Key, QString> lines_;
};

class GridWidget : public QAbstractScrollArea, public ControlView {
 public:
  GridWidget(QWidget* parent, ControlRef ref) : QAbstractScrollArea(parent), ref_(ref) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole viewport before drawing, so Qt does not need to clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Any scroll commits an open editor, because its cell moves away from under it.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
  }
  QWidget* widget() override { return this; }

  void apply(const model::ControlState& s) override {
    grid_ = s.grid;
    font_ = modelFont(s.fontName, s.fontHeight, s.bold);
    text_ = modelColor(s.textColor);
    // The scroll ranges are updated before bringIntoView, so they already reflect the new rows and
    // widths.
    updateScrollBars();
    // The view scrolls to the current cell only when the model bumps scrollSerial, so an ordinary
    // apply keeps the user's scroll position.
    if (grid_.scrollSerial != scrollSerial_) {
      scrollSerial_ = grid_.scrollSerial;
      bringIntoView(grid_.currentRow, grid_.currentColumn);
    }
    viewport()->update();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(viewport());
    const QRect all = viewport()->rect();
    const QColor outside = modelColor(grid_.gridBackColor);
    p.fillRect(all, outside.isValid() ? outside : QColor(Qt::white));
    const GridGeometry geo = geometry();
    const int fixedRows = fixedRowsOf(grid_);
    const int fixedColumns = fixedColumnsOf(grid_);
    // Painting goes one row past the last whole visible row, so a partly visible bottom row is
    // drawn too. The result is clamped to the last row.
    const int lastRow = std::min(rowCountOf(grid_) - 1, firstRow() + visibleRows());
    const QRect scrolledArea(geo.fixedWidth(), geo.fixedHeight(), all.width(), all.height());
    const QRect fixedRowArea(geo.fixedWidth(), 0, all.width(), geo.fixedHeight());
    const QRect fixedColumnArea(0, geo.fixedHeight(), geo.fixedWidth(), all.height());
    const QRect corner(0, 0, geo.fixedWidth(), geo.fixedHeight());
    struct Region {
      QRect clip;
      int row1, row2, column1, column2;
    };
    // Each region is clipped to its own area, so scrolled cells that slide under the fixed rows or
    // columns are hidden there. A region with no fixed rows or columns has an empty clip and is
    // skipped.
    const Region regions[] = {
        {scrolledArea, firstRow(), lastRow, fixedColumns, grid_.columns - 1},
        {fixedRowArea, 0, fixedRows - 1, fixedColumns, grid_.columns - 1},
        {fixedColumnArea, firstRow(), lastRow, 0, fixedColumns - 1},
        {corner, 0, fixedRows - 1, 0, fixedColumns - 1},
    };
    for (const Region& region : regions) {
      if (region.clip.isEmpty()) continue;
      p.setClipRect(region.clip);
      std::vector<CellRange> spans;
      for (int r = region.row1; r <= region.row2; ++r) {
        for (int c = region.column1; c <= region.column2; ++c) {
          const CellRange span = geo.spanOf(r, c);
          if (span.row1 == span.row2 && span.column1 == span.column2) {
            paintCell(p, r, c, geo.cellRect(r, c));
          } else if (std::find(spans.begin(), spans.end(), span) == spans.end()) {
            spans.push_back(span);
          }
        }
      }
      for (const CellRange& span : spans) paintCell(p, span.row1, span.column1, geo.spanRect(span));
    }
    p.setClipping(false);
    // The current-cell frame is drawn only for cells in the scrolled area, and its clip keeps it
    // off the fixed rows and columns.
    if (grid_.currentRow >= fixedRows && grid_.currentColumn >= fixedColumns) {
      const QRect r = geo.spanRect(geo.spanOf(grid_.currentRow, grid_.currentColumn));
      if (!r.isEmpty()) {
        p.setClipRect(scrolledArea);
        p.setPen(QPen(kCurrent, 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
      }
    }
  }

  void mousePressEvent(QMouseEvent* e) override {
    // An open edit is committed before the new click is posted, so the actions arrive in that
    // order.
    commitEditor();
    setFocus();
    if (e->button() != Qt::LeftButton) return;
    const auto [row, column] = geometry().cellAt(e->position().toPoint());
    if (row >= 0) postCell(model::ActionType::ClickCell, row, column);
  }

  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    const auto [row, column] = geometry().cellAt(e->position().toPoint());
    if (row < 0) return;
    postCell(model::ActionType::DoubleClickCell, row, column);
    // A double click opens the editor with the cell's existing text.
    if (editable(row, column)) openEditor(row, column, std::nullopt);
  }

  // Escape leaves the cell as it was.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == editor_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      // Restoring the original text makes the commit post nothing.
      editor_->setText(editOriginal_);
      commitEditor();
      return true;
    }
    return QAbstractScrollArea::eventFilter(watched, e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    const int row = grid_.currentRow, column = grid_.currentColumn;
    const bool startsEdit = e->key() == Qt::Key_F2 || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString typed = e->text();
    // F2, Return and Enter open the editor with the cell's text. A printable key opens it with
    // just that key's text, replacing the old contents. Any other key goes to the scroll area.
    if (editable(row, column) && (startsEdit || (!typed.isEmpty() && typed.at(0).isPrint()))) {
      openEditor(row, column, startsEdit ? std::nullopt : std::optional<QString>(typed));
      return;
    }
    QAbstractScrollArea::keyPressEvent(e);
  }

  bool viewportEvent(QEvent* e) override {
    // Tool tips are handled here and reported as handled, so the scroll area shows no tip of its
    // own.
    if (e->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(e);
    showCellTip(*static_cast<QHelpEvent*>(e));
    return true;
  }

 private:
  // The vertical scroll value counts scrolled rows, so adding the fixed rows gives an index into
  // grid_.rows.
  int firstRow() const { return fixedRowsOf(grid_) + verticalScrollBar()->value(); }
  int visibleRows() const {
    // Example: a 200 px viewport with one fixed row of height 20 leaves 180 px, which is 9 rows.
    // The result is never below 1.
    const int free = viewport()->height() - fixedRowsOf(grid_) * rowHeightOf(grid_);
    return std::max(1, free / rowHeightOf(grid_));
  }
  GridGeometry geometry() const { return GridGeometry(grid_, firstRow(), horizontalScrollBar()->value()); }

  // Scroll bars shown or hidden here, at once: Qt's "as needed" waits for the event loop,
  // and a screenshot taken right after a change would show stale bars.
  void updateScrollBars() {
    // The bars are worked out twice, because showing one bar shrinks the viewport. A vertical bar
    // that appears can narrow the viewport enough to need a horizontal bar, and the second pass
    // uses the new size.
    for (int pass = 0; pass < 2; ++pass) {
      const int scrolledRows = std::max(0, rowCountOf(grid_) - fixedRowsOf(grid_));
      const int visible = visibleRows();
      const int verticalRange = std::max(0, scrolledRows - visible);
      verticalScrollBar()->setRange(0, verticalRange);
      // The vertical bar steps in rows and pages by the visible rows. The horizontal bar works in
      // pixels with a 20 px step.
      verticalScrollBar()->setPageStep(visible);
      verticalScrollBar()->setSingleStep(1);
      const GridGeometry geo = geometry();
      const int room = std::max(0, viewport()->width() - geo.fixedWidth());
      const int horizontalRange = std::max(0, geo.scrolledWidth() - room);
      horizontalScrollBar()->setRange(0, horizontalRange);
      horizontalScrollBar()->setPageStep(std::max(1, room));
      horizontalScrollBar()->setSingleStep(20);
      setVerticalScrollBarPolicy(verticalRange > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      setHorizontalScrollBarPolicy(horizontalRange > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
  }

  void bringIntoView(int row, int column) {
    if (row >= fixedRowsOf(grid_) && row < rowCountOf(grid_)) {
      const int index = row - fixedRowsOf(grid_);
      QScrollBar* v = verticalScrollBar();
      // The view scrolls as little as possible. Example: 9 visible rows, value 0 and scrolled
      // index 12 set the value to 12 − 9 + 1 = 4, which makes the row the last one visible.
      if (index < v->value()) v->setValue(index);
      else if (index >= v->value() + visibleRows()) v->setValue(index - visibleRows() + 1);
    }
    if (column >= fixedColumnsOf(grid_) && column < grid_.columns) {
      // With no horizontal offset the rect gives unscrolled x, so left is measured in the same
      // pixels as the scroll bar's value. A negative row is raised to 0 because only the x and
      // width are used.
      const GridGeometry geo(grid_, firstRow(), 0);
      const QRect r = geo.cellRect(std::max(row, 0), column);
      QScrollBar* h = horizontalScrollBar();
      const int room = viewport()->width() - geo.fixedWidth();
      const int left = r.left() - geo.fixedWidth();
      if (left < h->value()) h->setValue(left);
      else if (left + r.width() > h->value() + room) h->setValue(left + r.width() - room);
    }
  }

  const model::Cell* cell(int row, int column) const {
    if (row < 0 || row >= rowCountOf(grid_) || column < 0) return nullptr;
    const model::Row& cells = *grid_.rows[static_cast<std::size_t>(row)];
    // A row may hold fewer cells than the grid has columns. A missing cell gives nullptr.
    return column < static_cast<int>(cells.size()) ? &cells[static_cast<std::size_t>(column)] : nullptr;
  }

  bool checkColumn(int column) const {
    return column >= 0 && column < static_cast<int>(grid_.checkColumns.size()) && grid_.checkColumns[static_cast<std::size_t>(column)];
  }

  // A cell is editable only if it exists, is not read-only, lies outside the fixed rows and
  // columns, is not a check column and is visible.
  bool editable(int row, int column) const {
    const model::Cell* c = cell(row, column);
    return c && !c->style.readOnly && row >= fixedRowsOf(grid_) && column >= fixedColumnsOf(grid_) &&
           !checkColumn(column) && widthOf(grid_, column) > 0;
  }

  bool showsCheckBox(int row, int column) const {
    return checkColumn(column) && row >= fixedRowsOf(grid_) && column >= fixedColumnsOf(grid_);
  }

  QFont fontOf(const model::Cell& c) const {
    // A height of 0 or less, an empty name and a bold value below 0 each mean "inherit". If any
    // field is set, a new font is built with the unset ones taken from font_.
    if (c.style.fontHeight <= 0 && c.style.fontName.empty() && c.style.bold < 0) return font_;
    return modelFont(c.style.fontName, c.style.fontHeight > 0 ? c.style.fontHeight : font_.pixelSize(),
                     c.style.bold >= 0 ? c.style.bold == 1 : font_.bold());
  }

  // The pointer resting on a cell whose text is cut shows the whole text.
  void showCellTip(const QHelpEvent& e) {
    const GridGeometry geo = geometry();
    const auto [row, column] = geo.cellAt(e.pos());
    const model::Cell* c = cell(row, column);
    if (c && !c->text.empty() && !showsCheckBox(row, column)) {
      const QRect r = geo.spanRect(geo.spanOf(row, column));
      const QString whole = qsLines(c->text);
      const QFont font = fontOf(*c);
      const Qt::Alignment alignment = horizontalAlignment(c->style.alignment);
      // The tip uses the same CellTextFit as painting, so it appears exactly when the drawn text
      // was cut. Text that looks like rich text is converted so the tip shows it literally.
      if (!r.isEmpty() && fitText_(whole, font, QFontMetrics(font, viewport()), r, alignment) != whole) {
        QToolTip::showText(e.globalPos(), Qt::mightBeRichText(whole) ? Qt::convertFromPlainText(whole) : whole, viewport(), r);
        return;
      }
    }
    QToolTip::hideText();
  }

  void paintCell(QPainter& p, int row, int column, const QRect& r) {
    if (r.isEmpty()) return;
    // A cell missing from a short row is painted as a blank cell, so its background and lines
    // still show.
    static const model::Cell blank;
    const model::Cell* found = cell(row, column);
    const model::Cell& c = found ? *found : blank;
    const bool fixed = row < fixedRowsOf(grid_) || column < fixedColumnsOf(grid_);
    QColor back = modelColor(c.style.backColor);
    // The background falls back from the cell's style, to the grid's fixed or cell colour, to a
    // built-in colour.
    if (!back.isValid()) back = modelColor(fixed ? grid_.fixedBackColor : grid_.cellBackColor);
    if (!back.isValid()) back = fixed ? kFixedBack : QColor(Qt::white);
    p.fillRect(r, back);
    p.setPen(fixed ? kFixedLine : kLine);
    // Each cell draws only its right and bottom lines. Its neighbours supply its left and top
    // lines.
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (showsCheckBox(row, column)) {
      // The check box is 13 px square and centred in the cell.
      const QRect box(r.center().x() - 6, r.center().y() - 6, 13, 13);
      p.setPen(QColor(0x60, 0x60, 0x60));
      p.setBrush(Qt::white);
      p.drawRect(box.adjusted(0, 0, -1, -1));
      p.setBrush(Qt::NoBrush);
      if (c.checked) {
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
        p.drawPolyline(QPolygon({box.topLeft() + QPoint(3, 6), box.topLeft() + QPoint(5, 9), box.topLeft() + QPoint(10, 3)}));
      }
      return;
    }
    if (c.text.empty()) return;
    const QFont font = fontOf(c);
    p.setFont(font);
    QColor text = modelColor(c.style.textColor);
    if (!text.isValid()) text = text_.isValid() ? text_ : QColor(Qt::black);
    p.setPen(text);
    const Qt::Alignment alignment = horizontalAlignment(c.style.alignment);
    p.save();
    // The clip keeps text that runs into the margins inside the cell. save and restore drop the
    // clip before the next cell.
    p.setClipRect(r, Qt::IntersectClip);
    p.drawText(textArea(r), alignment | Qt::AlignVCenter, fitText_(qsLines(c.text), font, p.fontMetrics(), r, alignment));
    p.restore();
  }

  void postCell(model::ActionType type, int row, int column, const Text& text = Text()) {
    model::Action a;
    a.type = type;
    a.target = ref_;
    a.row = row;
    a.column = column;
    a.text = text;
    model::post(a);
  }

  void openEditor(int row, int column, std::optional<QString> typed) {
    commitEditor();
    bringIntoView(row, column);
    // Opening the editor can scroll, so the rect is taken after bringIntoView.
    const QRect r = geometry().spanRect(geometry().spanOf(row, column));
    const model::Cell* c = cell(row, column);
    if (r.isEmpty() || !c) return;
    editRow_ = row;
    editColumn_ = column;
    editOriginal_ = qs(c->text);
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    editor_->setMaxLength(std::numeric_limits<int>::max());  // a cell's text shows, and comes back, whole
    // The editor uses the grid's font, not the cell's own font.
    editor_->setFont(font_);
    editor_->setGeometry(r.adjusted(1, 1, -1, -1));
    editor_->setText(typed ? *typed : editOriginal_);
    // editingFinished fires on Return and when focus is lost, so both of these commit the edit.
    connect(editor_, &QLineEdit::editingFinished, this, [this] { commitEditor(); });
    editor_->installEventFilter(this);
    editor_->show();
    editor_->setFocus();
  }

  void commitEditor() {
    if (!editor_) return;
    QPointer<QLineEdit> editor = editor_;
    // editor_ is cleared before anything else, so a commit triggered again while the editor hides
    // or loses focus returns at once.
    editor_ = nullptr;
    const QString text = editor->text();
    // Nothing is posted when the text is unchanged. Changed text is converted with gbk before it
    // is posted.
    if (text != editOriginal_) postCell(model::ActionType::EditCell, editRow_, editColumn_, gbk(text));
    editor->hide();
    // The editor is deleted later, not at once, because this can run inside the editor's own
    // signal or event filter.
    editor->deleteLater();
    setFocus();
  }

  void scrolled() {
    commitEditor();
    viewport()->update();
  }

  ControlRef ref_;
  GridState grid_;
  QFont font_;
  QColor text_;
  std::uint64_t scrollSerial_ = 0;
  QPointer<QLineEdit> editor_;
  int editRow_ = -1, editColumn_ = -1;
  QString editOriginal_;
  CellTextFit fitText_;
};

}  // namespace

ControlView* makeGridView(QWidget* parent, ControlRef ref) { return new GridWidget(parent, ref); }

}  // namespace ui::view
