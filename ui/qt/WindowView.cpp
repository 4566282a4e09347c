/*
 * Builds and updates one top-level Qt window and its controls' widgets from window snapshots.
 * apply() takes the first control state as the window itself, then creates, reparents and updates
 * child widgets keyed by control id, deletes those not in the snapshot, restacks children in the
 * snapshot's order and settles visibility, including tab pages. It then handles first show,
 * centring, minimising and activation. User actions on the window are posted to the model instead
 * of being applied locally, and stored versions and serials keep a repeated snapshot from redoing
 * work.
 */
#include "ui/qt/WindowView.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <unordered_set>

#include "ui/qt/Look.h"
#include "ui/qt/PictureFace.h"

namespace ui::view {

using model::ActionType;
using model::ControlState;

class WindowWidget : public QWidget {
 public:
  // The frameless style is fixed when the widget is built; it has only the minimise hint.
  WindowWidget(ControlRef ref, bool frameless)
      : QWidget(nullptr, frameless ? Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                                   : Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
        ref_(ref) {
    setWindowRefOf(this, ref);
    // The widget is deleted only by ~WindowView, never by Qt on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
  }

  void setBack(const QColor& back) {
    back_ = back;
    update();
  }
  // The model's position as last applied; 2 is the value apply() answers with showMinimized().
  int modelPosition = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), back_.isValid() ? back_ : palette().color(QPalette::Window));
  }
  // The window manager's close button is the window's own close: the model decides.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    postAction(ActionType::CloseWindow, ref_);
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // Comparing with modelPosition stops an echo: after apply() minimises for position 2, this
    // handler sees 2 and posts nothing.
    if (isMinimized() && modelPosition != 2) {
      postAction(ActionType::MinimiseWindow, ref_);
    } else if (!isMinimized() && modelPosition == 2) {
      postAction(ActionType::RestoreWindow, ref_);
    }
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    // Only moves made by the user or window manager are posted; move() calls from apply() are not
    // sent back.
    if (!e->spontaneous()) return;
    model::Action a;
    a.type = ActionType::MoveWindow;
    a.target = ref_;
    a.left = x();
    a.top = y();
    model::post(a);
  }
  void mousePressEvent(QMouseEvent* e) override { drag_.press(this, e); }
  void mouseMoveEvent(QMouseEvent* e) override { drag_.move(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { drag_.release(e); }

 private:
  ControlRef ref_;
  QColor back_;
  BandDrag drag_;
};

WindowView::WindowView(ControlRef window) : ref_(window) {}

// Qt deletes the child widgets with the window; a QPointer that is already null makes this a
// no-op.
WindowView::~WindowView() { delete top_.data(); }

QWidget* WindowView::topLevel() const { return top_.data(); }

QWidget* WindowView::widgetOf(ControlRef control) const {
  if (control == ref_) return top_.data();
  auto it = entries_.find(control.id);
  return it == entries_.end() ? nullptr : it->second.widget.data();
}

QWidget* WindowView::hostFor(ControlRef parent) const {
  if (parent == ref_) return top_.data();
  auto it = entries_.find(parent.id);
  // A parent that is unknown, or whose widget is gone, falls back to the top-level window.
  if (it == entries_.end() || !it->second.widget) return top_.data();
  return it->second.view->childHost();
}

void WindowView::applyWindow(const ControlState& w) {
  if (!top_) {
    // The first state creates the window at the model's position.
    top_ = new WindowWidget(ref_, w.drawsOwnTitleBand);
    top_->move(w.left, w.top);
    left_ = w.left;
    top_y_ = w.top;
    // A centring asked before the window was first shown still counts.
    centreSerial_ = w.centreSerial > 0 ? w.centreSerial - 1 : 0;
  }
  WindowWidget* top = top_.data();
  top->modelPosition = w.position;
  // Title, size, colours, font, icon and position are redone only when the window's version
  // changed.
  if (w.version != windowVersion_) {
    windowVersion_ = w.version;
    top->setWindowTitle(qs(w.caption));
    top->setFixedSize(std::max(w.width, 1), std::max(w.height, 1));
    top->setBack(modelColor(w.backColor));
    top->setFont(modelFont(w.fontName, w.fontHeight, w.bold));
    if (w.picture) {
      const QImage icon = decodeStill(*w.picture);
      if (!icon.isNull()) top->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
    // The window moves only when the model's coordinates differ from those last applied and from
    // where it already stands, so a user drag is not undone.
    if (w.left != left_ || w.top != top_y_) {
      left_ = w.left;
      top_y_ = w.top;
      if (top->pos() != QPoint(w.left, w.top)) top->move(w.left, w.top);
    }
  }
}

void WindowView::apply(const model::WindowSnapshot& snapshot) {
  const std::vector<ControlState>& states = snapshot.controls;
  // states[0] is always the window itself; an empty snapshot changes nothing.
  if (states.empty()) return;
  applyWindow(states[0]);

  std::unordered_map<std::uint64_t, std::size_t> index;
  index.reserve(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) index.emplace(states[i].ref.id, i);

  // Place every control, parents first, so surviving children leave gone containers
  // before those are deleted.
  std::unordered_set<std::uint64_t> restack;
  for (std::size_t i = 1; i < states.size(); ++i) {
    const ControlState& s = states[i];
    QWidget* host = hostFor(s.parent);
    auto it = entries_.find(s.ref.id);
    // An entry whose widget was already deleted, as by a deleted parent, is dropped and built
    // again.
    if (it != entries_.end() && !it->second.widget) {
      entries_.erase(it);
      it = entries_.end();
    }
    if (it == entries_.end()) {
      Entry e;
      e.view = makeControlView(s, host);
      e.widget = e.view->widget();
      e.kind = s.kind;
      it = entries_.emplace(s.ref.id, e).first;
    }
    Entry& e = it->second;
    // Qt hides a reparented widget, so it is marked fresh: its geometry and state are reapplied,
    // its parent is restacked and the visibility pass shows it again.
    if (e.widget->parentWidget() != host) {
      e.widget->setParent(host);
      e.fresh = true;
    }
    if (e.fresh) restack.insert(s.parent.id);
    if (e.fresh || e.version != s.version) {
      e.widget->setGeometry(s.left, s.top, std::max(s.width, 0), std::max(s.height, 0));
      e.view->apply(s);
      e.widget->setEnabled(s.enabled);
      e.version = s.version;
      e.fresh = false;
    }
  }
  // A control missing from the snapshot loses its widget and its remembered child order.
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (index.count(it->first)) {
      ++it;
      continue;
    }
    delete it->second.widget.data();
    stacked_.erase(it->first);
    it = entries_.erase(it);
  }

  // Children bottom to top; visibility, with a tab control's pages shown one at a time.
  for (const ControlState& s : states) {
    // A control that had children last time is still visited, so an emptied child list is
    // recorded.
    if (s.children.empty() && !stacked_.count(s.ref.id)) continue;
    auto& last = stacked_[s.ref.id];
    // Raising each child in list order leaves the last one on top.
    if (last != s.children || restack.count(s.ref.id)) {
      for (ControlRef child : s.children) {
        if (QWidget* w = widgetOf(child)) w->raise();
      }
      last = s.children;
    }
  }
  for (std::size_t i = 1; i < states.size(); ++i) {
    const ControlState& s = states[i];
    bool shown = s.visible;
    if (s.page >= 0) {
      auto parent = index.find(s.parent.id);
      // A page child under a tab control shows only on the current page: page 1 with currentTab 0
      // stays hidden.
      if (parent != index.end() && states[parent->second].kind == Kind::TabControl) {
        shown = shown && s.page == states[parent->second].currentTab;
      }
    }
    QWidget* w = widgetOf(s.ref);
    // setVisible runs only when the state actually changes.
    if (w && w->isHidden() == shown) w->setVisible(shown);
  }

  WindowWidget* top = top_.data();
  const ControlState& w = states[0];
  // The first show comes after every child is placed and its visibility set.
  if (!shown_) {
    shown_ = true;
    top->show();
  }
  if (w.centreSerial != centreSerial_) {
    centreSerial_ = w.centreSerial;
    // showNormal() first, so a minimised window is restored before it is centred.
    top->showNormal();
    if (QScreen* screen = top->screen()) {
      const QRect area = screen->availableGeometry();
      // With an available area of 1920 by 1040 at (0, 0), a 400 by 300 window goes to (760, 370);
      // the move is posted so the model learns the new place.
      const QPoint place(area.x() + (area.width() - top->width()) / 2, area.y() + (area.height() - top->height()) / 2);
      top->move(place);
      left_ = place.x();
      top_y_ = place.y();
      model::Action a;
      a.type = ActionType::MoveWindow;
      a.target = ref_;
      a.left = place.x();
      a.top = place.y();
      model::post(a);
    }
  }
  // The model's position is applied last, so centring does not undo a minimise.
  if (w.position == 2 && !top->isMinimized()) {
    top->showMinimized();
  } else if (w.position != 2 && top->isMinimized()) {
    top->showNormal();
  }
  if (w.activateSerial != activateSerial_) {
    activateSerial_ = w.activateSerial;
    // The activation serial is used up even while minimised, so the window is not raised later
    // when it is restored.
    if (w.position != 2) {
      top->raise();
      top->activateWindow();
    }
  }
}

}  // namespace ui::view
