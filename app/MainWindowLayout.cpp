#include "app/MainWindow.h"

const ui::WindowLayout& mainWindowLayout() {
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l;
    l.title = "Vorlix智能系统"_gbk;
    l.left = 50;
    l.top = 50;
    l.width = 1200;
    l.height = 720;
    l.drawsOwnTitleBand = true;
    l.on.created = onMainWindowCreated;
    l.on.closing = onMainWindowClosing;
    return l;
  }();
  return layout;
}
