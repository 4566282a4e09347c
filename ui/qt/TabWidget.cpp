/*
 * Lays out, paints and hit-tests the strip of a tab control. layoutTabStrip places visible tabs
 * left to right from x = 2, each at y = 2 and 28 pixels high, with widths from the caption's byte
 * count. apply() copies the tabs, colours and font from the control state and lays the strip out
 * again with that font, so painting and clicks use the same rectangles. A click on another tab
 * posts SelectTab instead of switching locally; the current tab changes only when the model sends
 * a new state.
 */
#include "ui/qt/TabWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "ui/qt/Look.h"

namespace ui::view {

namespace {
constexpr int kStripLeft = 2;
constexpr int kTextInset = 4;
const QColor kBorder(0x9C, 0xB0, 0xCC);
}  // namespace

TabStrip layoutTabStrip(const std::vector<model::TabState>& tabs, int currentTab, const QFont& font) {
  (void)currentTab;
  const QFontMetrics fm(font);
  TabStrip strip;
  int x = kStripLeft;
  for (const model::TabState& tab : tabs) {
    if (tab.hidden) {
      // A hidden tab keeps its slot, with an empty rectangle and 0, so indices into the strip stay
      // equal to tab indices, and it takes no width.
      strip.tabs.emplace_back();
      strip.textRight.push_back(0);
      continue;
    }
    const QString caption = qs(tab.caption);
    // Glyph extent without the trailing blanks, which are room, not text.
    const int glyphs = fm.horizontalAdvance(QString(caption).remove(QRegularExpression(QStringLiteral("\\s+$"))));
    const int bytes = static_cast<int>(tab.caption.size());
    // A 4-byte caption whose glyphs measure 20 pixels gets max(7 * 4 + 9, 20 + 8) = 37 pixels;
    // only glyphs wider than 29 pixels make it wider.
    const int width = std::max(7 * bytes + 9, fm.horizontalAdvance(caption) + 2 * kTextInset);
    strip.tabs.emplace_back(x, 2, width, TabStrip::kHeight - 2);
    // textRight uses the trimmed extent, so for "ab  " it ends right after "b".
    strip.textRight.push_back(x + kTextInset + glyphs);
    x += width;
  }
  return strip;
}

namespace {

class TabWidget : public QWidget, public ControlView {
 public:
  TabWidget(QWidget* parent, ControlRef ref) : QWidget(parent), ref_(ref) {}
  QWidget* widget() override { return this; }
  void apply(const model::ControlState& s) override {
    tabs_ = s.tabs;
    current_ = s.currentTab;
    page_ = modelColor(s.backColor);
    text_ = modelColor(s.textColor);
    setFont(modelFont(s.fontName, s.fontHeight, s.bold));
    strip_ = layoutTabStrip(tabs_, current_, font());
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // An invalid colour means the default: a white page and black text.
    const QColor page = page_.isValid() ? page_ : QColor(Qt::white);
    // The page area starts at y = 29, the last row of the tabs, so its top border runs under the
    // strip.
    const QRect pages(0, TabStrip::kHeight - 1, width(), height() - TabStrip::kHeight + 1);
    p.fillRect(pages, page);
    p.setPen(kBorder);
    p.drawRect(pages.adjusted(0, 0, -1, -1));
    p.setPen(text_.isValid() ? text_ : QColor(Qt::black));
    for (std::size_t i = 0; i < tabs_.size() && i < strip_.tabs.size(); ++i) {
      QRect r = strip_.tabs[i];
      if (r.isEmpty()) continue;
      const bool current = static_cast<int>(i) == current_;
      // The current tab, normally rows 2 to 29, grows to rows 0 to 30 and its fill covers the
      // page's top border at y = 29, so it opens onto its page.
      if (current) r.adjust(0, -2, 0, 1);
      p.fillRect(r, current ? page : QColor(0xF0, 0xF2, 0xF6));
      p.setPen(kBorder);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.drawLine(r.topRight(), r.bottomRight());
      p.setPen(text_.isValid() ? text_ : QColor(Qt::black));
      // The full caption is drawn, trailing blanks included, from 4 pixels inside the tab's left
      // edge.
      p.drawText(r.adjusted(kTextInset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, qs(tabs_[i].caption));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Every press is accepted, even one that is not a left click, so none reaches the parent
    // widget.
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    for (std::size_t i = 0; i < strip_.tabs.size(); ++i) {
      // A click on the tab that is already current posts nothing.
      if (!strip_.tabs[i].contains(e->position().toPoint()) || static_cast<int>(i) == current_) continue;
      model::Action a;
      a.type = model::ActionType::SelectTab;
      a.target = ref_;
      a.index = static_cast<int>(i);
      model::post(a);
      return;
    }
  }

 private:
  ControlRef ref_;
  std::vector<model::TabState> tabs_;
  int current_ = -1;
  QColor page_, text_;
  TabStrip strip_;
};

}  // namespace

ControlView* makeTabView(QWidget* parent, ControlRef ref) { return new TabWidget(parent, ref); }

}  // namespace ui::view
