#pragma once
// One Qt widget per control of the model. A widget shows the properties of its control
// and turns what the user does to it into actions; it never decides anything itself.

#include <QPoint>
#include <QWidget>

#include "ui/Model.h"

class QMouseEvent;

namespace ui::view {

// A control's widget. The window view places, stacks and shows it; apply() sets the rest.
class ControlView {
 public:
  virtual ~ControlView() = default;
  virtual QWidget* widget() = 0;
  virtual void apply(const model::ControlState& state) = 0;
  // Where the children of a container go (the widget itself for most).
  virtual QWidget* childHost() { return widget(); }
};

// Makes the widget of a control (any kind but Window) inside parent.
ControlView* makeControlView(const model::ControlState& state, QWidget* parent);

void postAction(model::ActionType type, ControlRef target);

// Frameless windows are dragged by their top band: a press there on the window or on a
// passive control (label, picture, shape) moves the window until the button goes up.
class BandDrag {
 public:
  static constexpr int kBandHeight = 50;
  // True when the press starts a drag.
  bool press(QWidget* source, QMouseEvent* event);
  void move(QMouseEvent* event);
  // True when the window was moved (the press was a drag, not a click).
  bool release(QMouseEvent* event);

 private:
  QWidget* window_ = nullptr;
  bool active_ = false;
  bool moved_ = false;
  QPoint pressGlobal_;
  QPoint windowStart_;
};

// The model's window ref of a top-level widget made by the window view.
ControlRef windowRefOf(const QWidget* topLevel);
void setWindowRefOf(QWidget* topLevel, ControlRef ref);

}  // namespace ui::view
