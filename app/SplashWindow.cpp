/*
 * Shows the first window, records its id for splashWindow, and loads MainWindow from its creation
 * handler.
 */
#include "app/SplashWindow.h"

#include <atomic>

#include "app/MainWindow.h"

namespace {
// The splash has no title to find it by.
std::atomic<std::uint64_t> splashId{0};
}  // namespace

const ui::WindowLayout& splashWindowLayout() {
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l;
    l.left = 50;
    l.top = 50;
    l.width = 380;
    l.height = 250;
    l.drawsOwnTitleBand = true;
    l.backColor = rgbColor(255, 255, 255);
    l.on.created = onSplashWindowCreated;
    return l;
  }();
  return layout;
}

ui::Control splashWindow() { return ui::Control(ui::ControlRef{splashId.load()}); }

void onSplashWindowCreated() {
  ui::Control self = ui::eventSource().window();
  if (!self.exists()) {
    // When the event has no window, the last open window with an empty caption is taken.
    for (const ui::Control& w : ui::openWindows()) {
      if (w.caption().empty()) self = w;
    }
  }
  // Stored before MainWindow loads, because MainWindow's creation destroys the splash through this
  // id.
  splashId = self.ref().id;
  ui::loadWindow(mainWindowLayout());
}
