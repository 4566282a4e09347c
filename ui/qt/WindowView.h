#pragma once
// One open window of the model as a top-level Qt widget with a widget per control.
// apply() brings the widgets in line with a snapshot: new controls get widgets, gone
// ones lose them, and only controls whose version moved are set again.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ui/Model.h"
#include "ui/qt/ControlWidgets.h"

namespace ui::view {

class WindowWidget;

class WindowView {
 public:
  explicit WindowView(ControlRef window);
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  void apply(const model::WindowSnapshot& snapshot);
  QWidget* topLevel() const;
  // The widget of a control of this window, or null.
  QWidget* widgetOf(ControlRef control) const;

 private:
  struct Entry {
    ControlView* view = nullptr;
    QPointer<QWidget> widget;
    Kind kind = Kind::None;
    std::uint64_t version = 0;
    bool fresh = true;
  };
  void applyWindow(const model::ControlState& state);
  QWidget* hostFor(ControlRef parent) const;

  ControlRef ref_;
  QPointer<WindowWidget> top_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::unordered_map<std::uint64_t, std::vector<ControlRef>> stacked_;  // children as last stacked
  std::uint64_t windowVersion_ = ~std::uint64_t{0};  // none applied yet
  std::uint64_t centreSerial_ = 0;
  std::uint64_t activateSerial_ = 0;
  int left_ = 0, top_y_ = 0;
  bool shown_ = false;
};

}  // namespace ui::view
