#include "app/SplashWindow.h"

#include "app/MainWindow.h"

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

void onSplashWindowCreated() { ui::loadWindow(mainWindowLayout()); }
