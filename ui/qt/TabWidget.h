#pragma once
// The tab control: a strip of tabs over a framed page area. Children of every page and
// children laid over the strip share the control's own coordinates; the window view shows
// a page's children only while their page is current.

#include <QFont>
#include <QRect>
#include <vector>

#include "ui/Model.h"
#include "ui/qt/ControlWidgets.h"

namespace ui::view {

struct TabStrip {
  static constexpr int kHeight = 30;  // the pages begin below it
  std::vector<QRect> tabs;            // one per tab; empty for a hidden tab
  std::vector<int> textRight;         // where each tab's caption glyphs end
};

// Tabs are as wide as their caption's bytes make them, as the layouts' arithmetic for
// the close-tab button expects: a caption of n bytes takes 7n + 9 pixels (wider only when
// the glyphs would not fit), so a current tab's trailing blanks leave room for the button.
TabStrip layoutTabStrip(const std::vector<model::TabState>& tabs, int currentTab, const QFont& font);

ControlView* makeTabView(QWidget* parent, ControlRef ref);

}  // namespace ui::view
